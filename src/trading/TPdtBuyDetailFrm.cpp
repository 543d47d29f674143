/*
 * Opens the listing registered as "purchases" in the generic listing form.
 */
#include "trading/TPdtBuyDetailFrm.h"

TPdtBuyDetailFrm::TPdtBuyDetailFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("purchases")), parent) {}
