#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// The database file: creating a new one from the schema and fixed rows, and
// opening an existing one after checking that it is a Vendalo database.
namespace DatabaseFile {

constexpr int SchemaVersion = 1;

// Every table a Vendalo database holds.
const QStringList& TableNames();

// Builds a new database at `path` (its folder is created). Refuses a path that
// exists. Built beside the target and renamed into place, so a failure leaves
// no file behind. Throws DbError.
void Create(const QString& path);

// Opens `path` as the Qt connection `connectionName` with the program's
// pragmas. A missing file, a file that is not SQLite or not a Vendalo database
// throws DbError with a Chinese reason; nothing is created or changed then.
// Also refuses a read-only file, a damaged one (SQLite's quick check) and
// one whose tables lack columns of the schema.
QSqlDatabase Open(const QString& path, const QString& connectionName);

// The lock file beside `path` ("<path>.lock") that keeps a second program
// from using the same database file; a lock left by a process that no longer
// runs is taken over. Throws DbError with a Chinese reason when another
// program holds it. The database is used while the returned lock lives.
std::unique_ptr<QLockFile> Lock(const QString& path);

} // namespace DatabaseFile
