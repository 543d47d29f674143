/*
 * Runs the numbered schema steps on a database and reports which tables and columns a given
 * version holds. Run reads the stored version through the connection's dialect and checks it
 * against Latest. It then applies each remaining step inside its own StepTransaction, writing the
 * new version in the same transaction. Exec and Fail turn Qt query errors into DbError, carrying
 * the statement and the engine's error code.
 */
#include "dao/SchemaUpgrade.h"

#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace SchemaUpgrade {

namespace {

// The native code is parsed as an integer, so a non-numeric code becomes 0.
[[noreturn]] void Fail(const QSqlQuery& query, const QString& sql) {
    const QSqlError error = query.lastError();
    throw DbError(error.text(), sql, error.nativeErrorCode().toInt());
}

// Leaves the step's transaction open on failure no longer than the throw.
class StepTransaction {
public:
    explicit StepTransaction(QSqlDatabase& db) : db_(db) {
        if (!db_.transaction())
            throw DbError(db_.lastError().text());
    }
    // open_ is still true whenever Apply, the version write or Commit threw, so the step's partial
    // work is rolled back before the exception leaves Run.
    ~StepTransaction() {
        if (open_)
            db_.rollback();
    }
    StepTransaction(const StepTransaction&) = delete;
    StepTransaction& operator=(const StepTransaction&) = delete;

    void Commit() {
        if (!db_.commit())
            throw DbError(db_.lastError().text());
        // Cleared only after a successful commit, so a failed commit is still rolled back in the
        // destructor.
        open_ = false;
    }

private:
    QSqlDatabase& db_;
    bool open_ = true;
};

} // namespace

int Latest(const QList<Step>& steps) {
    // Versions start at 1, so three steps give a latest version of 4.
    return 1 + int(steps.size());
}

int Version(QSqlDatabase& db) {
    QSqlQuery query(db);
    const QString sql = SqlDialect::Of(db).SchemaVersionQuery();
    if (!query.exec(sql) || !query.next())
        Fail(query, sql);
    return query.value(0).toInt();
}

QStringList TablesOf(int version, const QStringList& all, const QList<Step>& steps) {
    QStringList tables = all;
    // A step with From >= version has not run on such a file; for example, version 2 leaves out
    // the tables of the step From 3.
    for (const Step& step : steps)
        if (step.From >= version)
            for (const QString& table : step.Tables)
                tables.removeAll(table);
    return tables;
}

QStringList ColumnsAddedFrom(int version, const QList<Step>& steps) {
    QStringList columns;
    for (const Step& step : steps)
        if (step.From >= version)
            columns += step.Columns;
    return columns;
}

void Exec(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    if (!query.prepare(sql))
        Fail(query, sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        Fail(query, sql);
}

int Run(QSqlDatabase& db, const QList<Step>& steps,
        const std::function<void(int fromVersion)>& beforeFirst) {
    const int start = Version(db);
    const int latest = Latest(steps);
    if (start > latest)
        throw DbError(
            QCoreApplication::translate("SchemaUpgrade", "数据库结构版本 %1 比程序所知的版本 %2 新")
                .arg(start)
                .arg(latest));
    if (start == latest)
        return start;
    beforeFirst(start);
    for (const Step& step : steps) {
        // Steps below the file's version are already in it; with start 3, the steps From 1 and 2
        // are skipped.
        if (step.From < start)
            continue;
        try {
            StepTransaction transaction(db);
            step.Apply(db);
            Exec(db, SqlDialect::Of(db).SetSchemaVersion(step.From + 1));
            transaction.Commit();
        } catch (const DbError& e) {
            throw DbError(QCoreApplication::translate(
                              "SchemaUpgrade", "数据库升级第 %1 步（版本 %1 → %2：%3）失败：%4")
                              .arg(step.From)
                              .arg(step.From + 1)
                              .arg(QCoreApplication::translate("UpgradeSteps",
                                                               step.Title.toUtf8().constData()),
                                   e.Text()),
                          e.Sql(), e.Code());
        }
    }
    return start;
}

} // namespace SchemaUpgrade
