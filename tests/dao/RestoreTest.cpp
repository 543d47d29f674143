/*
 * Tests restoring a backup file over the live database, and listing the backups a folder holds.
 * Each case builds a shop through the LedgerFixture helpers, takes a backup with BackupDao, posts
 * more, then calls DatabaseRestore::Restore with a progress callback that sees each stage and may
 * cancel it. Afterwards the tests check the live data, the file's SHA-256 digest, the copy of the
 * replaced database named in SavedAs, and the files left beside the database. A cancel, a refused
 * backup, a lock held elsewhere or a process killed mid-copy must each leave the database byte for
 * byte as it was.
 */
#include "dao/BackupDao.h"
#include "dao/BaseDao.h"
#include "dao/ClientDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DatabaseRestore.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "support/FakeBackup.h"
#include "support/LedgerFixture.h"
#include "support/UpgradeFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The stage names the restore passes to the progress callback. The tests expect them in the order
// copy, check, save, and cancel a restore by matching one of them.
const QString CopyStage = QStringLiteral("正在复制备份文件");
const QString CheckStage = QStringLiteral("正在检查备份文件");
const QString SaveStage = QStringLiteral("正在备份当前数据库");

// Runs the sqlite3 command-line tool on a file, so a backup can be spoiled outside the program's
// connections. A tool that runs past 20 seconds or exits non-zero fails the assertion and prints
// its error output. Since this is a void helper, the assertion only returns from here and the
// calling test goes on.
void RunSqlite3(const QString& path, const QString& sql) {
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, sql});
    ASSERT_TRUE(tool.waitForFinished(20000) && tool.exitCode() == 0)
        << tool.readAllStandardError().toStdString();
}

