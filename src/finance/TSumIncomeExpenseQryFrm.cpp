#include "finance/TSumIncomeExpenseQryFrm.h"

TSumIncomeExpenseQryFrm::TSumIncomeExpenseQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("money-summary")), parent) {}
