/*
 * Lists the returns to suppliers with the listing named "supplier-returns".
 */
#include "trading/TSupplierReturnQryFrm.h"

TSupplierReturnQryFrm::TSupplierReturnQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("supplier-returns")), parent) {}
