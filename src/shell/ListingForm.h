#pragma once

#include "core/listing/Listing.h"
#include "shell/Toolbar.h"

#include <QDialog>
#include <QList>

#include <functional>

class ConditionRow;
class QLabel;
class QueryGrid;
class TPdtTreeFrm;
class TQryFrm;
class TQryFrm3;

// The one form of every listing and statement, built from its description
// (core/listing): the toolbar ("查询", the form's own pictures, "导出",
// "关闭"), the listing's conditions, the grid with its total row, and where
// the listing asks for them a listing beside the grid and a line under it.
//
// The conditions decide the arrangement: a product choice puts the product
// tree on the left and the query frame (with the date row and its presets
// when asked) above the grid; a period puts the period frame above it; the
// other conditions stand in one row above it, ending in "查询".
//
// When shown (not back from minimised, not by ShowAsSet) the conditions are
// reset (the tree synchronised, a month up to today, the current year and
// month, the pick list refilled) and the listing runs, unless a pick list
// has nobody to offer or the listing waits for "查询": then the grid is empty. The listing runs
// again on either "查询" and on Enter. Columns a login may not see (ListingColumn:: Needs) are
// hidden, checked at every run.
//
// A form class is a thin subclass naming its listing:
//
//     TPdtSellDetailFrm::TPdtSellDetailFrm(QWidget* parent)
//         : ListingForm(Listings::Get(QStringLiteral("sales")), parent) {}
class ListingForm : public QDialog {
    Q_OBJECT
public:
    // A picture of the form's own, between "查询" and "导出".
    struct Tool {
        ToolKind Kind;
        QString Caption;
        std::function<void()> Action;
    };

    explicit ListingForm(const Listing& listing, QWidget* parent = nullptr,
                         const QList<Tool>& tools = {});

    const Listing& Description() const { return *listing_; }
    // Takes another listing with the same kinds of conditions (the history of
    // clients or of suppliers): its caption, columns and pick list.
    void SetListing(const Listing& listing);

    // The values of the conditions as they stand.
    ListingChoice Choice() const;
    // Runs the listing with the conditions as they stand; a condition that
    // keeps it from running (a start after the end, nobody picked) is told.
    void RunQuery();
    // Opens the listing's RowForm for the row's RowKey value (a double-click).
    void OpenRow(int row);
    void ExportClicked();
    // What a showing does before it runs the listing.
    void ResetConditions();
    // Shows the form modally with the conditions as the caller set them.
    void ShowAsSet();

    // Asks for the rows in a field's order (a second time the other way
    // round); only for a sortable listing.
    void SortBy(const QString& field);

    Toolbar* Bar() const { return toolbar_; }
    QWidget* QueryPicture() const;
    QWidget* ExportPicture() const;
    QueryGrid* Grid() const { return grid_; }
    // The listing beside the grid, or null.
    QueryGrid* BesideGrid() const { return beside_; }
    // The line under the grid, or null.
    QLabel* SummaryLabel() const { return summary_; }
    // The frames of the conditions; null where the listing has none.
    TPdtTreeFrm* Tree() const { return tree_; }
    TQryFrm* Qry() const { return qry_; }
    TQryFrm3* Period() const { return period_; }
    ConditionRow* Conditions() const { return row_; }

protected:
    // The tree changed since it was last shown: show its choice in the query
    // frame ("不限" offered). A form may choose otherwise.
    virtual void TreeChanged();
    // The grid opened a new result (its columns may have moved).
    virtual void Opened() {}
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolbar(const QList<Tool>& tools);
    QWidget* GridBody();
    void ApplyColumns(const ListingChoice& choice);

    const Listing* listing_;
    Toolbar* toolbar_ = nullptr;
    QueryGrid* grid_ = nullptr;
    QueryGrid* beside_ = nullptr;
    QLabel* summary_ = nullptr;
    TPdtTreeFrm* tree_ = nullptr;
    TQryFrm* qry_ = nullptr;
    TQryFrm3* period_ = nullptr;
    ConditionRow* row_ = nullptr;
    ListingSort sort_;
    bool asSet_ = false;
};
