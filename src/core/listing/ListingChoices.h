#pragma once

#include "core/listing/Listing.h"

// What the drop-downs of the listings offer. Administrators (the built-in
// group 1) may look at any employee or salesperson; every other login sees
// only its own entry, in a list that is switched off.
namespace ListingChoices {

bool IsAdministrator();

// Employees not deleted, by name, each with its Id.
ChoiceList Employees();
// System users by UserName, each with its SysUser Id.
ChoiceList Salesmen();
// "全部" (id 0), then every system user by UserName with its SysUser Id.
ChoiceList LogUsers();
// Every client or supplier by name, open to any login.
ChoiceList Clients();
ChoiceList Suppliers();

} // namespace ListingChoices