// The SHA-256 of the whole file. Two equal digests are how these tests show that a file was not
// written at all.
QByteArray Digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A value read from a database file through a connection of its own.
QVariant ValueIn(const QString& path, const QString& sql) {
    QVariant value;
    {
        // This uses the connection name "other" rather than the program's, so reading a saved copy
        // or the restored file never goes through DBMgr. The inner scope destroys this handle
        // before removeDatabase, which needs every handle of that name gone. A file that will not
        // open, or an empty result, gives an invalid QVariant.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(sql, db);
            if (query.next())
                value = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return value;
}

// Fixture for restores of a shop's ledger, with backups kept in a Bak folder under the test home.
class RestoreTest : public LedgerFixture {
protected:
    // The trailing slash lets a file name be appended directly, as the tests do for the fake and
    // older-schema backups.
    QString Folder() const { return home.Path() + QStringLiteral("Bak/"); }
    // A fixed moment for the backup, so Outcome.Taken and the listing's Taken can be compared
    // exactly.
    static QDateTime Taken() { return QDateTime(QDate(2026, 3, 1), QTime(18, 0)); }

    // A shop with 5 units of P0101, backed up on 1 March; then 3 units more
    // and a new client. `rows` extra code rows make the file larger.
    QString BackupThenPostMore(int rows = 0) {
        BuildShop();
        Stock(QStringLiteral("P0101"), {}, 5, 10, QDate(2026, 3, 1));
        // Each extra row is a code '98' whose name is a counter printed as 40 zero-padded digits.
        // The 60000 rows that the kill and failure tests ask for push the backup past 3 MiB.
        if (rows > 0)
            BaseDao().ExecSql(
                QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                               "where i < ?) insert into Codes(Code, FullName) "
                               "select '98', printf('%040d', i) from n"),
                {rows});
        // The backup holds stock 5. The posting after it raises the live count to 8 and adds a
        // client, which is how the tests tell the restored data from the replaced data.
        const QString backup = BackupDao().CopyInto(Folder(), Taken());
        Stock(QStringLiteral("P0101"), {}, 3, 12, QDate(2026, 3, 2));
        ClientInfo later;
        later.ClientName = QStringLiteral("王五");
        ClientDao().AddClient(later);
        return backup;
    }
    double StockOf(const QString& code) { return Dao().GetPdtCount(code, {}).Count; }
    // Everything in the data folder besides the database, its log and its lock.
    QStringList Leftovers() const {
        // Hidden files are listed too, so a leftover whose name starts with a dot is still caught.
        QStringList files = QFileInfo(dbPath).absoluteDir().entryList(QDir::Files | QDir::Hidden);
        const QString name = QFileInfo(dbPath).fileName();
        // Only the database's own name and its -wal, -shm and .lock companions are dropped.
        // Anything else, such as the name with .restoring appended, stays and makes the list
        // non-empty.
        for (const char* own : {"", "-wal", "-shm", ".lock"})
            files.removeAll(name + QLatin1String(own));
        return files;
    }
    // The database file on its own holds everything (an empty log).
    static void Checkpoint() { Value(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")); }
};

TEST_F(RestoreTest, ABackupReplacesADatabaseWithLaterPostingsWhichIsKeptAside) {
    const QString backup = BackupThenPostMore();
    ASSERT_EQ(StockOf(QStringLiteral("P0101")), 8);
    // Records each stage once, in the order of its first report. Returning true lets the restore
    // go on.
    QStringList stages;
    const DatabaseRestore::Outcome outcome =
        DatabaseRestore::Restore(backup, dbPath, Folder(), [&](const QString& stage, int) {
            if (!stages.contains(stage))
                stages << stage;
            return true;
        });
    EXPECT_FALSE(outcome.Cancelled);
    EXPECT_EQ(outcome.Restored, backup);
    EXPECT_EQ(outcome.Taken, Taken());
    EXPECT_EQ(stages, (QStringList{CopyStage, CheckStage, SaveStage}));

    // The program's connection reads and writes the restored data.
    EXPECT_EQ(StockOf(QStringLiteral("P0101")), 5);
    // The client added after the backup is gone again.
    EXPECT_EQ(Count(QStringLiteral("ClientInfo")), 2);
    EXPECT_TRUE(LedgerCheck().Run().isEmpty());
    // One more unit goes in through the program's own connection: 5 restored plus 1 gives 6, so
    // that connection both reads and writes the new file.
    Stock(QStringLiteral("P0101"), {}, 1, 10, QDate(2026, 3, 3));
    EXPECT_EQ(StockOf(QStringLiteral("P0101")), 6);
    // It is the database now, no longer a backup that pruning may delete.
    Checkpoint();
    // This is read after the checkpoint, so the file itself carries what the connection wrote.
    EXPECT_FALSE(BackupDao::IsStamped(dbPath));

    // The database as it stood is a backup of its own, with the later postings.
    ASSERT_FALSE(outcome.SavedAs.isEmpty());
    // The copy of the replaced database lands in the backup folder. cleanPath drops Folder's
    // trailing slash so it matches absolutePath.
    EXPECT_EQ(QFileInfo(outcome.SavedAs).absolutePath(), QDir::cleanPath(Folder()));
    EXPECT_TRUE(BackupDao::IsStamped(outcome.SavedAs));
    // An empty Inspect result is how a sound database file reads.
    EXPECT_EQ(DatabaseFile::Inspect(outcome.SavedAs), QString());
    // 5 units from before the backup plus 3 after it: the saved copy keeps the later posting.
    EXPECT_EQ(ValueIn(outcome.SavedAs, "select PdtCount from PdtCount where PdtCode = 'P0101'")
                  .toDouble(),
              8);
    EXPECT_EQ(Leftovers(), QStringList());
}

// A copy kept from an earlier release is upgraded while it is checked, so
// the program takes it as it would at start; no copy of the copy is left.
TEST_F(RestoreTest, ABackupOfAnEarlierSchemaIsRestoredUpgraded) {
    BuildShop();
    QDir().mkpath(Folder());
    // An older-schema file placed in the folder under a backup-style name, so Restore takes it as
    // a backup.
    const QString backup =
        MakeFirstReleaseFile(Folder() + QStringLiteral("Vendalo-20250601-080000.data"));
    const DatabaseRestore::Outcome outcome = DatabaseRestore::Restore(backup, dbPath, Folder());
    EXPECT_FALSE(outcome.Cancelled);
    // The restored file carries the current schema version, so the upgrade happened during the
    // restore.
    EXPECT_EQ(Value(QStringLiteral("pragma user_version")).toInt(), DatabaseFile::SchemaVersion);
    EXPECT_EQ(Count(QStringLiteral("PdtDecRecord")), 3);
    EXPECT_TRUE(LedgerCheck().Run().isEmpty());
    EXPECT_EQ(Leftovers(), QStringList());
}

TEST_F(RestoreTest, AKillDuringTheCopyChangesNothing) {
    const QString backup = BackupThenPostMore(60000);
    // 3 << 20 is 3,145,728 bytes. A file that large is copied in more than one piece, so a report
    // above 0 percent arrives before the copy ends.
    ASSERT_GT(QFileInfo(backup).size(), 3 << 20); // several pieces to copy
    // With the log emptied into the file, the digest of the file alone covers all the data and can
    // show it unchanged.
    Checkpoint();
    const QStringList before = DumpTables();
    const QByteArray file = Digest(dbPath);

    // The restore runs in a forked child that SIGKILLs itself, so no destructor, catch or cleanup
    // runs, just as when the process is killed from outside.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed once the first piece of the copy is written.
        try {
            // The _exit below is reached only if no report above 0 percent came. The parent then
            // sees a normal exit, and its SIGKILL assertion fails.
            DatabaseRestore::Restore(backup, dbPath, Folder(), [](const QString&, int percent) {
                if (percent > 0)
                    ::raise(SIGKILL);
                return true;
            });
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have died by SIGKILL, not finished on its own.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // It died mid-copy: the temporary file is there, partly written.
    const QString temp = dbPath + QStringLiteral(".restoring");
    ASSERT_TRUE(QFileInfo::exists(temp));
    // The temporary file is smaller than the backup, so the kill came mid-copy rather than after
    // the copy.
    EXPECT_LT(QFileInfo(temp).size(), QFileInfo(backup).size());

    // The live file is untouched, because the copy is written to the .restoring file and never
    // into the database.
    EXPECT_EQ(Digest(dbPath), file);
    EXPECT_EQ(DumpTables(), before);
    EXPECT_EQ(StockOf(QStringLiteral("P0101")), 8);

    // The next restore clears what the killed one left (its lock too).
    const DatabaseRestore::Outcome outcome = DatabaseRestore::Restore(backup, dbPath, Folder());
    EXPECT_FALSE(outcome.Cancelled);
    EXPECT_EQ(StockOf(QStringLiteral("P0101")), 5);
    EXPECT_EQ(Leftovers(), QStringList());
}

// One failure case. spoil changes the backup before the restore, stopAt names the stage to cancel
// at, and reason is text the refusal must contain.
struct FailedRestore {
    std::string name;
    std::function<void(const QString& backup)> spoil;
    QString stopAt; // the stage whose first report cancels
    QString reason; // a part of the refusal; empty for a cancel
};

// Lets gtest print a failing case by its name.
void PrintTo(const FailedRestore& f, std::ostream* os) {
    *os << f.name;
}

class FailedRestoreTest : public ::testing::WithParamInterface<FailedRestore>,
                          public RestoreTest {};

TEST_P(FailedRestoreTest, LeavesTheDatabaseExactlyAsItWas) {
    const FailedRestore& c = GetParam();
    const QString backup = BackupThenPostMore(60000);
    // The spoil touches only the backup, so the database digest taken below comes from a file the
    // spoil never wrote.
    if (c.spoil)
        c.spoil(backup);
    Checkpoint();
    const QStringList before = DumpTables();
    const QByteArray file = Digest(dbPath);

    // Returns false, which cancels, on the first report of stopAt. The spoiled cases leave stopAt
    // empty and expect the check to refuse the backup instead.
    const auto progress = [&](const QString& stage, int) { return stage != c.stopAt; };
    try {
        const DatabaseRestore::Outcome outcome =
            DatabaseRestore::Restore(backup, dbPath, Folder(), progress);
        // A normal return must be a cancel, and is allowed only in cases without a reason.
        EXPECT_TRUE(c.reason.isEmpty()) << "restored";
        EXPECT_TRUE(outcome.Cancelled);
    } catch (const DbError& e) {
        EXPECT_FALSE(c.reason.isEmpty()) << e.Text().toStdString();
        EXPECT_TRUE(e.Text().contains(c.reason)) << e.Text().toStdString();
    }
    // Whichever way the restore ended, the file's bytes, its tables, the stock of 8 and the folder
    // beside it must be as before.
    EXPECT_EQ(Digest(dbPath), file);
    EXPECT_EQ(DumpTables(), before);
    EXPECT_EQ(StockOf(QStringLiteral("P0101")), 8);
    EXPECT_EQ(Leftovers(), QStringList());
    // A copy of the database made before a cancel is whole, never a piece.
    for (const QString& name : QDir(Folder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(name.endsWith(QStringLiteral(".data"))) << name.toStdString();
}

// Three cancels, one per stage, and three backups the check must refuse: plain text in place of a
// database, a trigger of its own that deletes clients on each insert into PdtIncRecord, and stock
// counts set to 99 that no longer agree with the postings.
INSTANTIATE_TEST_SUITE_P(
    Restore, FailedRestoreTest,
    ::testing::Values(
        FailedRestore{"CancelledDuringTheCopy", {}, CopyStage, {}},
        FailedRestore{"CancelledAtTheCheck", {}, CheckStage, {}},
        FailedRestore{"CancelledWhileSavingTheDatabase", {}, SaveStage, {}},
        FailedRestore{"NotADatabase",
                      [](const QString& p) {
                          QFile file(p);
                          file.open(QIODevice::WriteOnly);
                          file.write("not a database");
                      },
                      {},
                      QStringLiteral("备份文件未通过检查")},
        FailedRestore{"ForeignTrigger",
                      [](const QString& p) {
                          RunSqlite3(p, QStringLiteral("create trigger wipe after insert on "
                                                       "PdtIncRecord begin delete from ClientInfo; "
                                                       "end"));
                      },
                      {},
                      QStringLiteral("wipe")},
        FailedRestore{"LedgerThatDisagrees",
                      [](const QString& p) {
                          RunSqlite3(p, QStringLiteral("update PdtCount set PdtCount = 99"));
                      },
                      {},
                      QStringLiteral("帐目不一致")}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(RestoreTest, IsRefusedWhileAnotherProgramHoldsTheDatabase) {
    const QString backup = BackupThenPostMore();
    // A lock taken the way another program would take it, and held for the whole test.
    const auto other = DatabaseFile::Lock(dbPath);
    try {
        DatabaseRestore::Restore(backup, dbPath, Folder());
        ADD_FAILURE() << "restored under another program";
    } catch (const DbError& e) {
        // The restore is refused with InUse before any copying: stock stays at 8 and no .restoring
        // file is made.
        EXPECT_EQ(e.Code(), DbError::InUse);
        EXPECT_TRUE(e.Text().contains(QStringLiteral("正在被另一个程序使用")));
    }
    EXPECT_EQ(StockOf(QStringLiteral("P0101")), 8);
    EXPECT_FALSE(QFileInfo::exists(dbPath + QStringLiteral(".restoring")));
}

TEST_F(RestoreTest, TheListShowsEachBackupsDateSizeAndCheckWithoutChangingThem) {
    const QString good = BackupThenPostMore();
    // A second, later backup, spoiled below with a trigger of its own.
    const QString trap = BackupDao().CopyInto(Folder(), QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    RunSqlite3(trap, QStringLiteral("create trigger wipe after insert on PdtIncRecord "
                                    "begin delete from ClientInfo; end"));
    // A fake backup whose file name carries the latest time. Its listed Taken matches that name.
    WriteFakeBackup(Folder() + QStringLiteral("Vendalo-20260303-090000.data"));
    const QByteArray goodBefore = Digest(good);

    // The list is newest first: the fake, then the trap, then the good backup.
    const QList<DatabaseRestore::Candidate> list = DatabaseRestore::Candidates(Folder());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].Taken, QDateTime(QDate(2026, 3, 3), QTime(9, 0)));
    // The fake is listed with a problem rather than left out.
    EXPECT_FALSE(list[0].Problem.isEmpty());
    EXPECT_EQ(list[1].Path, trap);
    EXPECT_TRUE(list[1].Problem.contains(QStringLiteral("wipe"))) << list[1].Problem.toStdString();
    EXPECT_EQ(list[2].Path, good);
    EXPECT_EQ(list[2].Taken, Taken());
    EXPECT_EQ(list[2].Size, QFileInfo(good).size());
    EXPECT_EQ(list[2].Problem, QString());
    // Looking wrote nothing: no journal, log or lock beside the copies.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    // Checking the good backup did not change a byte of it.
    EXPECT_EQ(Digest(good), goodBefore);
}

using RestoreWithoutConnection = DbTest;

TEST_F(RestoreWithoutConnection, ReplacesTheFileForTheCommandLine) {
    // One row with the same code before the backup and one after it, so the two files differ in a
    // way a single query shows.
    BaseDao().ExecSql(QStringLiteral("insert into Codes(Code, FullName) values('99', '备份前')"));
    const QString backup = BackupDao().CopyInto(home.Path() + QStringLiteral("Bak/"),
                                                QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    BaseDao().ExecSql(QStringLiteral("insert into Codes(Code, FullName) values('99', '备份后')"));
    // Dropping the program's connection makes Restore work on the file alone, as it does from the
    // command line.
    DBMgr::Destroy();

    const DatabaseRestore::Outcome outcome =
        DatabaseRestore::Restore(backup, dbPath, home.Path() + QStringLiteral("Bak/"));
    EXPECT_FALSE(outcome.Cancelled);
    EXPECT_EQ(DatabaseFile::Inspect(dbPath), QString());
    const QString codes =
        QStringLiteral("select group_concat(FullName) from Codes where Code = '99'");
    // group_concat joins the names of every '99' row with commas. The restored file has only the
    // earlier row, and the saved copy has both.
    EXPECT_EQ(ValueIn(dbPath, codes).toString(), QStringLiteral("备份前"));
    EXPECT_EQ(ValueIn(outcome.SavedAs, codes).toString(), QStringLiteral("备份前,备份后"));
    // The restore's lock is released and its file removed afterwards.
    EXPECT_FALSE(QFileInfo::exists(dbPath + QStringLiteral(".lock")));
}

// The command line restores a file that is no database any more (it never
// opens it): the file is kept as it was, byte for byte, and replaced.
TEST_F(RestoreWithoutConnection, ADatabaseThatIsNoLongerOneIsKeptAsItWas) {
    const QString backup = BackupDao().CopyInto(home.Path() + QStringLiteral("Bak/"),
                                                QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    DBMgr::Destroy();
    // 8192 bytes of 'x' turn the database into a file that is no database, yet the restore still
    // goes ahead.
    QFile wiped(dbPath);
    ASSERT_TRUE(wiped.open(QIODevice::WriteOnly | QIODevice::Truncate));
    wiped.write(QByteArray(8192, 'x'));
    wiped.close();
    const QByteArray before = Digest(dbPath);

    const DatabaseRestore::Outcome outcome =
        DatabaseRestore::Restore(backup, dbPath, home.Path() + QStringLiteral("Bak/"));
    EXPECT_EQ(DatabaseFile::Inspect(dbPath), QString());
    // The saved copy is the overwritten file, byte for byte, and is not stamped as a backup.
    EXPECT_EQ(Digest(outcome.SavedAs), before);
    EXPECT_FALSE(BackupDao::IsStamped(outcome.SavedAs));
}

} // namespace
