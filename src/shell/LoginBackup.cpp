/*
 * Makes a due online copy of a file database at login without blocking the event loop. Start
 * checks the stored mark, picks the folder, creates an OnlineBackup and queues Step on a
 * zero-delay timer. Each Step copies PagesPerStep pages, reports a percentage through the status
 * callback and queues itself again until the copy is complete. It then writes the mark and prunes
 * old backups. Any exception goes through Fail, which drops the copy, reports the error and emits
 * Finished(false); success emits Finished(true).
 */
#include "shell/LoginBackup.h"

#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/OnlineBackup.h"
#include "dao/SqlDialect.h"
#include "shell/Dialogs.h"

#include <QDateTime>
#include <QTimer>

LoginBackup::LoginBackup(std::function<void(const QString&)> status, QObject* parent)
    : QObject(parent), status_(std::move(status)) {}

LoginBackup::~LoginBackup() = default;

// Short: the status bar has to fit a 1024-pixel screen.
QString LoginBackup::RunningText(int percent) {
    return percent < 0 ? tr("正在备份数据库...") : tr("已备份 %1%").arg(percent);
}

QString LoginBackup::DoneText() {
    return tr("数据库备份完成");
}

QString LoginBackup::FailedText() {
    return tr("数据库备份失败!");
}

bool LoginBackup::Start(const QDate& today) {
    // A server's backups are its administrator's: there is no file to copy.
    if (backup_ || DBMgr::Instance().Dialect().IsServer())
        return false;
    try {
        const BackupMark last = ReadBackupMark();
        const QString signature = BackupDao().DataSignature();
        if (!BackupDao::IsDue(last.LastDay, last.Signature, today, signature))
            return false;
        folder_ = ReadIni().BakDataPath;
        // An empty folder in the ini falls back to the default backup folder.
        if (folder_.isEmpty())
            folder_ = AppPaths::DefaultBakDir();
        signature_ = signature;
        today_ = today;
        // Cleared so that written_ only ever names the file of this run.
        written_.clear();
        backup_ = std::make_unique<OnlineBackup>(
            BackupDao::NewBackupPath(folder_, QDateTime::currentDateTime()));
    } catch (const DbError& e) {
        Fail(e.Text());
        return false;
    } catch (const std::exception& e) {
        Fail(QString::fromLocal8Bit(e.what()));
        return false;
    }
    status_(RunningText());
    // The first step runs from the event loop after Start has returned.
    QTimer::singleShot(0, this, &LoginBackup::Step);
    return true;
}

void LoginBackup::Step() {
    // A Step still queued after Fail or completion finds no backup and does nothing.
    if (!backup_)
        return;
    try {
        if (!backup_->Step(PagesPerStep)) {
            // The max guards against a zero page count. With 400 pages and 100 remaining:
            // 100*300/400 = 75%.
            const int total = std::max(backup_->PageCount(), 1);
            const int percent = 100 * (total - backup_->Remaining()) / total;
            status_(RunningText(percent));
            QTimer::singleShot(0, this, &LoginBackup::Step);
            return;
        }
        // The path is taken before reset destroys the object that holds it.
        written_ = backup_->Path();
        backup_.reset();
        // The mark is written only after a complete copy, so a failed or interrupted backup is
        // still due at the next login.
        WriteBackupMark({today_, signature_});
        BackupDao::Prune(folder_, ReadBackupKeep());
    } catch (const DbError& e) {
        Fail(e.Text());
        return;
    } catch (const std::exception& e) {
        Fail(QString::fromLocal8Bit(e.what()));
        return;
    }
    status_(DoneText());
    emit Finished(true);
}

void LoginBackup::Fail(const QString& error) {
    // Dropping the copy stops any queued Step and lets Start run again.
    backup_.reset();
    status_(FailedText());
    Dialogs::Current().ErrorDetails(Dialogs::DefaultTitle(), FailedText(), error);
    emit Finished(false);
}
