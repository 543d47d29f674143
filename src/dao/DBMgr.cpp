#include "dao/DBMgr.h"

#include "dao/FileCheck.h"

#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

std::unique_ptr<DBMgr> DBMgr::instance_;

DBMgr& DBMgr::Instance() {
    if (!instance_)
        instance_.reset(new DBMgr());
    return *instance_;
}

void DBMgr::Destroy() {
    instance_.reset();
}

DBMgr::~DBMgr() {
    Close();
}

void DBMgr::Close() {
    check_.reset();
    prepared_.clear();
    depth_ = 0;
    if (name_.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        // The last connection to close folds the log into the file by itself,
        // but not while another program still has the file open: a copy of
        // the file alone would then miss the day's postings.
        const QString checkpoint = SqlDialect::Of(db).CheckpointLog();
        if (db.isOpen() && !checkpoint.isEmpty())
            QSqlQuery(db).exec(checkpoint);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
    dialect_ = nullptr;
    lock_.reset();
}

void DBMgr::SetConnection(const QString& connectionName) {
    if (connectionName.isEmpty() || connectionName == name_)
        return;
    Close();
    name_ = connectionName;
    dialect_ = nullptr;
}

QSqlDatabase DBMgr::GetConnection() const {
    if (name_.isEmpty())
        throw std::logic_error("no database connection is registered");
    Reconnect();
    return QSqlDatabase::database(name_, false);
}

bool DBMgr::ConnectionLost() const {
    if (name_.isEmpty())
        return false;
    const QSqlDatabase db = QSqlDatabase::database(name_, false);
    return SqlDialect::Of(db).ConnectionBroken(db);
}

const SqlDialect& DBMgr::Dialect() {
    if (!dialect_)
        dialect_ = &SqlDialect::Of(GetConnection());
    return *dialect_;
}

bool DBMgr::ServerConnectionLost() {
    return instance_ && instance_->ConnectionLost();
}

bool DBMgr::Reconnect() const {
    if (depth_ > 0)
        return !ConnectionLost();
    if (ConnectionLost()) {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
        // Host, user and password stay with the Qt connection; when the
        // server is still away the statement that follows fails and says so.
        if (!db.open())
            return false;
        ++generation_;
    }
    // Here, outside any transaction: the driver first frees the statement on
    // the server, which fails now (harmless here, fatal to a transaction).
    if (renewed_ == generation_)
        return true;
    for (auto& [sql, kept] : prepared_) {
        if (kept.Generation == generation_)
            continue;
        if (!kept.Query->prepare(sql))
            return false;
        kept.Generation = generation_;
    }
    renewed_ = generation_;
    return true;
}

QSqlQuery& DBMgr::Prepared(const QString& sql) {
    if (depth_ == 0)
        Reconnect();
    auto it = prepared_.find(sql);
    if (it != prepared_.end()) {
        Kept& kept = it->second;
        // Prepared on a connection that was lost since and not yet renewed
        // (the server went away again): fails until the next reconnection.
        if (kept.Generation != generation_)
            throw DbError(QCoreApplication::translate("DBMgr", "与数据库服务器的连接已断开"), sql);
        return *kept.Query;
    }
    auto query = std::make_unique<QSqlQuery>(GetConnection());
    // On the server a result read row by row is lost when another statement
    // runs before it ends: there the whole result is fetched at once.
    query->setForwardOnly(Dialect().ReadsRowByRow());
    if (!query->prepare(sql))
        throw DbError(query->lastError().text(), sql, query->lastError().nativeErrorCode().toInt());
    return *prepared_.emplace(sql, Kept{std::move(query), generation_}).first->second.Query;
}

void DBMgr::FinishAll() {
    for (auto& entry : prepared_)
        entry.second.Query->finish();
}

void DBMgr::HoldLock(std::unique_ptr<QLockFile> lock) {
    lock_ = std::move(lock);
}

void DBMgr::HoldFileCheck(std::unique_ptr<FileCheck> check) {
    check_ = std::move(check);
}

bool DBMgr::FileHasMoved() const {
    if (name_.isEmpty())
        return false;
    const QVariant handle = GetConnection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    auto* db = *static_cast<sqlite3* const*>(handle.data());
    int moved = 0;
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return false;
    return moved != 0;
}

void DBMgr::RefuseIfMoved() const {
    if (FileHasMoved())
        throw DbError(QCoreApplication::translate("DBMgr", "数据库文件已被移动或删除"), {},
                      DbError::FileMoved);
}

void DBMgr::ForgetStatements() {
    prepared_.clear();
}

void DBMgr::RunOn(const QString& connectionName, const std::function<void()>& work) {
    const QString name = std::exchange(name_, connectionName);
    const SqlDialect* dialect = std::exchange(dialect_, nullptr);
    auto prepared = std::exchange(prepared_, {});
    const int depth = std::exchange(depth_, 0);
    const auto restore = [&] {
        prepared_.clear();
        name_ = name;
        dialect_ = dialect;
        prepared_ = std::move(prepared);
        depth_ = depth;
    };
    try {
        work();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
