/*
 * Binds the balance-sheet form to the listing registered as "balance".
 */
#include "finance/TAssetsLiabilitiesTblFrm.h"

TAssetsLiabilitiesTblFrm::TAssetsLiabilitiesTblFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("balance")), parent) {}
