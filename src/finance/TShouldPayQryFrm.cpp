/*
 * Builds the payable query from the listing registered as "payables".
 */
#include "finance/TShouldPayQryFrm.h"

TShouldPayQryFrm::TShouldPayQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("payables")), parent) {}
