#pragma once

#include "dao/SqlStatement.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <functional>

class QDateEdit;
class QueryGrid;
class TMyButton1;
class Toolbar;

// The listing of the losses or transfers of a date range (one month up to
// today when shown) with the total row; quantity, unit cost and value, the
// two costs by permission 29. The three listings differ only in their texts
// and statement:
//
//     TPdtLossQryFrm::TPdtLossQryFrm(QWidget* parent)
//         : StockMoveQryFrm({caption, titles, &PdtStockDao::GetPdtLossQrySql}, parent) {}
class StockMoveQryFrm : public QDialog {
    Q_OBJECT
public:
    void RunQuery();

    Toolbar* Bar() const { return toolbar_; }
    QDateEdit* StartEdit() const { return start_; }
    QDateEdit* EndEdit() const { return end_; }
    TMyButton1* QueryButton() const { return button_; }
    QueryGrid* Grid() const { return grid_; }
    QWidget* QueryPicture() const;
    QWidget* ExportPicture() const;

protected:
    struct Texts {
        QString Caption;
        // Code, name, specification, quantity, unit cost, value, operator, remark.
        QStringList Titles;
        std::function<SqlStatement(const QDate& from, const QDate& to)> Statement;
    };

    StockMoveQryFrm(Texts texts, QWidget* parent);

    void showEvent(QShowEvent* event) override;

private:
    Texts texts_;
    Toolbar* toolbar_;
    QDateEdit* start_;
    QDateEdit* end_;
    TMyButton1* button_;
    QueryGrid* grid_;
};
