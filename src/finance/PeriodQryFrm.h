#pragma once

#include "dao/SqlStatement.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>

class QLabel;
class QueryGrid;
class TQryFrm3;
class Toolbar;

// The design shared by the income, expense, receivable and payable queries:
// the toolbar (query, export, close), the period frame (dates, grouping,
// presets) and the grid of the form's listing with its total row. The query
// runs when the form is shown, on "查询", on Enter and on the toolbar's query
// picture.
class PeriodQryFrm : public QDialog {
    Q_OBJECT
public:
    using Listing = SqlStatement (*)(const QDate& start, const QDate& end, int periodKind);

    // Column titles of the form's listing, from which the four tables of
    // titles and widths are made (each record, by day, by month, by year).
    struct Titles {
        QString Caption;
        QString Kind;    // "收入类型"
        int KindWidth;   // 100
        QString Source;  // "收入来源": the partner column of each record
        QString Partner; // "收入对象": the partner column of the grouped rows
        QString Amount;  // "收入金额"
    };

    // The receivable and payable queries show beside their listing what is
    // open with each party as it stands, and its total.
    struct OpenAmounts {
        QString Caption; // above the side grid
        QString Amount;  // title of its amount column
        bool Receivable; // positive balances, or negative ones (sign turned)
    };

    void RunQuery();
    void ExportClicked();

    TQryFrm3* Period() const { return period_; }
    QueryGrid* Grid() const { return grid_; }
    // The side grid of open amounts, or nullptr.
    QueryGrid* OpenGrid() const { return openGrid_; }
    Toolbar* Pictures() const { return toolbar_; }

protected:
    PeriodQryFrm(const Titles& titles, Listing listing, QWidget* parent,
                 const std::optional<OpenAmounts>& open = std::nullopt);
    void showEvent(QShowEvent* event) override;

private:
    struct Columns {
        QStringList Titles;
        QList<int> Widths;
    };

    Listing listing_;
    std::array<Columns, 4> columns_;
    Toolbar* toolbar_;
    TQryFrm3* period_;
    QueryGrid* grid_;
    std::optional<OpenAmounts> open_;
    QueryGrid* openGrid_ = nullptr;
};
