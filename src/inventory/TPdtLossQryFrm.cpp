/*
 * Opens the shared listing form on the "losses" listing definition.
 */
#include "inventory/TPdtLossQryFrm.h"

TPdtLossQryFrm::TPdtLossQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("losses")), parent) {}
