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
    // Runs a statement that takes no values (BEGIN, COMMIT, ROLLBACK).
    static void Exec(QSqlDatabase& db, const QString& sql);
};
