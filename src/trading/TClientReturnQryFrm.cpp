/*
 * Client returns listing, built entirely from the listing definition registered as
 * "client-returns".
 */
#include "trading/TClientReturnQryFrm.h"

TClientReturnQryFrm::TClientReturnQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("client-returns")), parent) {}
