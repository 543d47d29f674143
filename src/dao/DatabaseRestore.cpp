/*
 * Restores a backup over the live SQLite database file in four steps that Restore runs in order.
 * It copies the backup beside the database, checks the copy on a separate connection, saves the
 * current database into the backup folder, and then renames the checked copy over the database.
 * Progress callbacks are polled through Tell, which turns a false answer into a Cancelled
 * exception that only Restore catches, so any step can stop midway. When the program's own
 * connection is open, Replace closes it around the rename and reopens it afterwards. If that
 * reopen fails, Replace puts the just-saved copy back. Candidates lists and inspects the backups
 * for choosing one.
 */
#include "dao/DatabaseRestore.h"
#include "dao/SqliteDialect.h"

#include "dao/BackupDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "dao/OnlineBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace DatabaseRestore {

namespace {

// Connection name used only by Verify, which removes it again after closing it.
const QString CheckConnection = QStringLiteral("vendalo_restore_check");
// Read size of 1 MiB; CopyFile also reports progress once per piece of this size.
constexpr qint64 CopyPiece = 1 << 20;
// Pages handed to each OnlineBackup step in SaveCurrent; progress is told, and a cancel can take
// effect, between steps.
constexpr int PagesPerStep = 256;

// Thrown by Tell when the progress callback answers false. Only Restore catches it, and it reports
// it as Outcome.Cancelled instead of an error.
struct Cancelled {};

// An empty Progress never cancels.
void Tell(const Progress& progress, const QString& stage, int percent) {
    if (progress && !progress(stage, percent))
        throw Cancelled{};
}

// Skips the eight-character name prefix and parses the next fifteen characters as date and time. A
// "-n" suffix lies past that span and is ignored, and a name that does not fit gives an invalid
// QDateTime.
QDateTime TakenFrom(const QString& path) {
    // "Vendalo-YYYYMMDD-HHMMSS[-n].data"
    return QDateTime::fromString(QFileInfo(path).fileName().mid(8, 15),
                                 QStringLiteral("yyyyMMdd-HHmmss"));
}

// Compares device and inode, so a relative path, a symlink or another spelling of the same file
// counts as the same. The result is false when either path cannot be stat'ed.
bool SameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A rename is only durable once the folder's entry is on disk.
void SyncFolder(const QString& folder) {
    // A folder that cannot be opened is skipped without an error.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void RemoveWithSideFiles(const QString& path) {
    // The empty suffix removes the file itself; a side file that does not exist is passed over, as
    // QFile::remove then just returns false.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// Copies `from` to `to` in pieces, telling the progress, and syncs it.
// Throws DbError or Cancelled; `to` is then the caller's to remove.
void CopyFile(const QString& from, const QString& to, const Progress& progress,
              const QString& stage) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw DbError(QCoreApplication::translate("DatabaseRestore", "无法读取备份文件: %1（%2）")
                          .arg(from, in.errorString()));
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DbError(
            QCoreApplication::translate("DatabaseRestore", "无法写入数据库文件夹: %1（%2）")
                .arg(QFileInfo(to).absolutePath(), out.errorString()));
    // The copy is readable and writable by its owner only.
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // At least 1, so an empty file cannot divide by zero; an empty file leaves the loop at once
    // and tells no progress. For a 3 MiB file, the first piece reports 100 * 1 MiB / 3 MiB = 33.
    const qint64 total = std::max<qint64>(in.size(), 1);
    qint64 done = 0;
    while (!in.atEnd()) {
        const QByteArray piece = in.read(CopyPiece);
        // An empty read with no error is the end of the file, and atEnd ends the loop.
        if (piece.isEmpty() && in.error() != QFile::NoError)
            throw DbError(
                QCoreApplication::translate("DatabaseRestore", "无法读取备份文件: %1（%2）")
                    .arg(from, in.errorString()));
        // Flushing after every piece makes a full disk show up here as a short write or a failed
        // flush.
        if (out.write(piece) != piece.size() || !out.flush())
            throw DbError(QCoreApplication::translate(
                              "DatabaseRestore", "无法写入数据库文件夹，磁盘空间可能已满: %1（%2）")
                              .arg(QFileInfo(to).absolutePath(), out.errorString()));
        done += piece.size();
        Tell(progress, stage, int(100 * done / total));
    }
    // The data must be on disk before Verify reads it and before it can be renamed over the
    // database; out is closed by its destructor.
    if (::fsync(out.handle()) != 0)
        throw DbError(QCoreApplication::translate("DatabaseRestore", "无法写入数据库文件夹: %1")
                          .arg(QFileInfo(to).absolutePath()));
}

// The checks of open, SQLite's full integrity check and LedgerCheck, on the
// copy at `path`; then the copy loses the backup stamp (it becomes the
// database). Throws DbError with the reason.
void Verify(const QString& path) {
    // Holds the first failure; the later checks are skipped once it is set, and it is thrown only
    // after the connection is closed and removed.
    QString problem;
    {
        // The scope ends every QSqlDatabase and QSqlQuery on the check connection before
        // removeDatabase, which Qt expects to be called with no handle still alive.
        QSqlDatabase db;
        try {
            // The backup stays where it is: no copy of the copy before an upgrade.
            db = DatabaseFile::Open(path, CheckConnection, DatabaseFile::UpgradeCopy::None);
        } catch (const DbError& e) {
            // Keeps the open's own text but labels it as a failed check of the backup.
            throw DbError(QCoreApplication::translate("DatabaseRestore", "备份文件未通过检查: %1")
                              .arg(e.Text()));
        }
        {
            QSqlQuery query(db);
            // Passes only when the check returns a row reading exactly "ok"; a failed exec, no row
            // or any other text is a problem.
            if (!query.exec(SqliteDialect::IntegrityCheck(1)) || !query.next() ||
                query.value(0).toString() != QStringLiteral("ok"))
                problem =
                    QCoreApplication::translate("DatabaseRestore", "备份文件未通过完整性检查");
        }
        if (problem.isEmpty())
            DBMgr::Instance().RunOn(CheckConnection, [&] {
                const QStringList differences = LedgerCheck::Texts(LedgerCheck().Run());
                if (!differences.isEmpty())
                    problem =
                        QCoreApplication::translate("DatabaseRestore", "备份文件的帐目不一致: %1")
                            .arg(differences.mid(0, 3).join(
                                QCoreApplication::translate("DatabaseRestore", "；")));
            });
        if (problem.isEmpty()) {
            QSqlQuery query(db);
            // Checkpointing folds the copy's log into its main file, so the file that gets renamed
            // holds all of its content.
            if (!query.exec(SqliteDialect::SetFileStamp(0)) ||
                !query.exec(SqlDialect::Sqlite().CheckpointLog()))
                problem = QCoreApplication::translate("DatabaseRestore", "无法写入数据库文件夹: %1")
                              .arg(QFileInfo(path).absolutePath());
        }
        db.close();
    }
    // Runs even when a problem was found, so the next Verify can add the name again.
    QSqlDatabase::removeDatabase(CheckConnection);
    if (!problem.isEmpty())
        throw DbError(problem);
}

// Copies the database as it stands into the backup folder; returns the copy.
QString SaveCurrent(const QString& database, const QString& folder, bool open,
                    const Progress& progress) {
    const QString stage = QCoreApplication::translate("DatabaseRestore", "正在备份当前数据库");
    Tell(progress, stage, 0);
    const QString path = BackupDao::NewBackupPath(folder, QDateTime::currentDateTime());
    // Own handle, used only when the program has no connection open; otherwise it stays null, and
    // sqlite3_close on null does nothing.
    sqlite3* own = nullptr;
    if (!open && sqlite3_open_v2(QFile::encodeName(database).constData(), &own,
                                 SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even on failure; its message is read before the
        // handle is closed.
        const QString error = QString::fromUtf8(sqlite3_errmsg(own));
        sqlite3_close(own);
        throw DbError(QCoreApplication::translate("DatabaseRestore", "无法备份当前数据库: %1（%2）")
                          .arg(database, error));
    }
    try {
        // With the program's connection open, the backup reads through that connection; otherwise
        // it reads through own.
        auto copy =
            open ? std::make_unique<OnlineBackup>(path) : std::make_unique<OnlineBackup>(path, own);
        // Step returns true once the copy is complete. For example, 1000 pages with 744 remaining
        // reports 100 * 256 / 1000 = 25.
        while (!copy->Step(PagesPerStep)) {
            const int total = std::max(copy->PageCount(), 1);
            Tell(progress, stage, 100 * (total - copy->Remaining()) / total);
        }
    } catch (const DbError& e) {
        sqlite3_close(own);
        // A file that is no database any more (the command line restores
        // without opening it): kept byte for byte instead. Unstamped, so
        // pruning never takes it.
        const int code = e.Code() & 0xff;
        // The byte-for-byte fallback applies only to a file opened here that reads as not a
        // database or as corrupt. Every other error, and any error while the program's connection
        // is open, is rethrown.
        if (open || (code != SQLITE_NOTADB && code != SQLITE_CORRUPT))
            throw;
        try {
            CopyFile(database, path, progress, stage);
        } catch (...) {
            // A partial copy is removed, including when the copy is cancelled.
            QFile::remove(path);
            throw;
        }
        return path;
    } catch (...) {
        sqlite3_close(own);
        throw;
    }
    // The last connection folds its log into the file and removes it.
    sqlite3_close(own);
    return path;
}

// Renames the checked copy over the database; the program's connection is
// closed meanwhile and opened on the restored file.
void Replace(const QString& temp, const QString& database, bool open, const QString& savedAs) {
    DBMgr& mgr = DBMgr::Instance();
    QSqlDatabase db;
    if (open) {
        // Statements are finished and the log is checkpointed through the program's connection
        // first, so the old file's pages are in the file itself and not left in its -wal. Prepared
        // statements are then dropped before the close.
        mgr.FinishAll();
        QSqlQuery(mgr.GetConnection()).exec(SqlDialect::Sqlite().CheckpointLog());
        mgr.ForgetStatements();
        db = mgr.GetConnection();
        db.close();
    }
    // Each refusal before the rename reopens the connection on the untouched database, so the
    // program keeps working on it.
    const auto reopenAsItWas = [&] {
        if (open)
            DatabaseFile::Reopen(db);
    };
    // A log that is still there belongs to the old file: renamed under it,
    // the restored file would take its pages.
    const QString log = database + QStringLiteral("-wal");
    // A missing or empty log is harmless and passes this check.
    if (QFileInfo(log).size() > 0) {
        reopenAsItWas();
        throw DbError(QCoreApplication::translate("DatabaseRestore",
                                                  "数据库文件仍在被使用（%1 未能写回），无法恢复")
                          .arg(log));
    }
    // The empty log and the shared-memory file go, so the restored file opens without them.
    QFile::remove(log);
    QFile::remove(database + QStringLiteral("-shm"));
    // Within one folder, rename swaps the file in a single step, so the database path never shows
    // a half-written file.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(database).constData()) !=
        0) {
        reopenAsItWas();
        throw DbError(
            QCoreApplication::translate("DatabaseRestore", "无法替换数据库文件: %1").arg(database));
    }
    SyncFolder(QFileInfo(database).absolutePath());
    // Without the program's connection there is nothing to reopen.
    if (!open)
        return;
    try {
        DatabaseFile::Reopen(db);
    } catch (const DbError& e) {
        // Put the database as it stood back (the copy made a moment ago).
        CopyFile(savedAs, temp, {}, {});
        ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(database).constData());
        SyncFolder(QFileInfo(database).absolutePath());
        DatabaseFile::Reopen(db);
        // By this point the database is the saved copy again; the message carries the reopen's own
        // failure.
        throw DbError(QCoreApplication::translate("DatabaseRestore",
                                                  "恢复后无法打开数据库，已放回原来的数据库: %1")
                          .arg(e.Text()));
    }
}

} // namespace

