#pragma once

#include "dao/BaseDao.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Copies of the open database in the backup folder, the login-time backup of
// users who hold permission 30: when one is due, where it goes, and how many
// are kept.
class BackupDao : public BaseDao {
public:
    // Copies the database into `folder` (made when missing) at once with
    // VACUUM INTO, named as NewBackupPath gives, and stamps it. Returns the
    // path written. Throws DbError.
    QString CopyInto(const QString& folder, const QDateTime& when);

    // "Vendalo-YYYYMMDD-HHMMSS.data" in `folder` (made when missing, 0700) for
    // `when`; an existing file is never overwritten: a "-2", "-3", ... suffix
    // is added instead. Throws DbError when the folder cannot be made.
    static QString NewBackupPath(const QString& folder, const QDateTime& when);

    // A mark of the stored data as it stands: it changes with every write and
    // stays when nothing was written, across runs of the program. Moves the
    // write-ahead log into the file first, so the file alone carries the data.
    QString DataSignature();

    // A backup is due at most once a day, and only when the data changed
    // since the last one (an empty last day: never backed up).
    static bool IsDue(const QDate& lastDay, const QString& lastSignature, const QDate& today,
                      const QString& signature);

    // Deletes the oldest backups in `folder` so that the newest `keep` stay
    // (by the time in their names). Returns the names deleted. Only files this
    // program wrote are counted and deleted (IsStamped), never the open
    // database, a link, or anything outside the folder.
    static QStringList Prune(const QString& folder, int keep);
    // The files in `folder` named as backups are, oldest first.
    static QStringList Backups(const QString& folder);

    // Every backup this program writes carries this application id in its
    // header; a file without it is never deleted.
    static constexpr quint32 StampId = 0x56444C42;
    static bool IsStamped(const QString& path);

    // The database file lies in the backup folder itself (links followed),
    // where pruning could take it for an old copy.
    static bool IsInBackupFolder(const QString& databasePath, const QString& folder);
};
