#include "admin/EmployeeAuthRow.h"

#include <QVariant>

namespace {

qint64 IdOr(const QVariant& value) {
    return value.isNull() ? -1 : value.toLongLong();
}

} // namespace

EmployeeAuthInfo EmployeeAuthRow(const QSqlRecord& row) {
    EmployeeAuthInfo info;
    info.EmployeeName = row.value(0).toString();
    info.LoginName = row.value(2).toString();
    info.AuthGroupId = IdOr(row.value(4));
    info.EmployeeId = IdOr(row.value(5));
    info.SysUserId = IdOr(row.value(6));
    info.LoginUserId = IdOr(row.value(7));
    return info;
}
