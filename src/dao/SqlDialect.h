#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantList>

class QSqlDatabase;

// Where statement text depends on the database engine. Dates are stored as
// ISO text (YYYY-MM-DD) and times as HH:MM:SS, so ranges are plain
// comparisons that indexes serve and the helpers below (static) read the same
// on every engine; what differs (transactions, the stored schema, hints, the
// file-only maintenance) is asked of the connection's dialect:
// SqlDialect::Of(db) or Dialect() for the program's connection.
class SqlDialect {
public:
    virtual ~SqlDialect() = default;

    // The dialect of the connection's engine (SQLite unless it is QPSQL).
    static const SqlDialect& Of(const QSqlDatabase& db);
    static const SqlDialect& Sqlite();
    static const SqlDialect& Postgres();

    // --- the same on every engine

    static QString Year(const QString& column);
    static QString Month(const QString& column);
    static QString Day(const QString& column);

    static QString DateText(const QDate& date);
    static QDate DateFromText(const QString& text);
    static QString TimeText(const QTime& time);
    static QTime TimeFromText(const QString& text);

    // "column >= ? and column <= ?" over whole days; values: the two dates.
    static QString DateRange(const QString& column);
    static QVariantList DateRangeValues(const QDate& from, const QDate& to);

    // Text codes that start with a prefix, as a range the index serves:
    // "column >= ? and column < ?"; values: the prefix and PrefixEnd(prefix).
    static QString PrefixRange(const QString& column);
    static QVariantList PrefixRangeValues(const QString& prefix);
    // The least text greater than every text that starts with `prefix`.
    static QString PrefixEnd(const QString& prefix);

    // Texts that contain a typed text anywhere, with the typed text taken
    // literally ("%" and "_" are no wildcards): "column like ? escape '\'";
    // value: ContainsValue(text).
    static QString Contains(const QString& column);
    static QString ContainsValue(const QString& text);

    // --- what differs

    // A server shared by several workstations (no file, no file lock).
    virtual bool IsServer() const = 0;

    // Starts a transaction that will write: it waits for, and then keeps
    // out, every other writer, so what it reads stays true until it commits.
    virtual QStringList BeginWrite() const = 0;
    // Starts a transaction that only reads and sees the database as it stood
    // at its start while other connections write: the statements to run,
    // the last of them a read that fixes the snapshot.
    virtual QStringList BeginSnapshot() const = 0;
    // Whether BEGIN, COMMIT and savepoints may be prepared once and reused.
    virtual bool PreparesTransactionControl() const = 0;
    // Whether a result may be read row by row while other statements run on
    // the same connection (the server's driver drains it otherwise).
    virtual bool ReadsRowByRow() const = 0;

    // The tail that skips the first rows of a statement and keeps all the
    // rest (" ... offset ?"; value: the number of rows skipped).
    virtual QString RowsFrom() const = 0;

    // `column` as an expression the planner will not serve from an index
    // (where the index on it is the slower way).
    virtual QString WithoutIndex(const QString& column) const = 0;

    // The schema version kept in the database: a statement that yields it
    // (one row, one integer), and the statement that sets it (inside the
    // upgrade's transaction).
    virtual QString SchemaVersionQuery() const = 0;
    virtual QString SetSchemaVersion(int version) const = 0;
    // A statement of the stored schema as SQLite reads it (INTEGER, REAL,
    // SQLite's triggers) in this engine's words: the statements to run.
    virtual QStringList SchemaStatements(const QString& statement) const = 0;
    // After rows of `table` were written with keys of their own: the
    // statement that makes the automatic numbering go on after them (empty
    // where the engine does so by itself).
    virtual QString ContinueIds(const QString& table) const = 0;
    // The column type of an automatically numbered key.
    virtual QString AutoIdColumn() const = 0;
    // Statements that make the database itself refuse every update and delete
    // of the rows of `table` with `message`: an append-only table.
    virtual QStringList AppendOnlyTriggers(const QString& table, const QString& message) const = 0;

    // --- the database file (empty on a server, which has none)

    // Copies the whole database into a new file; value: the file's path.
    virtual QString CopyInto() const = 0;
    // The full check of the file's pages, indexes and constraints (one line a
    // finding, "ok" when sound), at most `limit` lines.
    virtual QString IntegrityCheck(int limit) const = 0;
    // Folds the write-ahead log into the database file and empties it, so the
    // file alone holds every committed write (one row: busy, log pages, folded).
    virtual QString CheckpointLog() const = 0;

    // --- the connection

    // The open connection `db` went dead (the server went away or ended it);
    // asks the client library, no round trip. A file's connection never does.
    virtual bool ConnectionBroken(const QSqlDatabase& db) const = 0;
};

// The dialect of the program's registered connection.
const SqlDialect& Dialect();
