#pragma once

#include "dao/Permission.h"

#include <QString>

#include <array>

// The logged-in user: ids, names, authority group and the permission flags
// granted by the group's permission string. Filled by SysDao::Login and kept
// by CommonInfo for the rest of the run.
struct LoginInfo {
    static constexpr int FlagCount = 32;

    qint64 UserId = -1;      // SysUser.Id
    qint64 LoginUserId = -1; // LoginUser.Id, to set the password of this login
    QString LoginName;
    QString UserName;
    qint64 AuthGroupId = -1; // AuthGroup.Id
    qint64 UserIdInGroup = -1;
    QString AuthGroupName;
    std::array<bool, FlagCount> Permissions{};

    // A flag outside 0-31 is never granted.
    bool Has(int flag) const { return flag >= 0 && flag < FlagCount && Permissions[flag]; }
    bool Has(Permission permission) const { return Has(static_cast<int>(permission)); }

    // Sets the flags listed in a permission string such as "0,3,16". Pieces
    // are trimmed, empty pieces and numbers outside 0-30 are ignored; a piece
    // that is not a number throws std::invalid_argument.
    void SetPermissions(const QString& authString);
};
