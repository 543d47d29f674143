/*
 * Turns one staff-login query record into an EmployeeAuthInfo: text columns are copied as strings
 * and the four id columns go through IdOr, so a NULL id becomes -1.
 */
#include "admin/EmployeeAuthRow.h"

#include <QVariant>

namespace {

// A NULL column gives -1, and any other value is read as a 64-bit integer.
qint64 IdOr(const QVariant& value) {
    return value.isNull() ? -1 : value.toLongLong();
}

} // namespace

EmployeeAuthInfo EmployeeAuthRow(const QSqlRecord& row) {
    EmployeeAuthInfo info;
    info.EmployeeName = row.value(QStringLiteral("EmployeeName")).toString();
    info.LoginName = row.value(QStringLiteral("LoginName")).toString();
    info.AuthGroupId = IdOr(row.value(QStringLiteral("AuthGroupId")));
    info.EmployeeId = IdOr(row.value(QStringLiteral("EmployeeId")));
    info.SysUserId = IdOr(row.value(QStringLiteral("SysUserId")));
    info.LoginUserId = IdOr(row.value(QStringLiteral("LoginUserId")));
    return info;
}
