#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// The database file: creating a new one from the schema and fixed rows, and
// opening an existing one after checking that it is a Vendalo database.
namespace DatabaseFile {

// The schema version this program writes (resources/sql/schema.sql); older
// files are upgraded at open by the steps of SchemaUpgrade.
constexpr int SchemaVersion = 8;

// Every table a Vendalo database holds.
const QStringList& TableNames();

// Builds a new database at `path` (its folder is created). Refuses a path that
// exists. Built beside the target and renamed into place, so a failure leaves
// no file behind. Throws DbError.
void Create(const QString& path);

// Opens `path` as the Qt connection `connectionName` with the program's
// pragmas. A missing file, a file that is not SQLite or not a Vendalo database
// throws DbError with a Chinese reason; nothing is created or changed then.
// Also refuses an unreadable or read-only file, a damaged one (SQLite's quick
// check), one written by a newer program (naming both schema versions), one
// whose tables lack columns of the schema and one carrying triggers the
// program did not create. A file of an older schema is upgraded: under its
// lock, after a copy of it is written beside it (UpgradeBackupPath), step by
// step, each step in one transaction.
// `copy` None skips the copy before an upgrade, for a file that is itself a
// copy whose original stays (a backup checked before it is restored).
// `damage` Later leaves SQLite's check of every page to the caller (a
// FileCheck that must pass before anything is written) for a file in WAL
// mode whose header and schema pass; a file to be upgraded, or not in WAL
// mode (the journal setting would write to it), is checked at once.
enum class UpgradeCopy { Keep, None };
enum class DamageCheck { AtOpen, Later };
QSqlDatabase Open(const QString& path, const QString& connectionName,
                  UpgradeCopy copy = UpgradeCopy::Keep, DamageCheck damage = DamageCheck::AtOpen);

// The checks Open runs on an opened file (before any upgrade): why it is no
// usable Vendalo database, or empty.
QString Problem(QSqlDatabase& db);
// What the user should know about a usable file: tables, views or indexes the
// program did not create (it never uses them). Empty when there are none.
QString Notes(QSqlDatabase& db);

// Runs Open's checks on `path` without changing it (read-only, no journal or
// lock files): why it is no usable database, or empty.
QString Inspect(const QString& path);

// Opens the connection `db` again on its file (after the file was replaced)
// with the same checks, pragmas and upgrade as Open. Throws DbError; the
// connection is closed then.
void Reopen(QSqlDatabase& db);

// The copy of `path` made before upgrading it from `version`:
// "<name>-v<version>-YYYYMMDD-HHMMSS.<suffix>" in the same folder; an
// existing file is never overwritten ("-2", "-3", ... is added instead).
QString UpgradeBackupPath(const QString& path, int version, const QDateTime& when);

// The lock file beside `path` ("<path>.lock") that keeps a second program
// from using the same database file; a lock left by a process that no longer
// runs is taken over. Throws DbError with a Chinese reason when another
// program holds it (code DbError::InUse). The database is used while the
// returned lock lives.
std::unique_ptr<QLockFile> Lock(const QString& path);

} // namespace DatabaseFile
