/*
 * Checks that opening the shop's SQLite file refuses damaged, altered, unreadable or read-only
 * files and leaves them unchanged. It also checks that a damage check put off until later opens
 * only files that nothing is written to at open, and covers locking, folder permissions, and
 * writes into a moved or removed file. Each file case builds a fresh file in a TestHome and spoils
 * it with a helper (ZeroPage, the sqlite3 tool, or a permission or size change). It takes a
 * SHA-256 digest, then compares the refusal text and the digest after the attempt. Tests that open
 * a connection named "probe" must leave none registered afterwards.
 */
#include "dao/BaseDao.h"
#include "dao/ClientDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/EmployeeDao.h"
#include "dao/FileCheck.h"
#include "dao/PdtStockDao.h"
#include "dao/PdtStyleDao.h"
#include "dao/SupplierDao.h"
#include "dao/SysDao.h"
#include "support/LedgerFixture.h"
#include "support/TestHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSysInfo>

#include <functional>
#include <optional>
#include <string>

namespace {

// SHA-256 of the whole file, compared before and after an open to show that a refused open wrote
// nothing.
QByteArray Digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Runs the sqlite3 command-line tool on the file with one SQL argument, so the change goes around
// the program's own code. It needs sqlite3 on the search path, and it fails the test, showing the
// tool's error output, unless the tool ends with exit code 0 within 20 seconds.
void Sqlite3(const QString& path, const QString& sql) {
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, sql});
    ASSERT_TRUE(tool.waitForFinished(20000) && tool.exitCode() == 0)
        << tool.readAllStandardError().toStdString();
}

// Overwrites one 4096-byte page with zeros, counting pages from 1, so page 6 covers bytes 20480 to
// 24575. The size check needs the file to be longer than 6 × 4096 = 24576 bytes, so more of the
// file follows the zeroed page.
void ZeroPage(const QString& path, int page) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, qint64(page) * 4096);
    file.seek(qint64(page - 1) * 4096);
    file.write(QByteArray(4096, '\0'));
}

// One way of spoiling a fresh file and the text its refusal must contain; name becomes the test's
// name.
struct BadFile {
    std::string name;
    std::function<void(const QString&)> spoil;
    QString reason; // a part of the reason the user is told
};

// Lets gtest print a parameter by its name alone.
void PrintTo(const BadFile& b, std::ostream* os) {
    *os << b.name;
}

class BadDatabaseFile : public ::testing::TestWithParam<BadFile> {};

// The digest is taken after spoiling, so the final comparison is between the spoiled file and
// itself after the refused Open.
TEST_P(BadDatabaseFile, IsRefusedWithItsReasonAndLeftAsItWas) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("shop.data");
    DatabaseFile::Create(path);
    GetParam().spoil(path);
    const QByteArray before = Digest(path);

    try {
        DatabaseFile::Open(path, QStringLiteral("probe"));
        ADD_FAILURE() << "opened";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Text().contains(GetParam().reason)) << e.Text().toStdString();
    }
    EXPECT_EQ(Digest(path), before);
    // A refused Open must not leave its named connection registered with QSqlDatabase.
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("probe")));
    // Gives the owner read and write back, undoing the Unreadable and ReadOnly spoils.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// Each case pairs a spoil with the reason text it must produce; the last lambda names each test
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Guard, BadDatabaseFile,
    ::testing::Values(
        BadFile{"ZeroedPage", [](const QString& p) { ZeroPage(p, 6); }, QStringLiteral("已损坏")},
        BadFile{"DroppedColumn",
                [](const QString& p) {
                    // A column missing from a table of the current schema is reported together
                    // with its table.
                    Sqlite3(p, QStringLiteral("alter table PdtLoss drop column Rem"));
                },
                QStringLiteral("数据表 PdtLoss 缺少列 Rem")},
        BadFile{"ForeignTrigger",
                [](const QString& p) {
                    // A trigger the program did not create is refused by name; this one would
                    // delete every client row on each insert.
                    Sqlite3(p, QStringLiteral("create trigger evil after insert on "
                                              "PdtIncRecord begin delete from ClientInfo; end"));
                },
                QStringLiteral("本系统没有建立的触发器: evil")},
        BadFile{"Unreadable", [](const QString& p) { QFile::setPermissions(p, QFile::WriteOwner); },
                QStringLiteral("无权读取数据库文件: ")},
        BadFile{
            "ReadOnly",
            [](const QString& p) { QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup); },
            QStringLiteral("只读")}),
    [](const auto& testInfo) { return testInfo.param.name; });

