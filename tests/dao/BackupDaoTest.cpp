/*
 * Tests BackupDao and OnlineBackup on a DbTest database. It covers when a backup is due, how the
 * data signature follows writes, which copies pruning removes and which it leaves, how paths are
 * matched to the backup folder, and how an online copy behaves when it finishes, when the disk
 * fills, when the folder is read-only and when the copy is abandoned. Touch writes stamped or
 * unstamped fake copies into the Bak folder under the test home, and Write adds one row to Codes
 * through the program's connection.
 */
#include "dao/BackupDao.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/OnlineBackup.h"
#include "support/DbTest.h"
#include "support/FakeBackup.h"
#include "support/FullDiskVfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <string_view>

namespace {

class BackupDaoTest : public DbTest {
protected:
    // The folder path ends in a slash, so file names can be appended to it directly.
    QString Folder() const { return home.Path() + QStringLiteral("Bak/"); }
    // A copy as the program writes them (stamped), or another file.
    void Touch(const QString& name, bool stamped = true) {
        WriteFakeBackup(Folder() + name, stamped);
        ASSERT_TRUE(QFileInfo::exists(Folder() + name));
    }
    static void Write() {
        BaseDao().ExecSql(QStringLiteral("insert into Codes(Code, FullName) values('99', ?)"),
                          {QStringLiteral("改动")});
    }
};

TEST(BackupDueTest, AtMostOnceADayAndOnlyAfterAChange) {
    const QDate today(2026, 12, 13);
    struct Case {
        QDate LastDay;
        QString LastMark, Mark;
        bool Due;
    } cases[] = {
        {{}, {}, "a", true},                  // never backed up
        {today, "a", "b", false},             // already today, even after a change
        {today.addDays(-1), "a", "a", false}, // nothing changed since
        {today.addDays(-1), "a", "b", true},
        {today.addDays(-30), "a", "b", true},
    };
    // A backup is due only when the last one was before today and the mark has changed. The second
    // case shows that a change on the day of the last backup is not enough.
    for (const Case& c : cases)
        EXPECT_EQ(BackupDao::IsDue(c.LastDay, c.LastMark, today, c.Mark), c.Due)
            << c.LastDay.toString().toStdString() << " " << c.Mark.toStdString();
}

TEST_F(BackupDaoTest, TheSignatureMovesWithAWriteAndOnlyThen) {
    BackupDao dao;
    const QString first = dao.DataSignature();
    Value(QStringLiteral("select count(*) from Codes")); // a read changes nothing
    EXPECT_EQ(dao.DataSignature().toStdString(), first.toStdString());
    Write();
    const QString second = dao.DataSignature();
    EXPECT_NE(second, first);
    // Reading the signature again with no write in between gives the same value.
    EXPECT_EQ(dao.DataSignature(), second);
}

TEST_F(BackupDaoTest, AWriteWhileAReadIsOpenMovesTheSignatureThoughTheLogDoesNotGrow) {
    // Two hundred rows give the log a length that a single later write fits inside.
    for (int i = 0; i < 200; ++i)
        BaseDao().ExecSql(QStringLiteral("insert into Codes(Code, FullName) values(?, ?)"),
                          {QStringLiteral("9%1").arg(i), QStringLiteral("改动")});
    // The log keeps its length; the next write starts it again from the front.
    Value(QStringLiteral("PRAGMA wal_checkpoint(RESTART)"));
    const QString logPath = dbPath + QStringLiteral("-wal");
    const qint64 logSize = QFileInfo(logPath).size();
    ASSERT_GT(logSize, 0);

    // The forward-only read stays open across the write below. The signature must still change
    // even though the log's size does not.
    QSqlQuery reading(DBMgr::Instance().GetConnection());
    reading.setForwardOnly(true);
    ASSERT_TRUE(reading.exec(QStringLiteral("select Code from Codes")) && reading.next());
    BackupDao dao;
    const QString before = dao.DataSignature();
    QThread::msleep(20); // the file times have to be able to differ
    Write();
    EXPECT_EQ(QFileInfo(logPath).size(), logSize);
    EXPECT_NE(dao.DataSignature(), before);
}

TEST_F(BackupDaoTest, PruningKeepsTheNewestByTheTimeInTheirNames) {
    for (const char* name : {"Vendalo-20261210-090000.data", "Vendalo-20261211-080000-2.data",
                             "Vendalo-20261211-080000.data", "Vendalo-20261209-235959.data",
                             "Vendalo-20261211-080000-10.data", "notes.txt"})
        Touch(QString::fromLatin1(name), name != std::string_view("notes.txt"));

    // Keeping 3, the copies are ranked by the time in their names. Copies from the same second are
    // ranked by the number after the time (none, then 2, then 10), numerically rather than as
    // text. The two oldest times are removed, and notes.txt is no copy at all.
    const QStringList removed = BackupDao::Prune(Folder(), 3);
    EXPECT_EQ(removed,
              (QStringList{"Vendalo-20261209-235959.data", "Vendalo-20261210-090000.data"}));
    EXPECT_EQ(BackupDao::Backups(Folder()),
              (QStringList{"Vendalo-20261211-080000.data", "Vendalo-20261211-080000-2.data",
                           "Vendalo-20261211-080000-10.data"}));
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("notes.txt")));
    // A second prune with the same limit finds nothing more to remove.
    EXPECT_TRUE(BackupDao::Prune(Folder(), 3).isEmpty());
}

