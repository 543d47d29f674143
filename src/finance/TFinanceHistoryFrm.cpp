/*
 * Switches one listing form between the client-history and supplier-history listings;
 * ShowsSuppliers tells which one is loaded from the listing's name.
 */
#include "finance/TFinanceHistoryFrm.h"

#include "shell/Dialogs.h"

namespace {

const QString Clients = QStringLiteral("client-history");
const QString Suppliers = QStringLiteral("supplier-history");

} // namespace

TFinanceHistoryFrm::TFinanceHistoryFrm(QWidget* parent)
    : ListingForm(Listings::Get(Clients), parent) {}

void TFinanceHistoryFrm::ShowHistory(bool supplier) {
    // The listing is swapped first, so the conditions reset below come from the new listing.
    SetListing(Listings::Get(supplier ? Suppliers : Clients));
    Dialogs::Guard([this] {
        ResetConditions();
        RunQuery();
    });
    ShowAsSet();
}

bool TFinanceHistoryFrm::ShowsSuppliers() const {
    return Description().Name == Suppliers;
}
