#include "dao/BaseDao.h"

#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>

#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <stdexcept>

namespace {

// A lone surrogate is no text: SQLite would take the next character with it.
// Each one becomes U+FFFD; valid pairs stay.
QString ValidUtf16(const QString& text) {
    if (text.isValidUtf16())
        return text;
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += text.at(++i);
        } else {
            clean += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return clean;
}

// A null QString (QString()) is still text: bind it as '' so NOT NULL columns
// and "= ?" comparisons behave as for any empty box. Only an invalid QVariant
// binds SQL NULL.
void Bind(QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            query.bindValue(i, QStringLiteral(""));
        else if (value.typeId() == QMetaType::QString)
            query.bindValue(i, ValidUtf16(value.toString()));
        else
            query.bindValue(i, value);
    }
}

// Every statement passes here: one that writes, outside a transaction (which
// checked once at its start), is refused when the database file has moved.
// SQLite itself tells a write from a read.
void RefuseWriteIntoMovedFile(const QSqlQuery& query) {
    DBMgr& mgr = DBMgr::Instance();
    if (mgr.TransactionDepth() > 0 || !query.result())
        return;
    const QVariant handle = query.result()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return;
    auto* statement = *static_cast<sqlite3_stmt* const*>(handle.constData());
    if (statement && sqlite3_stmt_readonly(statement))
        return;
    mgr.RefuseIfMoved();
}

void Exec(QSqlQuery& query, const QString& sql) {
    RefuseWriteIntoMovedFile(query);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        throw DbError(text, sql, error.nativeErrorCode().toInt());
    }
}

void CheckSameCount(const QStringList& fieldNames, const QVariantList& values) {
    if (fieldNames.isEmpty() || fieldNames.size() != values.size())
        throw std::invalid_argument("field names and values differ in number");
}

} // namespace

BaseDao::BaseDao() : Connection(DBMgr::Instance().GetConnection()), Query(Connection) {}

void BaseDao::ExecSql(const QString& sql, const QVariantList& values) {
    QSqlQuery& query = DBMgr::Instance().Prepared(sql);
    Bind(query, values);
    Exec(query, sql);
    // The driver's own last id would ask the server in a statement of its
    // own (an error that aborts the transaction when there is none): inserts
    // that need their key say "returning Id".
    lastInsertId_ = -1;
    query.finish();
}

qint64 BaseDao::InsertSql(const QString& sql, const QVariantList& values) {
    QSqlQuery& query = DBMgr::Instance().Prepared(sql);
    Bind(query, values);
    Exec(query, sql);
    lastInsertId_ = query.next() && !query.isNull(0) ? query.value(0).toLongLong() : -1;
    query.finish();
    return lastInsertId_;
}

void BaseDao::ExecSql(const SqlStatement& statement) {
    ExecSql(statement.Text, statement.Values);
}

void BaseDao::OpenSql(QSqlQuery& query, const SqlStatement& statement) {
    query.finish();
    if (!query.prepare(statement.Text))
        throw DbError(query.lastError().text(), statement.Text,
                      query.lastError().nativeErrorCode().toInt());
    Bind(query, statement.Values);
    Exec(query, statement.Text);
}

QSqlQuery& BaseDao::OpenSql(const SqlStatement& statement) {
    QSqlQuery& query = DBMgr::Instance().Prepared(statement.Text);
    query.finish();
    Bind(query, statement.Values);
    Exec(query, statement.Text);
    return query;
}

QVariant BaseDao::Scalar(const SqlStatement& statement, const QVariant& ifNone) {
    QSqlQuery& query = OpenSql(statement);
    QVariant value = ifNone;
    if (query.next() && !query.isNull(0))
        value = query.value(0);
    query.finish();
    return value;
}