// The check of every page may wait for later (the login waits for it) only
// where nothing is written at open: a file in WAL mode of the current schema.
// Header damage is found at open either way.
struct LaterCase {
    std::string name;
    std::function<void(const QString&)> spoil;
    bool opensForLater; // DamageCheck::Later opens it
    QString openReason; // else: part of the reason it is refused
    // The later check's finding (empty: sound); none where SQLite's own
    // reading of a cut page is not ours to fix.
    std::optional<QString> pageReason;
};

void PrintTo(const LaterCase& c, std::ostream* os) {
    *os << c.name;
}

class DamageCheckLater : public ::testing::TestWithParam<LaterCase> {};

// The file is put into WAL mode before it is spoiled, so only a case that leaves WAL mode or one
// that damages the header should be refused at open.
TEST_P(DamageCheckLater, LeavesOnlyThePagesForLaterAndTheyAreChecked) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("shop.data");
    DatabaseFile::Create(path);
    Sqlite3(path, QStringLiteral("pragma journal_mode=wal"));
    GetParam().spoil(path);
    const QByteArray before = Digest(path);
    const LaterCase& c = GetParam();

    // The check by itself, here and in its worker, finds the same.
    const QString pages = FileCheck::Run(path);
    // An empty pageReason demands no finding and a filled one a finding containing it, while
    // std::nullopt leaves the finding unchecked.
    if (c.pageReason && c.pageReason->isEmpty()) {
        EXPECT_EQ(pages, QString());
    } else if (c.pageReason) {
        EXPECT_TRUE(pages.contains(*c.pageReason)) << pages.toStdString();
    }
    EXPECT_EQ(FileCheck(path).Problem(), pages);

    try {
        {
            // The inner scope destroys the QSqlDatabase handle before removeDatabase, as Qt needs
            // to drop a connection that no handle still uses.
            QSqlDatabase db =
                DatabaseFile::Open(path, QStringLiteral("probe"), DatabaseFile::UpgradeCopy::Keep,
                                   DatabaseFile::DamageCheck::Later);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        // Reached only when the deferred open succeeded.
        EXPECT_TRUE(c.opensForLater);
    } catch (const DbError& e) {
        EXPECT_FALSE(c.opensForLater) << e.Text().toStdString();
        EXPECT_TRUE(e.Text().contains(c.openReason)) << e.Text().toStdString();
    }
    // Whether it opened or was refused, the deferred open left the file's bytes as they were.
    EXPECT_EQ(Digest(path), before);
    // Checked at open, a damaged file never opens.
    if (!pages.isEmpty() || !c.openReason.isEmpty()) {
        EXPECT_THROW(DatabaseFile::Open(path, QStringLiteral("probe")), DbError);
    }
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("probe")));
}

