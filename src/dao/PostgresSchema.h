#pragma once

#include <QString>
#include <QStringList>

// The schema of a new database on the PostgreSQL server, made from the same
// script as a new SQLite file (resources/sql/schema.sql and seed.sql), so the
// two engines cannot drift apart: types take their PostgreSQL names (64-bit
// integers, double precision amounts, identity keys), SQLite's schema version
// becomes a one-row table, append-only triggers become trigger functions,
// and the identity counters continue after the fixed rows.
namespace PostgresSchema {

// The statements of `script` (SQLite's dialect), in PostgreSQL's.
QStringList Translate(const QString& script);
// Every statement a new server database needs: schema, fixed rows, counters.
QStringList NewDatabase();
// The statements that set every table's identity counter to go on after the
// highest key the table holds (after rows were written with their keys).
QStringList Counters();

} // namespace PostgresSchema
