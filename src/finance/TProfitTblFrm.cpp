/*
 * Builds the yearly profit table from the listing registered as "profit".
 */
#include "finance/TProfitTblFrm.h"

TProfitTblFrm::TProfitTblFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("profit")), parent) {}
