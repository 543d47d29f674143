/*
 * Thin wrappers that hand ListingChoices' employee and salesman lists to FillChoice and pass on
 * its administrator check.
 */
#include "staff/StaffLists.h"

#include "core/listing/ListingChoices.h"
#include "shell/ComboFill.h"

bool IsAdministrator() {
    return ListingChoices::IsAdministrator();
}

void FillEmployeeChoice(QComboBox* combo) {
    FillChoice(combo, ListingChoices::Employees());
}

void FillSalesmanChoice(QComboBox* combo) {
    FillChoice(combo, ListingChoices::Salesmen());
}
