/*
 * Tests LoginBackup, the database copy started at login. A copy is due at most once per day and
 * only after a change, only the newest copies up to the set number are kept, and a folder that
 * cannot be written is refused with a message naming it. RunOn drives the event loop until the
 * copy ends and collects its status texts.
 */
#include "shell/LoginBackup.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/BaseDao.h"
#include "support/DbTest.h"
#include "support/FakeBackup.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

class LoginBackupTest : public DbTest {
protected:
    // Runs a login-time backup for `day` to its end; whether one was due.
    bool RunOn(const QDate& when) {
        // Start returns false when no copy is due. The turn bound ends a copy that never finishes
        // instead of hanging the test.
        LoginBackup backup([this](const QString& text) { statuses << text; });
        if (!backup.Start(when))
            return false;
        // The copy goes on in turns of the event loop; nothing blocks.
        EXPECT_TRUE(backup.Running());
        for (int turn = 0; backup.Running() && turn < 100000; ++turn)
            QCoreApplication::processEvents();
        EXPECT_FALSE(backup.Written().isEmpty());
        return true;
    }
    static QStringList Backups() { return BackupDao::Backups(AppPaths::DefaultBakDir()); }
    // Writes to the database, so the next day's copy becomes due.
    static void Write() {
        BaseDao().ExecSql(QStringLiteral("insert into Codes(Code, FullName) values('99', ?)"),
                          {QStringLiteral("改动")});
    }

    ScriptedDialogs dialogs;
    QStringList statuses;
    const QDate day = QDate(2026, 12, 13);
};

TEST_F(LoginBackupTest, OncePerDayAndNotAtAllWhenNothingChanged) {
    ASSERT_TRUE(RunOn(day));
    EXPECT_EQ(Backups().size(), 1);
    EXPECT_TRUE(statuses.first().startsWith(QStringLiteral("正在备份数据库")));
    EXPECT_EQ(statuses.last(), QStringLiteral("数据库备份完成"));

    Write();
    EXPECT_FALSE(RunOn(day)); // the same day again, changed or not
    EXPECT_TRUE(RunOn(day.addDays(1)));
    EXPECT_FALSE(RunOn(day.addDays(2))); // nothing written since
    EXPECT_FALSE(RunOn(day.addDays(9)));
    EXPECT_EQ(Backups().size(), 2);
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}

TEST_F(LoginBackupTest, TheNewestCopiesAreKeptUpToTheSetNumber) {
    EXPECT_EQ(ReadBackupKeep(), 10); // the default, now in the file
    QSettings(AppPaths::IniFile(), QSettings::IniFormat).setValue("Backup/Keep", 3);
    // Older copies of an earlier year: these go first.
    for (int i = 1; i <= 4; ++i)
        WriteFakeBackup(AppPaths::DefaultBakDir() +
                        QStringLiteral("Vendalo-2020010%1-120000.data").arg(i));
    // With Keep 3, the four fakes and the first copy make five, trimmed to two fakes and the copy.
    // The next run leaves one fake and two copies, and the third leaves three copies.
    for (int d = 0; d < 3; ++d) {
        Write();
        ASSERT_TRUE(RunOn(day.addDays(d)));
        EXPECT_EQ(Backups().size(), 3);
    }
    for (const QString& name : Backups())
        EXPECT_FALSE(name.startsWith(QStringLiteral("Vendalo-2020"))) << name.toStdString();
}

TEST_F(LoginBackupTest, AFolderThatCannotBeWrittenIsNamedInTheMessageAndStaysEmpty) {
    const QString folder = home.Path() + QStringLiteral("只读备份/");
    QDir().mkpath(folder);
    // Owner read and execute only, so nothing can be written there.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    WriteDbPaths(dbPath, folder);
    LoginBackup backup([this](const QString& text) { statuses << text; });
    EXPECT_FALSE(backup.Start(day));
    // Write permission comes back before any assertion can end the test early.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(statuses.value(statuses.size() - 1), LoginBackup::FailedText());
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown()[0].text, LoginBackup::FailedText());
    EXPECT_EQ(dialogs.Shown()[0].details,
              QStringLiteral("备份文件夹是只读的或没有写入权限: ") + QDir::cleanPath(folder));
    // Nothing is left behind, hidden files included.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
