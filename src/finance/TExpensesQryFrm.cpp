/*
 * Binds the expense query form to the listing registered as "expenses".
 */
#include "finance/TExpensesQryFrm.h"

TExpensesQryFrm::TExpensesQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("expenses")), parent) {}
