#pragma once

#include <QString>

// A row of SysUser: a person who can be chosen as salesman or operator.
struct SysUserInfo {
    qint64 Id = -1;
    QString AuthGroupId; // as read
    qint64 UserIdInGroup = -1;
    QString UserName;
};