QList<Candidate> Candidates(const QString& folder, const Progress& progress) {
    QStringList names = BackupDao::Backups(folder);
    // Reversed from the order BackupDao::Backups gives, to run newest first as the header states.
    std::reverse(names.begin(), names.end());
    const QDir dir(folder);
    QList<Candidate> result;
    for (int i = 0; i < names.size(); ++i) {
        Candidate c;
        c.Path = dir.absoluteFilePath(names.at(i));
        c.Taken = TakenFrom(c.Path);
        c.Size = QFileInfo(c.Path).size();
        c.Problem = DatabaseFile::Inspect(c.Path);
        result.append(c);
        // A false answer stops the scan and returns the candidates checked so far, including this
        // one. Four backups report 25, 50, 75 and 100, and an empty folder gives an empty list
        // without telling progress.
        if (progress &&
            !progress(QCoreApplication::translate("DatabaseRestore", "正在检查备份文件"),
                      100 * (i + 1) / names.size()))
            break;
    }
    return result;
}

Outcome Restore(const QString& backupPath, const QString& databasePath, const QString& backupFolder,
                const Progress& progress) {
    const QString database = QFileInfo(databasePath).absoluteFilePath();
    DBMgr& mgr = DBMgr::Instance();
    // Decides throughout whether the connection is closed and reopened and whether the current
    // file is backed up online or through a handle of its own.
    const bool open = mgr.HasConnection();
    // Refused while a transaction is open, since Replace closes the connection.
    if (mgr.TransactionDepth() > 0)
        throw DbError(QCoreApplication::translate("DatabaseRestore", "正在保存数据，请稍后再恢复"));
    // An open connection must be on this very file, compared by inode rather than by path text.
    if (open && !SameFile(mgr.GetConnection().databaseName(), database))
        throw DbError(QCoreApplication::translate("DatabaseRestore", "只能恢复当前打开的数据库: %1")
                          .arg(database));
    if (!QFileInfo(backupPath).isFile())
        throw DbError(
            QCoreApplication::translate("DatabaseRestore", "备份文件不存在: %1").arg(backupPath));
    // Restoring a file over itself would rename the copy onto its own source, so it is refused.
    if (SameFile(backupPath, database))
        throw DbError(
            QCoreApplication::translate("DatabaseRestore", "所选文件就是当前的数据库文件: %1")
                .arg(backupPath));
    // The program's own connection holds the lock; otherwise take it here,
    // which refuses while another program uses the database.
    std::unique_ptr<QLockFile> lock;
    // The lock is released when lock goes out of scope as Restore returns or throws.
    if (!mgr.HoldsLock())
        lock = DatabaseFile::Lock(database);

    Outcome outcome;
    outcome.Restored = QFileInfo(backupPath).absoluteFilePath();
    outcome.Taken = TakenFrom(backupPath);
    // Lies beside the database, so the rename stays on one filesystem, which rename requires.
    const QString temp = database + QStringLiteral(".restoring");
    RemoveWithSideFiles(temp); // left by a run that was killed
    try {
        CopyFile(backupPath, temp, progress,
                 QCoreApplication::translate("DatabaseRestore", "正在复制备份文件"));
        Tell(progress, QCoreApplication::translate("DatabaseRestore", "正在检查备份文件"), 0);
        // Verify runs before SaveCurrent, so a backup that fails its checks leaves the backup
        // folder unchanged.
        Verify(temp);
        Tell(progress, QCoreApplication::translate("DatabaseRestore", "正在检查备份文件"), 100);
        outcome.SavedAs = SaveCurrent(database, backupFolder, open, progress);
        Replace(temp, database, open, outcome.SavedAs);
    } catch (const Cancelled&) {
        // A cancel is not an error: the outcome is returned with Restored and Taken already
        // filled.
        RemoveWithSideFiles(temp);
        outcome.Cancelled = true;
        return outcome;
    } catch (...) {
        // After a successful Replace the temporary file no longer exists, so this cleanup only
        // matters when a step fails.
        RemoveWithSideFiles(temp);
        throw;
    }
    return outcome;
}

} // namespace DatabaseRestore
