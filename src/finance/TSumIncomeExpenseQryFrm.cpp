#include "finance/TSumIncomeExpenseQryFrm.h"

#include "shell/QueryGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

TSumIncomeExpenseQryFrm::TSumIncomeExpenseQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("money-summary")), parent) {}

void TSumIncomeExpenseQryFrm::showEvent(QShowEvent* event) {
    ListingForm::showEvent(event);
    if (event->spontaneous())
        return;
    // All twelve months and every column without scrolling (the header's
    // height is known once the grid has its columns): the current month is
    // the last to come.
    QueryGrid* grid = Grid();
    int columns = 2 * grid->frameWidth() + grid->verticalHeader()->width() +
                  grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            columns += grid->columnWidth(column);
    grid->setMinimumWidth(columns);
    grid->setMinimumHeight(12 * grid->verticalHeader()->defaultSectionSize() +
                           grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth());
    resize(std::max(width(), sizeHint().width()), std::max(height(), sizeHint().height()));
}
