#pragma once

#include <QTableView>

class QueryGridModel;

// The fixed row under a query grid that shows the listing's total while the
// grid has not read to the end; painted like the total row, columns kept in
// step with the grid's (widths, hidden columns, horizontal scrolling).
class GridFooter : public QTableView {
    Q_OBJECT
public:
    GridFooter(QTableView* grid, QueryGridModel* model);

    // Takes the grid's columns over again (after an open or a change of widths).
    void FollowColumns();
    // Whether the footer is wanted now: a total is known and not yet shown as a row.
    bool Wanted() const;
    int RowHeight() const;

private:
    QTableView* grid_;
    QueryGridModel* source_;
};