void BaseDao::InsertRecord(const QString& table, const QStringList& fieldNames,
                           const QVariantList& values) {
    CheckSameCount(fieldNames, values);
    QStringList marks;
    marks.fill(QStringLiteral("?"), values.size());
    const QString sql =
        QStringLiteral("insert into %1(%2) values(%3)")
            .arg(table, fieldNames.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    if (HasIdColumn(table))
        InsertSql(sql + QStringLiteral(" returning Id"), values);
    else
        ExecSql(sql, values);
}

bool BaseDao::HasIdColumn(const QString& table) {
    // The same tables on every engine and connection: asked once per table.
    static QHash<QString, bool> known;
    const QString key = table.toLower();
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    // The driver's own table lookup differs in case rules between engines;
    // an empty select names the columns the same on both.
    QSqlQuery columns(Connection);
    if (!columns.exec(QStringLiteral("select * from %1 where 1 = 0").arg(table)))
        return false; // the insert itself will tell why
    const bool has = columns.record().contains(QStringLiteral("Id"));
    known.insert(key, has);
    return has;
}

QString BaseDao::UpdateText(const QString& table, const QStringList& fieldNames,
                            const QVariantList& values, const QString& keyField) {
    CheckSameCount(fieldNames, values);
    QStringList sets;
    for (const QString& field : fieldNames)
        sets << field + QStringLiteral("=?");
    return QStringLiteral("update %1 set %2 where %3= ?;")
        .arg(table, sets.join(QStringLiteral(", ")), keyField);
}

void BaseDao::UpdateRecord(const QString& table, const QStringList& fieldNames,
                           const QVariantList& values, const QString& keyField,
                           const QString& keyValue) {
    ExecSql(UpdateText(table, fieldNames, values, keyField), QVariantList(values) << keyValue);
}

void BaseDao::UpdateRecordById(const QString& table, const QStringList& fieldNames,
                               const QVariantList& values, const QString& keyField,
                               qint64 keyValue) {
    ExecSql(UpdateText(table, fieldNames, values, keyField), QVariantList(values) << keyValue);
}

void BaseDao::DeleteRecord(const QString& table, const QString& keyField, qint64 id) {
    ExecSql(QStringLiteral("delete from %1 where %2= ?;").arg(table, keyField), {id});
}

void BaseDao::Split(const ColumnValues& row, QStringList& fieldNames, QVariantList& values) {
    for (const ColumnValue& column : row) {
        fieldNames << column.Column;
        values << column.Value;
    }
}

void BaseDao::InsertRecord(const QString& table, const ColumnValues& row) {
    QStringList fieldNames;
    QVariantList values;
    Split(row, fieldNames, values);
    InsertRecord(table, fieldNames, values);
}

void BaseDao::UpdateRecordById(const QString& table, const ColumnValues& row,
                               const QString& keyField, qint64 keyValue) {
    QStringList fieldNames;
    QVariantList values;
    Split(row, fieldNames, values);
    UpdateRecordById(table, fieldNames, values, keyField, keyValue);
}

void BaseDao::UpdateUnchangedRow(const QString& table, const ColumnValues& row, qint64 id,
                                 qint64 version) {
    QStringList fieldNames;
    QVariantList values;
    Split(row, fieldNames, values);
    CheckSameCount(fieldNames, values);
    QStringList sets;
    for (const QString& field : fieldNames)
        sets << field + QStringLiteral(" = ?");
    // Compare and set in one statement: of two saves of the same version
    // only the first finds it.
    const QString sql = QStringLiteral("update %1 set %2, RowVersion = RowVersion + 1 "
                                       "where Id = ? and RowVersion = ? returning Id")
                            .arg(table, sets.join(QStringLiteral(", ")));
    if (!Scalar(SqlStatement(sql, values << id << version)).isValid())
        RefuseStale(sql);
}

void BaseDao::RefuseStale(const QString& sql) {
    throw DbError(QCoreApplication::translate("DbError", "该信息已被其他用户修改,请刷新后重试"),
                  sql, DbError::Stale);
}

QString BaseDao::SumOrZero(const QString& expression) {
    return QStringLiteral("coalesce(sum(%1), 0)").arg(expression);
}
