#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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
QSqlDatabase Open(const QString& path, const QString& connectionName);

} // namespace DatabaseFile