TEST_F(BackupDaoTest, PruningLeavesTheOpenDatabaseForeignFilesAndLinksAlone) {
    QStringList written;
    for (int day = 1; day <= 3; ++day)
        written << QFileInfo(
                       BackupDao().CopyInto(Folder(), QDateTime(QDate(2026, 12, day), QTime(8, 0))))
                       .fileName();
    // The old trap: the settings pointed at a copy in the backup folder, and
    // that copy is the open database now (its name the oldest of all).
    const QString live = Folder() + QStringLiteral("Vendalo-20200101-080000.data");
    ASSERT_TRUE(QFile::copy(Folder() + written[0], live));
    // The copy placed in the backup folder is opened and made the program's connection.
    DatabaseFile::Open(live, QStringLiteral("live"));
    DBMgr::Instance().SetConnection(QStringLiteral("live"));
    // Named like copies, but not written by the program; a link to a copy
    // that lies outside the folder.
    Touch(QStringLiteral("Vendalo-20200102-080000.data"), false);
    const QString outside = home.Path() + QStringLiteral("Elsewhere/Vendalo-20200103-080000.data");
    WriteFakeBackup(outside);
    ASSERT_TRUE(QFile::link(outside, Folder() + QStringLiteral("Vendalo-20200103-080000.data")));

    // Keeping 1 of the three written copies removes the two older ones. The live database, the
    // unstamped file, the link and the link's target all stay, even though their names are older.
    EXPECT_EQ(BackupDao::Prune(Folder(), 1), (QStringList{written[0], written[1]}));
    for (const QString& kept :
         {live, Folder() + "Vendalo-20200102-080000.data",
          Folder() + "Vendalo-20200103-080000.data", outside, Folder() + written[2]})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    // After the prune, the live database still answers reads and takes writes.
    EXPECT_GT(Count(QStringLiteral("Codes")), 0);
    Write(); // the open database still takes writes
}

TEST_F(BackupDaoTest, OnlyFilesInTheFolderItselfAreTakenForTheBackupFolder) {
    const QString data = home.Path() + QStringLiteral("Data/Vendalo.data");
    // A file in another folder under the same home is outside the backup folder.
    EXPECT_FALSE(BackupDao::IsInBackupFolder(data, Folder()));
    EXPECT_TRUE(BackupDao::IsInBackupFolder(Folder() + QStringLiteral("shop.data"), Folder()));
    // Paths are compared after cleaning, so x/.. resolves into the folder, and the folder given
    // without a trailing slash still matches.
    EXPECT_TRUE(BackupDao::IsInBackupFolder(Folder() + QStringLiteral("x/../shop.data"),
                                            home.Path() + QStringLiteral("Bak")));
    // A link to the backup folder is the backup folder.
    QDir().mkpath(Folder());
    ASSERT_TRUE(QFile::link(Folder(), home.Path() + QStringLiteral("Shop")));
    // A path through the link counts as inside, so links are resolved before paths are compared.
    EXPECT_TRUE(
        BackupDao::IsInBackupFolder(home.Path() + QStringLiteral("Shop/Vendalo.data"), Folder()));
}

