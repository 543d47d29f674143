/*
 * Opens the shared listing form on the "transfers-in" listing definition.
 */
#include "inventory/TPdtImportQryFrm.h"

TPdtImportQryFrm::TPdtImportQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("transfers-in")), parent) {}