// Sound opens and its page check finds nothing; ZeroedPage in WAL mode opens with the check put
// off, and the page check then reports the damage.
INSTANTIATE_TEST_SUITE_P(
    Guard, DamageCheckLater,
    ::testing::Values(LaterCase{"Sound", [](const QString&) {}, true, {}, QString()},
                      LaterCase{"ZeroedPage",
                                [](const QString& p) { ZeroPage(p, 6); },
                                true,
                                {},
                                QStringLiteral("已损坏")},
                      LaterCase{"ZeroedPageNotInWalMode",
                                [](const QString& p) {
                                    // Back in rollback-journal mode, the open may write, so it
                                    // must check every page at once and refuses the zeroed page.
                                    Sqlite3(p, QStringLiteral("pragma journal_mode=delete"));
                                    ZeroPage(p, 6);
                                },
                                false, QStringLiteral("已损坏"), QStringLiteral("已损坏")},
                      LaterCase{"BadPageSize",
                                [](const QString& p) {
                                    // Bytes 16 and 17 of the SQLite header hold the page size;
                                    // 0x0300 is 768, not a power of two, so the header is invalid.
                                    QFile file(p);
                                    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                    file.seek(16);
                                    file.write(QByteArray("\x03\x00", 2));
                                },
                                false, QStringLiteral("数据库文件已损坏（文件头无效）"),
                                QStringLiteral("已损坏")},
                      LaterCase{"CutShort",
                                [](const QString& p) {
                                    // Dropping the last 100 bytes leaves the file short of a whole
                                    // number of pages, and the open reports an invalid header.
                                    QFile file(p);
                                    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                                    ASSERT_TRUE(file.resize(file.size() - 100));
                                },
                                false, QStringLiteral("数据库文件已损坏（文件头无效）"),
                                std::nullopt}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Inspect returns the same text as Open's refusal: the fixed wording followed by the full path.
TEST(DatabaseFileOpen, AnUnreadableFileIsNamedAsSuch) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("shop.data");
    DatabaseFile::Create(path);
    QFile::setPermissions(path, QFile::WriteOwner);
    try {
        DatabaseFile::Open(path, QStringLiteral("probe"));
        ADD_FAILURE() << "opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("无权读取数据库文件: ") + path);
    }
    EXPECT_EQ(DatabaseFile::Inspect(path), QStringLiteral("无权读取数据库文件: ") + path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(DatabaseFileOpen, TablesViewsAndIndexesItDidNotCreateAreNotedNotRefused) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("shop.data");
    DatabaseFile::Create(path);
    // Opens, reads Notes and closes, then drops the connection so the second call can use the name
    // "probe" again.
    const auto notesOf = [&] {
        QString notes;
        {
            QSqlDatabase db = DatabaseFile::Open(path, QStringLiteral("probe"));
            notes = DatabaseFile::Notes(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        return notes;
    };
    EXPECT_EQ(notesOf(), QString()); // the schema's own objects only
    // The table, view and index are added by the sqlite3 tool; the file must still open, and Notes
    // must name each one with its kind.
    Sqlite3(path, QStringLiteral("create table Jottings(x); "
                                 "create view Rich as select * from ClientInfo; "
                                 "create index ClientInfo_Phone on ClientInfo(Phone)"));
    const QString notes = notesOf();
    for (const char* object : {"表 Jottings", "视图 Rich", "索引 ClientInfo_Phone"})
        EXPECT_TRUE(notes.contains(QString::fromUtf8(object))) << notes.toStdString();
}

TEST(DatabaseLock, ASecondProgramIsRefusedAndADeadOnesLockIsTakenOver) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("shop.data");
    DatabaseFile::Create(path);
    {
        // first holds the lock until the end of this block; while it is held, a second Lock throws
        // DbError with code InUse.
        const auto first = DatabaseFile::Lock(path);
        try {
            DatabaseFile::Lock(path);
            ADD_FAILURE() << "locked twice";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().contains(QStringLiteral("正在被另一个程序使用")))
                << e.Text().toStdString();
            EXPECT_EQ(e.Code(), DbError::InUse);
        }
    }
    // A lock left behind by a process that no longer runs.
    {
        // Written in the line layout QLockFile uses (process id, application name, host name),
        // with this machine's host name, as a lock taken here would carry.
        QFile stale(path + QStringLiteral(".lock"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("4194301\nVendalo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // Lock must take over the stale file instead of refusing; its result is discarded at once.
    EXPECT_NO_THROW(DatabaseFile::Lock(path));
}

TEST(DatabaseFolder, NewFoldersAndTheFileAreTheOwnersOnly) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("Shop/Data/shop.data");
    // Create makes both missing folders; neither they nor the file may grant anything to group or
    // others, while the owner can write the file and enter the folders.
    DatabaseFile::Create(path);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFileInfo(path).permissions() & others);
    EXPECT_TRUE(QFileInfo(path).permissions() & QFile::WriteOwner);
    for (const QString& folder : {home.Path() + "Shop", home.Path() + "Shop/Data"}) {
        EXPECT_FALSE(QFileInfo(folder).permissions() & others) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).permissions() & QFile::ExeOwner) << folder.toStdString();
    }
}

using MovedDatabase = LedgerFixture;

TEST_F(MovedDatabase, PostingsAreRefusedInsteadOfLost) {
    // Skipped in server runs, where there is no file to move.
    SKIP_ON_SERVER();
    BuildShop();
    Stock(QStringLiteral("P0101"), {}, 5, 10, QDate(2026, 3, 1));
    // After one posting of 5, the file is renamed away.
    ASSERT_TRUE(QFile::rename(dbPath, dbPath + QStringLiteral(".moved")));
    try {
        Stock(QStringLiteral("P0101"), {}, 5, 10, QDate(2026, 3, 2));
        ADD_FAILURE() << "posted into a moved file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Code(), DbError::FileMoved);
        EXPECT_TRUE(e.Reason().contains(QStringLiteral("已被移动或删除")));
        // The refusal is told apart from a permission problem.
        EXPECT_FALSE(e.IsWriteDenied());
    }
    ASSERT_TRUE(QFile::rename(dbPath + QStringLiteral(".moved"), dbPath));
    // Back in place, the count is still 5: the refused posting was not applied.
    EXPECT_EQ(Dao().GetPdtCount(QStringLiteral("P0101"), {}).Count, 5);
}

// Every kind of write, in a transaction or on its own, refuses once the
// database's folder is gone instead of reporting success and vanishing.
struct WriteKind {
    std::string name;
    std::function<void()> write;
};

void PrintTo(const WriteKind& w, std::ostream* os) {
    *os << w.name;
}

class WriteIntoRemovedFolder : public ::testing::WithParamInterface<WriteKind>, public DbTest {};

TEST_P(WriteIntoRemovedFolder, IsRefused) {
    SKIP_ON_SERVER();
    const QString folder = QFileInfo(dbPath).absolutePath();
    // The whole folder holding the file is removed, not just the file, before one write of the
    // case's kind.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_FALSE(QFileInfo::exists(folder));
    try {
        GetParam().write();
        ADD_FAILURE() << "wrote into a removed file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Code(), DbError::FileMoved) << e.Text().toStdString();
        EXPECT_TRUE(e.Reason().contains(QStringLiteral("已被移动或删除")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Guard, WriteIntoRemovedFolder,
    ::testing::Values(
        WriteKind{"AddClient",
                  [] {
                      ClientInfo client;
                      client.ClientName = QStringLiteral("张三");
                      ClientDao().AddClient(client);
                  }},
        WriteKind{"AddSupplier",
                  [] {
                      SupplierInfo supplier;
                      supplier.SupplierName = QStringLiteral("华联百货");
                      SupplierDao().AddSupplier(supplier);
                  }},
        WriteKind{"AddEmployee",
                  [] {
                      EmployeeInfo employee;
                      employee.EmployeeName = QStringLiteral("王五");
                      EmployeeDao().InsertEmployee(employee);
                  }},
        WriteKind{"ChangePassword", [] { SysDao().SetLoginPassword(1, QStringLiteral("新密码")); }},
        WriteKind{"AddGroup",
                  [] { SysDao().InsertAuthGroup(QStringLiteral("店员"), QStringLiteral("1,2")); }},
        WriteKind{"AddStyle",
                  [] { PdtStyleDao().InsertStyle(QStringLiteral("S9"), QStringLiteral("颜色")); }},
        WriteKind{"WorkDays", [] { SysDao().SetWorkDays(2026, 3, 22); }},
        WriteKind{"DeleteClient", [] { ClientDao().DeleteClient(1); }},
        WriteKind{"RawStatement",
                  [] {
                      // A statement run directly through BaseDao with a bound value is refused the
                      // same way as the DAO methods.
                      BaseDao().ExecSql(QStringLiteral("update SysSetting set SettingValue = ?"),
                                        {QStringLiteral("1")});
                  }}),
    [](const auto& testInfo) { return testInfo.param.name; });

using BoundText = DbTest;

TEST_F(BoundText, ALoneSurrogateIsReplacedWithoutEatingTheNextCharacter) {
    // The text holds a lone high surrogate before 三, a valid pair, and a lone low surrogate at the
    // end. Each lone half becomes U+FFFD, the 三 after the first one survives, and the pair is kept
    // as it is.
    const QString name = QStringLiteral("张") + QChar(0xD800) + QStringLiteral("三") +
                         QChar(0xD83D) + QChar(0xDE00) + QChar(0xDC00);
    BaseDao().InsertRecord(QStringLiteral("ClientInfo"), {QStringLiteral("ClientName")}, {name});
    EXPECT_EQ(Value(QStringLiteral("select ClientName from ClientInfo")).toString(),
              QStringLiteral("张\uFFFD三") + QChar(0xD83D) + QChar(0xDE00) + QChar(0xFFFD));
}

TEST(DbErrorReason, APermissionProblemIsToldApartFromOtherCauses) {
    // The third argument is a SQLite result code. 8 | 256 = 264 keeps 8 in its low byte and counts
    // as a write denial like 8 itself, while 13 does not and gets its own reason text.
    EXPECT_TRUE(DbError("x", {}, 8).IsWriteDenied());       // SQLITE_READONLY
    EXPECT_TRUE(DbError("x", {}, 8 | 256).IsWriteDenied()); // an extended code
    EXPECT_FALSE(DbError("x", {}, 13).IsWriteDenied());     // SQLITE_FULL
    EXPECT_EQ(DbError("x", {}, 13).Reason(), QStringLiteral("磁盘空间已满，信息未能保存！"));
    // An error made from a message alone gives that message back as its reason.
    EXPECT_EQ(DbError(QStringLiteral("销售数量必须大于0！")).Reason(),
              QStringLiteral("销售数量必须大于0！"));
}

} // namespace
