#pragma once

#include "dao/SqlStatement.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class PdtDefineInfo;
class QueryGrid;
class TPdtTreeFrm;
class TQryFrm;
class Toolbar;

// What sets one trade-record query apart from the others: its caption, the
// statement, the grid's titles and widths, and which columns show money or
// need a permission to be seen.
struct TradeListing {
    using Statement =
        std::function<SqlStatement(const PdtDefineInfo& record, const QStringList& chosenIds,
                                   const QDate& start, const QDate& end)>;
    QString Caption;
    Statement Build;
    QStringList Titles; // one per column shown, IsSum not included
    QList<int> Widths;
    QList<int> MoneyColumns;  // shown as "0.00"
    QList<int> ProfitColumns; // shown with permission 28 only
    QList<int> CostColumns;   // shown with permission 29 only
};

// The sales, purchase and return record queries: a toolbar ("查询", "导出",
// "关闭") with the steps, the product tree, the query frame (a product's
// specifications with "不限", the date range) and the grid with its total
// row. The query runs when the form is shown and on either "查询"; choosing a
// node only shows it in the frame.
class TradeQryForm : public QDialog {
    Q_OBJECT
public:
    void RunQuery();

    Toolbar* Bar() const { return toolbar_; }
    TPdtTreeFrm* Tree() const { return tree_; }
    TQryFrm* Qry() const { return qry_; }
    QueryGrid* Grid() const { return grid_; }
    QWidget* QueryPicture() const;
    QWidget* ExportPicture() const;

protected:
    TradeQryForm(TradeListing listing, QWidget* parent);

    void showEvent(QShowEvent* event) override;

private:
    void ApplyPermissions();

    TradeListing listing_;
    Toolbar* toolbar_;
    TPdtTreeFrm* tree_;
    TQryFrm* qry_;
    QueryGrid* grid_;
};
