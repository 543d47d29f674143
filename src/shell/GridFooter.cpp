/*
 * Shows a one-row table under a query grid holding the source model's total record. TotalRowModel
 * forwards each cell to QueryGridModel::TotalData and resets whenever the source resets or reports
 * TotalReady. The footer borrows the grid's delegate and row height and keeps its columns in step
 * with the grid: each section resize is copied, the grid's horizontal scroll value drives the
 * footer's hidden scroll bar, and every reset of the footer's model makes FollowColumns copy
 * hidden flags and widths. Wanted tells the caller when to show the footer at all.
 */
#include "shell/GridFooter.h"

#include "shell/QueryGridModel.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// One row: the total record of the grid's model, cell for cell as the grid shows it.
class TotalRowModel : public QAbstractTableModel {
public:
    TotalRowModel(QueryGridModel* source, QObject* parent)
        : QAbstractTableModel(parent), source_(source) {
        // Both connections reset the model so that rowCount and columnCount are read again: a new
        // query can change the columns, and TotalReady turns the count from zero rows to one.
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            beginResetModel();
            endResetModel();
        });
        connect(source, &QueryGridModel::TotalReady, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }
    // There is exactly one row, and only while the source has a total; until then the footer is an
    // empty table.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !source_->HasTotal() ? 0 : 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : source_->columnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return source_->TotalData(index.column(), role);
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

private:
    QueryGridModel* source_;
};

} // namespace

GridFooter::GridFooter(QTableView* grid, QueryGridModel* source)
    : QTableView(grid), grid_(grid), source_(source) {
    setModel(new TotalRowModel(source, this));
    setItemDelegate(grid->itemDelegate());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) { setColumnWidth(column, size); });
    // The footer's scroll bar is hidden, but its value still moves the viewport, so the cells stay
    // under the grid's columns.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
            &QScrollBar::setValue);
    // A reset can bring a different column count, so widths and hidden flags are copied again
    // after each one.
    connect(model(), &QAbstractItemModel::modelReset, this, &GridFooter::FollowColumns);
}

void GridFooter::FollowColumns() {
    const int columns = model()->columnCount();
    for (int column = 0; column < columns; ++column) {
        setColumnHidden(column, grid_->isColumnHidden(column));
        setColumnWidth(column, grid_->columnWidth(column));
    }
    horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->value());
}

bool GridFooter::Wanted() const {
    // Once the grid has read every row, the total appears as one of the grid's own rows, so a
    // footer would show it twice.
    return source_->HasTotal() && !source_->IsComplete();
}

int GridFooter::RowHeight() const {
    return verticalHeader()->defaultSectionSize() + 1;
}
