#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// Putting a backup back in place of the database. No widgets: the database
// settings form and the command line call the same functions.
namespace DatabaseRestore {

struct Candidate {
    QString Path;
    QDateTime Taken; // from the file's name
    qint64 Size = 0;
    QString Problem; // why it fails the checks a database meets at open; empty when it passes
};

// Told what is being done and how far it is (0-100); false cancels.
using Progress = std::function<bool(const QString& stage, int percent)>;

// The backups in `folder`, newest first, each checked read-only as at open.
QList<Candidate> Candidates(const QString& folder, const Progress& progress = {});

struct Outcome {
    bool Cancelled = false;
    QString Restored; // the backup now in place
    QDateTime Taken;
    QString SavedAs; // the copy of the database as it stood before
};

// Replaces the database at `databasePath` with the backup `backupPath`:
// the backup is copied into a temporary file beside the database and synced,
// checked there (the checks of open, SQLite's full integrity check and
// LedgerCheck), the database as it stands is copied into `backupFolder` as a
// backup (byte for byte when it is no database any more), and the checked
// copy is renamed over the database. When the program's connection is open on
// `databasePath` it is closed for the rename and opened again on the restored
// file. Refused while another program holds
// the database's lock. Throws DbError with a Chinese reason; a failure or a
// cancel leaves the database exactly as it was, and no temporary file.
Outcome Restore(const QString& backupPath, const QString& databasePath, const QString& backupFolder,
                const Progress& progress = {});

} // namespace DatabaseRestore
