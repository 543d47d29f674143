#include "dao/ReadSnapshot.h"
#include "dao/SqliteDialect.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Transaction control, prepared where the engine allows it (the server's
// driver cannot prepare BEGIN or ROLLBACK).
void Control(const QString& sql) {
    DBMgr& mgr = DBMgr::Instance();
    if (mgr.Dialect().PreparesTransactionControl()) {
        BaseDao().ExecSql(sql);
        return;
    }
    QSqlQuery query(mgr.GetConnection());
    if (!query.exec(sql))
        throw DbError(query.lastError().text(), sql, query.lastError().nativeErrorCode().toInt());
}

} // namespace

ReadSnapshot::ReadSnapshot() {
    // No writer is kept out; the snapshot is fixed at once by the read that
    // ends the dialect's statements.
    QStringList statements = Dialect().BeginSnapshot();
    const QString read = statements.takeLast();
    for (const QString& sql : statements)
        Control(sql);
    ++DBMgr::Instance().TransactionDepth();
    try {
        BaseDao().Scalar(SqlStatement(read));
    } catch (...) {
        --DBMgr::Instance().TransactionDepth();
        Control(QStringLiteral("ROLLBACK"));
        throw;
    }
}

ReadSnapshot::~ReadSnapshot() {
    DBMgr& mgr = DBMgr::Instance();
    --mgr.TransactionDepth();
    if (!mgr.HasConnection())
        return;
    mgr.FinishAll();
    try {
        Control(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // Nothing was written; the connection's end ends the transaction too.
    }
}
