#include "dao/OnlineBackup.h"

#include "dao/DBMgr.h"
#include "dao/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

namespace {

sqlite3* SourceHandle() {
    const QVariant handle = DBMgr::Instance().GetConnection().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("数据库连接不支持在线备份"));
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    if (!db)
        throw DbError(QStringLiteral("数据库没有打开"));
    return db;
}

} // namespace

OnlineBackup::OnlineBackup(const QString& path)
    : path_(path), part_(path + QStringLiteral(".part")) {
    if (QFileInfo::exists(path_))
        throw DbError(QStringLiteral("备份文件已存在: %1").arg(path_));
    QFile::remove(part_);
    sqlite3* source = SourceHandle();
    if (sqlite3_open_v2(QFile::encodeName(part_).constData(), &target_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(target_));
        Abandon();
        throw DbError(error);
    }
    QFile::setPermissions(part_, QFile::ReadOwner | QFile::WriteOwner);
    backup_ = sqlite3_backup_init(target_, "main", source, "main");
    if (!backup_) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(target_));
        Abandon();
        throw DbError(error);
    }
}

OnlineBackup::~OnlineBackup() {
    if (!done_)
        Abandon();
}

bool OnlineBackup::Step(int pages) {
    if (done_)
        return true;
    const int rc = sqlite3_backup_step(backup_, pages);
    total_ = sqlite3_backup_pagecount(backup_);
    remaining_ = sqlite3_backup_remaining(backup_);
    if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return false; // more to copy, or try again on the next step
    if (rc != SQLITE_DONE) {
        const QString error = QString::fromUtf8(sqlite3_errstr(rc));
        Abandon();
        throw DbError(error);
    }
    sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    const bool closed = sqlite3_close(target_) == SQLITE_OK;
    target_ = nullptr;
    if (!closed || !QFile::rename(part_, path_)) {
        Abandon();
        throw DbError(QStringLiteral("无法写入备份文件: %1").arg(path_));
    }
    done_ = true;
    return true;
}

void OnlineBackup::Abandon() {
    if (backup_)
        sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    if (target_)
        sqlite3_close(target_);
    target_ = nullptr;
    QFile::remove(part_);
}
