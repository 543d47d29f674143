#pragma once

#include "dao/ClientInfo.h"
#include "dao/EmployeeInfo.h"
#include "dao/SupplierInfo.h"

#include <QString>

// The checks of the client, supplier and employee dialogs (and of the import), in the order the
// user is told: the message of the first check that fails, or an empty text when the record may be
// stored. Optional contact fields are checked only when they hold more than blanks.
QString ClientInfoError(const ClientInfo& info);
QString SupplierInfoError(const SupplierInfo& info);
QString EmployeeInfoError(const EmployeeInfo& info);
