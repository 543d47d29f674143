#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// Numbered upgrade steps of the stored schema. A database file carries the
// version of its schema (SqlDialect::SchemaVersionQuery); step n takes a file
// from version n to n + 1. Every later change of the schema adds one step
// here and the same change to resources/sql/schema.sql, so a new database
// and an upgraded one hold the same tables, columns, indexes and triggers.
namespace SchemaUpgrade {

struct Step {
    int From = 0;        // the version this step upgrades
    QString Title;       // what it changes (source text, translated where shown)
    QStringList Tables;  // the tables it adds
    QStringList Columns; // the columns it adds to older tables, "Table.Column"
    // The step's statements; throws DbError. Runs inside the step's transaction.
    std::function<void(QSqlDatabase&)> Apply;
};

// The program's steps in version order: Steps()[i].From == i + 1.
const QList<Step>& Steps();
// The version a file has after every step: 1 + the number of steps.
int Latest(const QList<Step>& steps = Steps());

// The file's schema version; throws DbError when it cannot be read.
int Version(QSqlDatabase& db);

// Tables a file of `version` holds, out of `all` (the latest schema's
// tables): those no later step adds.
QStringList TablesOf(int version, const QStringList& all, const QList<Step>& steps = Steps());

// Columns ("Table.Column") that steps from `version` on add to older tables.
QStringList ColumnsAddedFrom(int version, const QList<Step>& steps = Steps());

// Runs `sql` with bound `values` on `db`; throws DbError.
void Exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// Takes the file from its version to the latest of `steps`, one step after
// the other, each in one transaction that also writes the step's new
// version: a failing step leaves the file at the version of the last step
// done. `beforeFirst(fromVersion)` runs once before the first step (the
// backup copy); nothing runs when the file is current. Throws DbError naming
// the step that failed, or when the file is newer than the steps know.
// Returns the version the file had.
int Run(QSqlDatabase& db, const QList<Step>& steps,
        const std::function<void(int fromVersion)>& beforeFirst);

} // namespace SchemaUpgrade
