#include "dao/BackupDao.h"
#include "dao/SqliteDialect.h"

#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QtEndian>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

const QString Pattern = QStringLiteral("Vendalo-*.data");

// Size and change time to the nanosecond: enough to tell a written file.
QString FileMark(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("-");
    return QStringLiteral("%1@%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

// The folder a path names, links resolved where they exist.
QString Resolved(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool SameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QString OpenDatabase() {
    DBMgr& mgr = DBMgr::Instance();
    return mgr.HasConnection() ? mgr.GetConnection().databaseName() : QString();
}

} // namespace

bool BackupDao::IsStamped(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    return header.size() == 100 && header.startsWith(QByteArray("SQLite format 3\0", 16)) &&
           qFromBigEndian<quint32>(header.constData() + 68) == StampId;
}

bool BackupDao::IsInBackupFolder(const QString& databasePath, const QString& folder) {
    if (databasePath.isEmpty() || folder.isEmpty())
        return false;
    return Resolved(QFileInfo(databasePath).absolutePath()) == Resolved(folder);
}

QString BackupDao::NewBackupPath(const QString& folder, const QDateTime& when) {
    QDir dir(folder);
    if (!dir.exists()) {
        if (!dir.mkpath(QStringLiteral(".")))
            throw DbError(
                QCoreApplication::translate("BackupDao", "无法创建备份文件夹: %1").arg(folder));
        // Copies of the business and its password hashes: the owner's only.
        QFile::setPermissions(dir.absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString stem =
        QStringLiteral("Vendalo-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = dir.absoluteFilePath(stem + QStringLiteral(".data"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.absoluteFilePath(stem + QStringLiteral("-%1.data").arg(n));
    return path;
}

QString BackupDao::CopyInto(const QString& folder, const QDateTime& when) {
    const QString path = NewBackupPath(folder, when);
    // VACUUM refuses to run while other statements still hold results.
    DBMgr::Instance().FinishAll();
    // VACUUM INTO itself refuses an existing target, so a race cannot overwrite.
    ExecSql(SqlDialect::Sqlite().CopyInto(), {path});
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* copy = nullptr;
    const bool stamped =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &copy, SQLITE_OPEN_READWRITE,
                        nullptr) == SQLITE_OK &&
        sqlite3_exec(copy, SqliteDialect::SetFileStamp(StampId).toUtf8().constData(), nullptr,
                     nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(copy);
    if (!stamped) {
        QFile::remove(path);
        throw DbError(QCoreApplication::translate("BackupDao", "无法写入备份文件: %1").arg(path));
    }
    return path;
}

QString BackupDao::DataSignature() {
    // After a full checkpoint the log is empty and the file holds every
    // write; a later write shows in the log's size or the file's time.
    // Only the main file: a checkpoint of every schema also takes the temp
    // one, which right after the open answers "locked". SQLite refuses the
    // checkpoint too while a statement of this connection is still reading
    // (a grid's cursor); the log then stays, and a write after the log
    // restarted need not grow it: its time tells.
    DBMgr::Instance().FinishAll();
    bool emptied = true;
    try {
        Scalar(SqlStatement(Dialect().CheckpointLog()));
    } catch (const DbError&) {
        emptied = false;
    }
    const QString file = Connection.databaseName();
    // The log's time moves with the truncation itself: after one its size alone tells.
    const QString logPath = file + QStringLiteral("-wal");
    const QFileInfo log(logPath);
    return file + QStringLiteral(";") + FileMark(file) + QStringLiteral(";") +
           (emptied ? QString::number(log.exists() ? log.size() : 0) : FileMark(logPath));
}

bool BackupDao::IsDue(const QDate& lastDay, const QString& lastSignature, const QDate& today,
                      const QString& signature) {
    if (!lastDay.isValid() || lastSignature.isEmpty())
        return true;
    return lastDay < today && signature != lastSignature;
}

QStringList BackupDao::Backups(const QString& folder) {
    QStringList names = QDir(folder).entryList({Pattern}, QDir::Files);
    // Names carry the time (and a "-2" suffix after the same second): sort
    // by time, then by the suffix as a number.
    const auto key = [](const QString& name) {
        const QString stem = name.chopped(5); // ".data"
        const QString time = stem.mid(8, 15);
        const int suffix = stem.size() > 23 ? stem.mid(24).toInt() : 1;
        return std::make_pair(time, suffix);
    };
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return key(a) < key(b); });
    return names;
}

QStringList BackupDao::Prune(const QString& folder, int keep) {
    const QDir dir(folder);
    const QString inside = Resolved(folder);
    const QString open = OpenDatabase();
    QStringList names = Backups(folder);
    names.removeIf([&](const QString& name) {
        const QString path = dir.absoluteFilePath(name);
        const QFileInfo info(path);
        return info.isSymLink() || !info.isFile() || Resolved(info.absolutePath()) != inside ||
               (!open.isEmpty() && SameFile(path, open)) || !IsStamped(path);
    });
    QStringList removed;
    while (names.size() > std::max(keep, 1)) {
        const QString oldest = names.takeFirst();
        if (QFile::remove(dir.absoluteFilePath(oldest)))
            removed << oldest;
    }
    return removed;
}
