/*
 * Shows the listing registered as "sales" through the generic listing form.
 */
#include "trading/TPdtSellDetailFrm.h"

TPdtSellDetailFrm::TPdtSellDetailFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("sales")), parent) {}
