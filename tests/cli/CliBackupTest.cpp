#include "CliFixture.h"

#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/DatabaseFile.h"
#include "support/FakeBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>

namespace {

QString T(const char* text) {
    return QString::fromUtf8(text);
}

// Rows of a table in a database file other than the fixture's.
int CountIn(const QString& path, const QString& table) {
    const QString name = QStringLiteral("count");
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select count(*) from ") + table) && query.next())
                count = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

class CliBackup : public CliFixture {
protected:
    QStringList Files() const {
        return QDir(BakDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The backups written by the run: files that were not there before.
    QStringList NewFiles(const QStringList& before) const {
        QStringList added = Files();
        for (const QString& name : before)
            added.removeAll(name);
        return added;
    }
};

// A copy that SQLite and the program accept, with every row, stamped as the
// program's; then the oldest stamped copies go, as after a login backup.
TEST_F(CliBackup, WritesACheckedCopyAndPrunesAsTheProgramDoes) {
    WriteFakeBackup(BakDir() + "Vendalo-20200101-000000.data");
    WriteFakeBackup(BakDir() + "Vendalo-20200102-000000.data");
    WriteFakeBackup(BakDir() + "Vendalo-20200103-000000.data", false); // not the program's
    const QStringList before = Files();

    const CliRun run = RunCli({"backup", "--keep", "2"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QStringList written = NewFiles(before);
    ASSERT_EQ(written.size(), 1) << Files().join(' ').toStdString();
    const QString copy = BakDir() + written.first();
    EXPECT_TRUE(run.Out.contains(copy)) << run.Out.toStdString();
    EXPECT_TRUE(BackupDao::IsStamped(copy));
    EXPECT_EQ(DatabaseFile::Inspect(copy), QString());
    EXPECT_EQ(CountIn(copy, "PdtDecRecord"), 1);
    EXPECT_EQ(CountIn(copy, "ClientInfo"), Count("ClientInfo"));

    EXPECT_EQ(Files(), (QStringList{"Vendalo-20200102-000000.data", "Vendalo-20200103-000000.data",
                                    written.first()}));
    EXPECT_TRUE(run.Out.contains("Vendalo-20200101-000000.data")) << run.Out.toStdString();
}

// Without --keep the number kept is the program's (the settings file's).
TEST_F(CliBackup, KeepsTheProgramsNumberOfCopies) {
    QSettings(AppPaths::IniFile(), QSettings::IniFormat).setValue("Backup/Keep", 1);
    WriteFakeBackup(BakDir() + "Vendalo-20200101-000000.data");
    ASSERT_EQ(RunCli({"backup"}).Code, 0);
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_NE(files.first(), "Vendalo-20200101-000000.data");
}

// Reading is allowed while the desktop program works on the database: a
// nightly backup must not fail because the program was left open.
TEST_F(CliBackup, RunsWhileTheProgramHoldsTheDatabase) {
    const auto lock = HoldLikeTheProgram();
    const CliRun run = RunCli({"backup", "--to", home.Path() + "night"});
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    const QStringList copies = QDir(home.Path() + "night").entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(CountIn(home.Path() + "night/" + copies.first(), "PdtIncRecord"), 1);
}

TEST_F(CliBackup, AFolderThatCannotBeWrittenFailsWithCodeFourAndLeavesNothing) {
    const QString folder = home.Path() + "closed";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const CliRun run = RunCli({"backup", "--to", folder});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(run.Code, 4);
    EXPECT_TRUE(run.Err.contains(folder)) << run.Err.toStdString();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CliBackup, ADatabaseInTheBackupFolderIsRefused) {
    const CliRun run = RunCli({"backup", "--to", QFileInfo(dbPath).absolutePath()});
    EXPECT_EQ(run.Code, 2);
    EXPECT_TRUE(run.Err.contains(T("备份文件夹"))) << run.Err.toStdString();
}

TEST_F(CliBackup, AMissingDatabaseIsRefusedWithCodeThree) {
    const CliRun run = RunCli({"--db", home.Path() + "none.data", "backup", "--to", BakDir()});
    EXPECT_EQ(run.Code, 3);
    EXPECT_TRUE(Files().isEmpty());
}

// ---- restore

class CliRestore : public CliBackup {
protected:
    // A backup of the shop as it stands, then a client added after it.
    QString BackupThenChange() {
        const CliRun run = RunCli({"backup"});
        EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
        const QStringList files = Files();
        EXPECT_EQ(files.size(), 1);
        clientsInBackup_ = Count("ClientInfo");
        AddClient(T("王五"));
        return files.isEmpty() ? QString() : BakDir() + files.first();
    }
    int clientsInBackup_ = 0;
};

TEST_F(CliRestore, PutsTheBackupBackAndKeepsTheDatabaseAsItStood) {
    const QString backup = BackupThenChange();
    const int clientsNow = Count("ClientInfo");
    // The program is closed (no connection), as it must be for a restore.
    DBMgr::Destroy();

    const CliRun run = RunCli({"restore", backup});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();

    DatabaseFile::Open(dbPath, QStringLiteral("test"));
    DBMgr::Instance().SetConnection(QStringLiteral("test"));
    EXPECT_EQ(Count("ClientInfo"), clientsInBackup_);
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    QString saved = BakDir() + files.at(0);
    if (saved == backup)
        saved = BakDir() + files.at(1);
    EXPECT_TRUE(run.Out.contains(saved)) << run.Out.toStdString();
    EXPECT_EQ(CountIn(saved, "ClientInfo"), clientsNow);
    EXPECT_FALSE(QFileInfo::exists(dbPath + ".restoring"));
}

// The disaster the command line is for: the database is no database any
// more and the program cannot start. The backup goes back in; the wiped file
// is kept as it was.
TEST_F(CliRestore, PutsTheBackupBackOverAWipedDatabase) {
    const QString backup = BackupThenChange();
    DBMgr::Destroy();
    QFile wiped(dbPath);
    ASSERT_TRUE(wiped.open(QIODevice::WriteOnly | QIODevice::Truncate));
    wiped.write(QByteArray(8192, '\0'));
    wiped.close();

    const CliRun run = RunCli({"restore", backup});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_EQ(DatabaseFile::Inspect(dbPath), QString());
    EXPECT_EQ(CountIn(dbPath, "ClientInfo"), clientsInBackup_);
    EXPECT_EQ(RunCli({"check"}).Code, 0);
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 2);
    const QString saved = BakDir() + (BakDir() + files.at(0) == backup ? files.at(1) : files.at(0));
    QFile kept(saved);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(8192, '\0'));
}

struct RestoreRefusal {
    std::string name;
    bool programRuns;
    bool damaged; // the backup file is no database
    int code;
    QString said;
};

void PrintTo(const RestoreRefusal& r, std::ostream* os) {
    *os << r.name;
}

class CliRestoreRefused : public CliRestore,
                          public ::testing::WithParamInterface<RestoreRefusal> {};

TEST_P(CliRestoreRefused, LeavesTheDatabaseAsItWas) {
    QString backup = BackupThenChange();
    if (GetParam().damaged) {
        QFile file(backup);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(4096);
        file.write(QByteArray(int(file.size()) - 4096, '\x5a'));
    }
    const QStringList before = DumpTables();
    const QStringList files = Files();
    std::unique_ptr<QLockFile> lock;
    if (GetParam().programRuns)
        lock = HoldLikeTheProgram();

    const CliRun run = RunCli({"restore", backup});
    EXPECT_EQ(run.Code, GetParam().code);
    EXPECT_TRUE(run.Err.contains(GetParam().said)) << run.Err.toStdString();
    EXPECT_EQ(DumpTables(), before);
    EXPECT_EQ(Files(), files); // no copy of the database made either
    EXPECT_FALSE(QFileInfo::exists(dbPath + ".restoring"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliRestoreRefused,
    ::testing::Values(RestoreRefusal{"WhileTheProgramRuns", true, false, 3, T("另一个程序使用")},
                      RestoreRefusal{"DamagedBackup", false, true, 4, T("备份文件未通过检查")}),
    [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
