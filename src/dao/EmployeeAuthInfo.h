#pragma once

#include <QString>

// A staff member's login: SysUser (the chosen group) and LoginUser rows.
// LoginPass follows the rule of AdminInfo: empty keeps the stored password on
// update, "0" removes it.
struct EmployeeAuthInfo {
    qint64 EmployeeId = -1;
    qint64 SysUserId = -1;
    qint64 LoginUserId = -1;
    qint64 AuthGroupId = -1;
    QString EmployeeName;
    QString LoginName;
    QString LoginPass;
};
