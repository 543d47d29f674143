/*
 * Builds the income query from the listing registered as "income".
 */
#include "finance/TIncomeQryFrm.h"

// The listing key "income" selects which registered query this form runs.
TIncomeQryFrm::TIncomeQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("income")), parent) {}
