/*
 * Opens the shared listing form on the "transfers-out" listing definition.
 */
#include "inventory/TPdtExportQryFrm.h"

TPdtExportQryFrm::TPdtExportQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("transfers-out")), parent) {}
