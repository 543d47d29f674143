/*
 * Builds the operation-log window as a listing form from the "operation-log" listing.
 */
#include "admin/TOperationLogFrm.h"

TOperationLogFrm::TOperationLogFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("operation-log")), parent) {}