TEST_F(BackupDaoTest, AFullDiskIsToldWithTheFolderAndLeavesNoPartOrJournal) {
    // Twenty thousand rows make the database larger than the space FullDiskVfs allows, so the copy
    // runs out of room before it finishes.
    BaseDao().ExecSql(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000)"
        " insert into Codes(Code, FullName) select '98', printf('%08d', i) from n"));
    const QString path = BackupDao::NewBackupPath(Folder(), QDateTime(QDate(2026, 12, 13), {}));
    {
        FullDiskVfs disk(64 * 1024);
        try {
            OnlineBackup backup(path);
            // Step returns true once the copy is complete; here it must throw before that happens.
            while (!backup.Step(8)) {
            }
            ADD_FAILURE() << "copied onto a full disk";
        } catch (const DbError& e) {
            // The message ends with the cleaned folder path.
            EXPECT_EQ(e.Text(), QStringLiteral("磁盘空间已满，无法写入备份文件夹: ") +
                                    QDir::cleanPath(Folder()));
        }
        EXPECT_GT(disk.Refused(), 0);
    }
    // Hidden files are listed too, so neither a part file nor a journal may remain.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(BackupDaoTest, AReadOnlyFolderIsToldWithTheFolderAndStaysEmpty) {
    QDir().mkpath(Folder());
    // The folder loses its write permission for this check, which is put back before the folder is
    // listed.
    QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner);
    try {
        OnlineBackup backup(BackupDao::NewBackupPath(Folder(), QDateTime(QDate(2026, 12, 13), {})));
        ADD_FAILURE() << "wrote into a read-only folder";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Text().contains(QStringLiteral("备份文件夹")) &&
                    e.Text().endsWith(QDir::cleanPath(Folder())))
            << e.Text().toStdString();
    }
    QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(BackupDaoTest, AnOnlineCopyInStepsHoldsTheDataAndTheWritesMadeMeanwhile) {
    BaseDao().ExecSql(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000)"
        " insert into Codes(Code, FullName) select '98', printf('%08d', i) from n"));
    const QString path = BackupDao::NewBackupPath(Folder(), QDateTime(QDate(2026, 12, 13), {}));
    OnlineBackup backup(path);
    int steps = 1;
    // The first step must leave work undone, so the write below lands while the copy is still in
    // progress.
    EXPECT_FALSE(backup.Step(8));
    Write(); // through the program's own connection: goes into the copy too
    while (!backup.Step(8))
        ++steps;
    // More than two steps shows the large table was copied in pieces.
    EXPECT_GT(steps, 2);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".part")));
    // The finished copy must not be readable by group or others.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_TRUE(BackupDao::IsStamped(path));
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});

    // The copy opens as a plain SQLite file, and its row count must equal the live count, which
    // includes the row written midway.
    QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "copy");
    copy.setDatabaseName(path);
    ASSERT_TRUE(copy.open());
    {
        QSqlQuery query(QStringLiteral("select count(*) from Codes"), copy);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), Count(QStringLiteral("Codes")));
    }
    copy.close();
    // The handle is cleared before removeDatabase drops the connection.
    copy = {};
    QSqlDatabase::removeDatabase(QStringLiteral("copy"));
}

TEST_F(BackupDaoTest, AnUnfinishedCopyLeavesNothingBehind) {
    const QString path = BackupDao::NewBackupPath(Folder(), QDateTime(QDate(2026, 12, 13), {}));
    {
        OnlineBackup backup(path);
        // One step followed by leaving the scope abandons the copy, and nothing may remain in the
        // folder.
        backup.Step(1);
    }
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
    Touch(QFileInfo(path).fileName());
    // OnlineBackup refuses a path where a file already exists.
    EXPECT_THROW(OnlineBackup{path}, DbError);
}

} // namespace
