#pragma once

#include "dao/SqlStatement.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// One column of a written row: the column's name (from code) and its value.
struct ColumnValue {
    QString Column;
    QVariant Value;
};
using ColumnValues = QList<ColumnValue>;

// Base of every data-access class: runs statements on the shared connection.
// Every value is a bound parameter; table and field names come from code only.
// Failing statements throw DbError.
class BaseDao {
public:
    // Throws std::logic_error when no connection is registered yet.
    BaseDao();

    void ExecSql(const QString& sql, const QVariantList& values = {});
    void ExecSql(const SqlStatement& statement);
    // Runs an insert that ends in "returning Id": the new row's key, also
    // kept as LastInsertId(); -1 when the statement gave none.
    qint64 InsertSql(const QString& sql, const QVariantList& values = {});

    // Runs a select on the caller's own query object (grids keep theirs).
    void OpenSql(QSqlQuery& query, const SqlStatement& statement);
    // Runs a select on the connection's reusable prepared statement. Read the
    // rows before running the same statement text again.
    QSqlQuery& OpenSql(const SqlStatement& statement);
    // First column of the first row, or `ifNone` when there is no row or it is null.
    QVariant Scalar(const SqlStatement& statement, const QVariant& ifNone = {});

    void InsertRecord(const QString& table, const QStringList& fieldNames,
                      const QVariantList& values);
    void UpdateRecord(const QString& table, const QStringList& fieldNames,
                      const QVariantList& values, const QString& keyField, const QString& keyValue);
    void UpdateRecordById(const QString& table, const QStringList& fieldNames,
                          const QVariantList& values, const QString& keyField, qint64 keyValue);
    void DeleteRecord(const QString& table, const QString& keyField, qint64 id);

    // The same writes with each value beside its column, so no two columns of
    // one type can change places unnoticed.
    void InsertRecord(const QString& table, const ColumnValues& row);
    // Writes `row` over row `id` of `table` when its RowVersion is still
    // `version`, and moves the version on; throws DbError (Stale) when another
    // workstation saved or removed the row since it was read.
    void UpdateUnchangedRow(const QString& table, const ColumnValues& row, qint64 id,
                            qint64 version);
    // Refuses a save made over what another workstation saved since the form
    // read it (DbError Stale, nothing written).
    [[noreturn]] static void RefuseStale(const QString& sql = {});
    void UpdateRecordById(const QString& table, const ColumnValues& row, const QString& keyField,
                          qint64 keyValue);

    // An SQL sum that yields 0 instead of null when no rows match.
    static QString SumOrZero(const QString& expression);

    // Key (Id) of the row the latest InsertRecord or InsertSql through this
    // object wrote; -1 after any other statement or for a table without Id.
    qint64 LastInsertId() const { return lastInsertId_; }

protected:
    QSqlDatabase Connection;
    QSqlQuery Query;

private:
    bool HasIdColumn(const QString& table);
    static void Split(const ColumnValues& row, QStringList& fieldNames, QVariantList& values);
    static QString UpdateText(const QString& table, const QStringList& fieldNames,
                              const QVariantList& values, const QString& keyField);

    qint64 lastInsertId_ = -1;
};
