#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantList>

// The few places where statement text depends on the database engine. Dates
// are stored as ISO text (YYYY-MM-DD) and times as HH:MM:SS, so ranges are
// plain comparisons that indexes serve.
namespace SqlDialect {

QString Year(const QString& column);
QString Month(const QString& column);
QString Day(const QString& column);

QString DateText(const QDate& date);
QDate DateFromText(const QString& text);
QString TimeText(const QTime& time);
QTime TimeFromText(const QString& text);

// "column >= ? and column <= ?" over whole days; values: the two dates.
QString DateRange(const QString& column);
QVariantList DateRangeValues(const QDate& from, const QDate& to);

// Text codes that start with a prefix, as a range the index serves:
// "column >= ? and column < ?"; values: the prefix and PrefixEnd(prefix).
QString PrefixRange(const QString& column);
QVariantList PrefixRangeValues(const QString& prefix);
// The least text greater than every text that starts with `prefix`.
QString PrefixEnd(const QString& prefix);

// Texts that contain a typed text anywhere, with the typed text taken
// literally ("%" and "_" are no wildcards): "column like ? escape '\'";
// value: ContainsValue(text).
QString Contains(const QString& column);
QString ContainsValue(const QString& text);

// --- the stored schema

// The schema version kept in the database file: a statement that yields it
// (one row, one integer), and the statement that sets it (inside the upgrade's
// transaction).
QString SchemaVersionQuery();
QString SetSchemaVersion(int version);
// The column type of an automatically numbered key.
QString AutoIdColumn();
// Statements that make the database itself refuse every update and delete of
// the rows of `table` with `message`: an append-only table.
QStringList AppendOnlyTriggers(const QString& table, const QString& message);
// Copies the whole database into a new file; value: the file's path.
QString CopyInto();
// Folds the write-ahead log into the database file and empties it, so the
// file alone holds every committed write (one row: busy, log pages, folded).
QString CheckpointLog();

} // namespace SqlDialect
