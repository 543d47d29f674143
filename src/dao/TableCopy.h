#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Copies the rows of one table between two databases of the program's schema
// (a shop file and a server database), keys and every column kept. Rows are
// read one by one and written in batches of bound values, so memory stays
// flat however many rows a table holds. Each call runs inside the caller's
// transactions; nothing here begins or ends one.
class TableCopy {
    Q_DECLARE_TR_FUNCTIONS(TableCopy)
public:
    // The rows `table` holds. Throws DbError.
    static qint64 Count(QSqlDatabase& db, const QString& table);
    // Deletes every row of `table` (the fixed rows of a new database, before
    // the copied ones take their place). Throws DbError.
    static void Clear(QSqlDatabase& db, const QString& table);
    // Copies every row of `table` from `from` into `to`; `copied` is told the
    // rows written so far after each batch (it may throw to stop the copy).
    // Returns the rows copied. Throws DbError naming the table when the two
    // tables' columns differ or the target refuses a row.
    static qint64 Copy(QSqlDatabase& from, QSqlDatabase& to, const QString& table,
                       const std::function<void(qint64)>& copied = {});

    // The transactions around a copy, on a connection of its own (not the
    // program's Transaction scopes). BeginRead: reads that see one moment;
    // BeginWrite: the engine's writing transaction. Throw DbError.
    static void BeginRead(QSqlDatabase& db);
    static void BeginWrite(QSqlDatabase& db);
    static void Commit(QSqlDatabase& db);
    // Ends the open transaction, keeping nothing; never throws.
    static void Rollback(QSqlDatabase& db) noexcept;
    // Runs `work` inside a savepoint of the open transaction. When it throws
    // DbError, the transaction goes back to the savepoint and stays usable;
    // the error's text is returned. Empty when `work` succeeded.
    static QString InSavepoint(QSqlDatabase& db, const std::function<void()>& work);

private:
    static void Exec(QSqlDatabase& db, const QString& sql);
};
