/*
 * Copies the open SQLite database to a new file with SQLite's backup API, a limited number of
 * pages per Step call. The constructor checks the target and its folder, opens an empty database
 * under the .part name and starts the backup. Step copies pages and, once done, sets the copy's
 * journal mode, stamps it, closes it and renames it into place. Each failure goes through Abandon,
 * which releases both handles and deletes the .part file and its side files before the DbError is
 * thrown.
 */
#include "dao/OnlineBackup.h"
#include "dao/SqliteDialect.h"

#include "dao/BackupDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

namespace {

// Reaches through the Qt driver to the raw sqlite3 handle. A connection whose driver reports
// another handle type is refused.
sqlite3* SourceHandle() {
    const QVariant handle = DBMgr::Instance().GetConnection().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(QCoreApplication::translate("OnlineBackup", "数据库连接不支持在线备份"));
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    if (!db)
        throw DbError(QCoreApplication::translate("OnlineBackup", "数据库没有打开"));
    return db;
}

// A folder nobody may write is refused by its mode bits too: the superuser
// could write into it, but it was meant to stay as it is.
bool FolderWritable(const QString& folder) {
    const QFileInfo info(folder);
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isDir() && info.isWritable() && (info.permissions() & writeBits);
}

// Why the copy could not be written, in Chinese, with the folder.
DbError WriteFailure(const QString& folder, int code, const QString& detail) {
    // Masks an extended result code down to its primary code, so an extended read-only code still
    // matches SQLITE_READONLY. The DbError keeps the full code.
    switch (code & 0xff) {
    case SQLITE_FULL:
        return DbError(
            QCoreApplication::translate("OnlineBackup", "磁盘空间已满，无法写入备份文件夹: %1")
                .arg(folder),
            {}, code);
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DbError(
            QCoreApplication::translate("OnlineBackup", "没有写入备份文件夹的权限: %1").arg(folder),
            {}, code);
    default:
        return DbError(QCoreApplication::translate("OnlineBackup", "无法写入备份文件夹: %1（%2）")
                           .arg(folder, detail),
                       {}, code);
    }
}

} // namespace

OnlineBackup::OnlineBackup(const QString& path) : OnlineBackup(path, SourceHandle()) {}

OnlineBackup::OnlineBackup(const QString& path, sqlite3* source)
    : path_(path), part_(path + QStringLiteral(".part")), folder_(QFileInfo(path).absolutePath()) {
    if (QFileInfo::exists(path_))
        throw DbError(QCoreApplication::translate("OnlineBackup", "备份文件已存在: %1").arg(path_));
    if (!FolderWritable(folder_))
        throw DbError(
            QCoreApplication::translate("OnlineBackup", "备份文件夹是只读的或没有写入权限: %1")
                .arg(folder_),
            {}, SQLITE_READONLY);
    // Clears files left by an earlier abandoned copy, so the open below starts from an empty file.
    RemovePart();
    if (sqlite3_open_v2(QFile::encodeName(part_).constData(), &target_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even on failure. The message is therefore read
        // from target_ before Abandon closes it.
        const DbError error = WriteFailure(folder_, sqlite3_extended_errcode(target_),
                                           QString::fromUtf8(sqlite3_errmsg(target_)));
        Abandon();
        throw error;
    }
    // Makes the copy readable and writable by its owner only.
    QFile::setPermissions(part_, QFile::ReadOwner | QFile::WriteOwner);
    backup_ = sqlite3_backup_init(target_, "main", source, "main");
    if (!backup_) {
        // A failed backup_init records its error on the destination handle, which is why target_
        // is queried here.
        const DbError error = WriteFailure(folder_, sqlite3_extended_errcode(target_),
                                           QString::fromUtf8(sqlite3_errmsg(target_)));
        Abandon();
        throw error;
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
    // Refreshed after every step, so PageCount() and Remaining() follow the progress.
    total_ = sqlite3_backup_pagecount(backup_);
    remaining_ = sqlite3_backup_remaining(backup_);
    if (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return false; // more to copy, or try again on the next step
    if (rc != SQLITE_DONE) {
        const DbError error = WriteFailure(folder_, rc, QString::fromUtf8(sqlite3_errstr(rc)));
        Abandon();
        throw error;
    }
    sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    // The copy keeps a plain journal (the source's WAL mark came with its
    // first page) and carries the stamp that lets pruning know it as ours.
    const QByteArray finish = (SqliteDialect::PlainJournal() + QStringLiteral("; ") +
                               SqliteDialect::SetFileStamp(BackupDao::StampId))
                                  .toUtf8();
    const int stamped = sqlite3_exec(target_, finish.constData(), nullptr, nullptr, nullptr);
    // The error code is read now, because closing the handle ends access to it.
    const int code = stamped == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(target_);
    const bool closed = sqlite3_close(target_) == SQLITE_OK;
    target_ = nullptr;
    // When the SQL succeeded but the close or the rename failed, the failure is reported as
    // SQLITE_CANTOPEN with the folder.
    if (code != SQLITE_OK || !closed || !QFile::rename(part_, path_)) {
        const DbError error = WriteFailure(folder_, code == SQLITE_OK ? SQLITE_CANTOPEN : code,
                                           QString::fromUtf8(sqlite3_errstr(code)));
        Abandon();
        throw error;
    }
    done_ = true;
    return true;
}

// Each handle is nulled after release, so a second call only tries to remove the files again.
void OnlineBackup::Abandon() {
    if (backup_)
        sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    if (target_)
        sqlite3_close(target_);
    target_ = nullptr;
    RemovePart();
}

void OnlineBackup::RemovePart() {
    // The empty suffix removes the copy itself; the other three are the journal, WAL and
    // shared-memory files SQLite may leave beside it.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(part_ + QLatin1String(suffix));
}
