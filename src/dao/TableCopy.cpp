#include "dao/TableCopy.h"

#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace {

// Table names come from the program's own list; a name is spliced into the
// statement text (names cannot be bound), so anything else is refused.
const QString& Checked(const QString& table) {
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!name.match(table).hasMatch())
        throw DbError(QStringLiteral("not a table name: %1").arg(table));
    return table;
}

DbError Failed(const QSqlQuery& query, const QString& sql) {
    const QSqlError error = query.lastError();
    return DbError(error.databaseText().isEmpty() ? error.text() : error.databaseText(), sql,
                   error.nativeErrorCode().toInt());
}

// The columns of `table` as `db` names them. The server folds unquoted names
// to lower case, and its driver looks the table up by the folded name.
QStringList Columns(QSqlDatabase& db, const QString& table) {
    QSqlRecord record = db.record(table);
    if (record.isEmpty())
        record = db.record(table.toLower());
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// "INSERT INTO t (a, b) VALUES (?, ?), (?, ?)" for `rows` rows.
QString InsertSql(const QString& table, const QStringList& columns, int rows) {
    QStringList marks(columns.size(), QStringLiteral("?"));
    const QString row = u'(' + marks.join(QStringLiteral(", ")) + u')';
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(table, columns.join(QStringLiteral(", ")),
             QStringList(rows, row).join(QStringLiteral(", ")));
}

} // namespace

qint64 TableCopy::Count(QSqlDatabase& db, const QString& table) {
    const QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(Checked(table));
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next())
        throw Failed(query, sql);
    return query.value(0).toLongLong();
}

void TableCopy::Clear(QSqlDatabase& db, const QString& table) {
    Exec(db, QStringLiteral("DELETE FROM %1").arg(Checked(table)));
}

void TableCopy::Exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw Failed(query, sql);
}

void TableCopy::BeginRead(QSqlDatabase& db) {
    Exec(db, QStringLiteral("BEGIN"));
}

void TableCopy::BeginWrite(QSqlDatabase& db) {
    for (const QString& statement : SqlDialect::Of(db).BeginWrite())
        Exec(db, statement);
}

void TableCopy::Commit(QSqlDatabase& db) {
    Exec(db, QStringLiteral("COMMIT"));
}

void TableCopy::Rollback(QSqlDatabase& db) noexcept {
    try {
        Exec(db, QStringLiteral("ROLLBACK"));
    } catch (...) {
        // Nothing of the transaction is kept either way.
    }
}

QString TableCopy::InSavepoint(QSqlDatabase& db, const std::function<void()>& work) {
    Exec(db, QStringLiteral("SAVEPOINT table_copy"));
    try {
        work();
    } catch (const DbError& e) {
        Exec(db, QStringLiteral("ROLLBACK TO SAVEPOINT table_copy"));
        return e.Text().isEmpty() ? QStringLiteral("?") : e.Text();
    }
    Exec(db, QStringLiteral("RELEASE SAVEPOINT table_copy"));
    return {};
}

qint64 TableCopy::Copy(QSqlDatabase& from, QSqlDatabase& to, const QString& table,
                       const std::function<void(qint64)>& copied) {
    const QStringList columns = Columns(from, Checked(table));
    QStringList target = Columns(to, table);
    for (QString& name : target)
        name = name.toLower();
    QStringList source;
    for (const QString& name : columns)
        source << name.toLower();
    std::sort(source.begin(), source.end());
    std::sort(target.begin(), target.end());
    if (columns.isEmpty() || source != target)
        throw DbError(tr("数据表 %1 的列在两个数据库中不同，无法复制").arg(table));

    // Batches of rows per statement: far fewer round trips to a server, and
    // well under the engines' limits on the values of one statement.
    const int width = int(columns.size());
    const int batchRows = std::clamp(20000 / width, 1, 200);
    const QString batchSql = InsertSql(table, columns, batchRows);
    const QString rowSql = InsertSql(table, columns, 1);

    const QString selectSql =
        QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), table);
    QSqlQuery read(from);
    read.setForwardOnly(true);
    if (!read.exec(selectSql))
        throw Failed(read, selectSql);

    QSqlQuery batch(to);
    QSqlQuery single(to);
    if (!batch.prepare(batchSql))
        throw Failed(batch, batchSql);
    if (!single.prepare(rowSql))
        throw Failed(single, rowSql);

    const auto failed = [&](const QSqlQuery& query, const QString& sql) {
        const DbError cause = Failed(query, sql);
        return DbError(tr("数据表 %1 的数据无法写入：%2").arg(table, cause.Text()), sql,
                       cause.Code());
    };

    qint64 done = 0;
    int pending = 0;
    while (read.next()) {
        for (int c = 0; c < width; ++c)
            batch.bindValue(pending * width + c, read.value(c));
        if (++pending < batchRows)
            continue;
        if (!batch.exec())
            throw failed(batch, batchSql);
        done += pending;
        pending = 0;
        if (copied)
            copied(done);
    }
    if (read.lastError().isValid())
        throw Failed(read, selectSql);
    // The last, partial batch row by row: its values are still bound above.
    for (int r = 0; r < pending; ++r) {
        for (int c = 0; c < width; ++c)
            single.bindValue(c, batch.boundValue(r * width + c));
        if (!single.exec())
            throw failed(single, rowSql);
        ++done;
    }
    if (pending > 0 && copied)
        copied(done);
    return done;
}
