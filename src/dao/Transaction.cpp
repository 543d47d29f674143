#include "dao/Transaction.h"

#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

QString SavepointName(int level) {
    return QStringLiteral("vendalo_sp%1").arg(level);
}

} // namespace

Transaction::Transaction() : level_(DBMgr::Instance().TransactionDepth()) {
    // Once per transaction: its statements need not check again. A server
    // connection lost since the last transaction is opened again here, never
    // inside one.
    if (level_ == 0) {
        DBMgr::Instance().RefuseIfMoved();
        DBMgr::Instance().Reconnect();
        for (const QString& sql : DBMgr::Instance().Dialect().BeginWrite())
            Run(sql);
    } else {
        Run(QStringLiteral("SAVEPOINT ") + SavepointName(level_));
    }
    ++DBMgr::Instance().TransactionDepth();
}

Transaction::~Transaction() {
    if (open_)
        Rollback();
}

// BEGIN, COMMIT and the savepoint statements are prepared once and reused:
// a posting per transaction must not pay for parsing them every time.
void Transaction::Run(const QString& sql) {
    DBMgr& mgr = DBMgr::Instance();
    if (!mgr.Dialect().PreparesTransactionControl()) {
        QSqlQuery query(mgr.GetConnection());
        if (!query.exec(sql))
            throw DbError(query.lastError().text(), sql,
                          query.lastError().nativeErrorCode().toInt());
        return;
    }
    QSqlQuery& query = mgr.Prepared(sql);
    const bool done = query.exec();
    const QSqlError error = query.lastError();
    query.finish();
    if (!done)
        throw DbError(error.text(), sql, error.nativeErrorCode().toInt());
}

void Transaction::Commit() {
    if (!open_)
        return;
    DBMgr& mgr = DBMgr::Instance();
    mgr.FinishAll();
    Run(level_ == 0 ? QStringLiteral("COMMIT")
                    : QStringLiteral("RELEASE ") + SavepointName(level_));
    open_ = false;
    --mgr.TransactionDepth();
}

void Transaction::Rollback() noexcept {
    open_ = false;
    try {
        DBMgr& mgr = DBMgr::Instance();
        --mgr.TransactionDepth();
        // A lost server connection took the transaction with it.
        if (!mgr.HasConnection() || mgr.ConnectionLost())
            return;
        mgr.FinishAll();
        if (level_ == 0) {
            Run(QStringLiteral("ROLLBACK"));
        } else {
            Run(QStringLiteral("ROLLBACK TO ") + SavepointName(level_));
            Run(QStringLiteral("RELEASE ") + SavepointName(level_));
        }
    } catch (...) {
        // Nothing sensible is left to do while unwinding; SQLite rolls back
        // an unfinished transaction itself when the connection closes.
    }
}
