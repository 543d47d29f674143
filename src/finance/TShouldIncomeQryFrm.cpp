/*
 * Builds the receivable query from the listing registered as "receivables".
 */
#include "finance/TShouldIncomeQryFrm.h"

TShouldIncomeQryFrm::TShouldIncomeQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("receivables")), parent) {}
