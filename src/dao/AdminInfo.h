#pragma once

#include <QString>

// An administrator: AdminUser, SysUser (group 1) and LoginUser rows. Ids are
// -1 for a new one. LoginPass is a new password typed by the user; stored
// passwords are one-way hashes and are never read back (it reads as empty).
// On update an empty LoginPass keeps the stored password and "0" removes it.
struct AdminInfo {
    qint64 AdminId = -1;
    qint64 SysUserId = -1;
    qint64 LoginUserId = -1;
    QString UserName;
    QString LoginName;
    QString LoginPass;
};
