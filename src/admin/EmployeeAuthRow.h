#pragma once

#include "dao/EmployeeAuthInfo.h"

#include <QSqlRecord>

// The record of one row of SysDao::EmployeeAuthSql: ids are -1 where the
// member has no system user or no login.
EmployeeAuthInfo EmployeeAuthRow(const QSqlRecord& row);
