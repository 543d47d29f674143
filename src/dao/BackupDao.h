#pragma once

#include "dao/BaseDao.h"

#include <QDateTime>
#include <QString>

// A consistent copy of the open database (SQLite's VACUUM INTO), the
// login-time backup of users who hold permission 30.
class BackupDao : public BaseDao {
public:
    // Copies the database into `folder` (made when missing) as
    // "Vendalo-YYYYMMDD-HHMMSS.data" for `when`; an existing file is never
    // overwritten: a "-2", "-3", ... suffix is added instead. Returns the
    // path written. Throws DbError.
    QString CopyInto(const QString& folder, const QDateTime& when);
};
