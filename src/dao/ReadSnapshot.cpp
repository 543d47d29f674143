#include "dao/ReadSnapshot.h"
#include "dao/SqliteDialect.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"

ReadSnapshot::ReadSnapshot() {
    BaseDao dao;
    // A deferred transaction takes no write lock: the other program keeps
    // writing. Its snapshot is fixed by the first read, made here at once.
    dao.ExecSql(QStringLiteral("BEGIN DEFERRED"));
    ++DBMgr::Instance().TransactionDepth();
    try {
        dao.Scalar(SqlStatement(SqliteDialect::CountSchemaObjects()));
    } catch (...) {
        --DBMgr::Instance().TransactionDepth();
        dao.ExecSql(QStringLiteral("ROLLBACK"));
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
        BaseDao().ExecSql(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // Nothing was written; the connection's end ends the transaction too.
    }
}
