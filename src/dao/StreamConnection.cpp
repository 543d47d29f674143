/*
 * Clones the program connection under a unique name only when the dialect does not read row by
 * row, and counts live clones. The destructor closes and unregisters the clone, and Database()
 * falls back to the program connection when no clone was made.
 */
#include "dao/StreamConnection.h"

#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QSqlError>

#include <atomic>

namespace {

std::atomic<quint64> serial{0};
std::atomic<int> open{0};

} // namespace

StreamConnection::StreamConnection() {
    DBMgr& mgr = DBMgr::Instance();
    if (mgr.Dialect().ReadsRowByRow())
        return;
    const QString name = QStringLiteral("vendalo-stream-%1").arg(++serial);
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(mgr.GetConnection(), name);
        if (!db.open()) {
            const QSqlError error = db.lastError();
            // The handle is emptied before removeDatabase so that no open copy of the connection
            // remains when its name is removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw DbError(error.text());
        }
    }
    own_ = name;
    ++open;
}

StreamConnection::~StreamConnection() {
    if (own_.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(own_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(own_);
    --open;
}

QSqlDatabase StreamConnection::Database() const {
    return own_.isEmpty() ? DBMgr::Instance().GetConnection() : QSqlDatabase::database(own_, false);
}

int StreamConnection::OpenCount() {
    return open;
}
