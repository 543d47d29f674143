#include "finance/TSumIncomeExpenseQryFrm.h"

#include "shell/QueryGrid.h"

#include <QHeaderView>
#include <QShowEvent>

#include <algorithm>

TSumIncomeExpenseQryFrm::TSumIncomeExpenseQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("money-summary")), parent) {}

void TSumIncomeExpenseQryFrm::showEvent(QShowEvent* event) {
    ListingForm::showEvent(event);
    if (event->spontaneous())
        return;
    // All twelve months without scrolling (the header's height is known once
    // the grid has its columns): the current month is the last to come.
    QueryGrid* grid = Grid();
    grid->setMinimumHeight(12 * grid->verticalHeader()->defaultSectionSize() +
                           grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth());
    resize(width(), std::max(height(), sizeHint().height()));
}
