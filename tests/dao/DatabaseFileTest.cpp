#include "dao/DatabaseFile.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/LoginInfo.h"
#include "support/DbTest.h"
#include "support/TestHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <utility>

namespace {

// Runs the sqlite3 command-line tool on the file with one statement. On a 20-second timeout or a
// non-zero exit it returns a marker holding the tool's error text, so any comparison against the
// result fails and shows why.
QString Sqlite3(const QString& path, const QString& sql) {
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, sql});
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return QStringLiteral("<sqlite3 failed: %1>")
            .arg(QString::fromUtf8(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

using NewDatabase = DbTest;

TEST_F(NewDatabase, TheSqliteToolListsEveryTable) {
    SKIP_ON_SERVER();
    DBMgr::Destroy(); // the tool reads the file on its own
    // Tables SQLite keeps for itself are left out by their sqlite_ prefix.
    const QStringList listed =
        Sqlite3(dbPath, QStringLiteral("select name from sqlite_master where type='table' "
                                       "and name not like 'sqlite_%' order by name"))
            .split(QLatin1Char('\n'));
    // Both lists are sorted, so only the set of table names counts, not their order.
    QStringList expected = DatabaseFile::TableNames();
    expected.sort();
    QStringList sorted = listed;
    sorted.sort();
    EXPECT_EQ(sorted, expected);
    // The tool sees the fixed rows too: twelve months and the single Admin login.
    EXPECT_EQ(Sqlite3(dbPath, QStringLiteral("select count(*) from MonthInc")),
              QStringLiteral("12"));
    EXPECT_EQ(Sqlite3(dbPath, QStringLiteral("select LoginName from LoginUser")),
              QStringLiteral("Admin"));
}

// Runs on either backend, reading through the program's connection.
TEST_F(NewDatabase, HoldsTheFixedRows) {
    QSqlQuery months(DBMgr::Instance().GetConnection());
    ASSERT_TRUE(months.exec(QStringLiteral("select Id from MonthInc order by Id")));
    QStringList ids;
    while (months.next())
        ids << months.value(0).toString();
    // The months are exactly 1 to 12, in order and without gaps.
    EXPECT_EQ(ids.join(u','), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12"));

    const char* settings[] = {
        "PdtRootDir",      "PdtCreateFlg",   "PdtRootDirType", "SalaryAddType", "SalaryAddRate",
        "SalaryAddAmount", "WorkTime",       "OffWorkTime",    "MailAddr",      "MailUserName",
        "MailPass",        "SendServerAddr", "SendServerPort", "OpeningCash",   "OpeningCashDate",
        "ClosedThrough",   "LedgerCheckFrom"};
    // The count equals the 17 keys listed, and each key appears once, so no setting is missing,
    // extra or doubled.
    EXPECT_EQ(Count(QStringLiteral("SysSetting")), std::size(settings));
    for (const char* key : settings)
        EXPECT_EQ(Value(QStringLiteral("select count(*) from SysSetting where SettingType='%1'")
                            .arg(QLatin1String(key)))
                      .toInt(),
                  1)
            << key;
    EXPECT_EQ(Value(QStringLiteral(
                  "select SettingValue from SysSetting where SettingType='OffWorkTime'")),
              QStringLiteral("18:00:00"));

    // Code ids that statements name, each in its list.
    const QList<QPair<int, QString>> named = {
        {10, QStringLiteral("PayType")},       {39, QStringLiteral("PayType")},
        {40, QStringLiteral("PayType")},       {42, QStringLiteral("IncomeType")},
        {43, QStringLiteral("IncomeType")},    {25, QStringLiteral("SalaryAddType")},
        {26, QStringLiteral("SalaryAddType")}, {27, QStringLiteral("SalaryAddType")},
        {28, QStringLiteral("WorkState")},     {29, QStringLiteral("WorkState")},
        {30, QStringLiteral("WorkState")},     {34, QStringLiteral("WorkState")},
        {35, QStringLiteral("WorkState")},     {36, QStringLiteral("WorkState")},
        {37, QStringLiteral("WorkState")},     {38, QStringLiteral("WorkState")},
    };
    // Each id the statements rely on must sit in the named list, according to its Codes row's Code
    // column.
    for (const auto& [id, list] : named)
        EXPECT_EQ(Value(QStringLiteral("select Code from Codes where Id=%1").arg(id)).toString(),
                  list)
            << id;
    EXPECT_EQ(Value(QStringLiteral("select ShortName from Codes where Id=25")),
              QStringLiteral("ByPdtCount"));
    EXPECT_EQ(Value(QStringLiteral("select ShortName from Codes where Id=26")),
              QStringLiteral("BySellAmount"));
    // There is one AuthType code per permission flag that LoginInfo defines.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from Codes where Code='AuthType'")).toInt(),
              LoginInfo::FlagCount);
    // Each of these lists offers at least three choices.
    for (const char* list : {"ComeFrom", "ClientLevel", "SupplierLevel", "EmployeeType"})
        EXPECT_GE(Value(QStringLiteral("select count(*) from Codes where Code='%1'")
                            .arg(QLatin1String(list)))
                      .toInt(),
                  3)
            << list;

    // The administrator: group 1 with every permission, never offered to staff.
    EXPECT_EQ(Value(QStringLiteral("select AuthGroupId from AuthGroup where Id=1")).toInt(), 71);
    // Group 1's AuthString is a comma-separated list with one entry per flag.
    EXPECT_EQ(Value(QStringLiteral("select AuthString from AuthGroup where Id=1"))
                  .toString()
                  .split(',')
                  .size(),
              LoginInfo::FlagCount);
    // At least one group besides group 1, with a different AuthGroupId, must exist to be given to
    // staff.
    EXPECT_GE(
        Value(QStringLiteral("select count(*) from AuthGroup where Id <> 1 and AuthGroupId <> 71"))
            .toInt(),
        1);
    // Follows Admin's login to its SysUser row through UserId, and on to AdminUser through
    // UserIdInGroup; that user must belong to group 1.
    EXPECT_EQ(Value(QStringLiteral(
                        "select b.AuthGroupId from LoginUser a join SysUser b on a.UserId = b.Id "
                        "join AdminUser c on b.UserIdInGroup = c.Id where a.LoginName = 'Admin'"))
                  .toInt(),
              1);
    // Admin's stored password compares equal to an empty QString.
    EXPECT_EQ(Value(QStringLiteral("select LoginPass from LoginUser where LoginName='Admin'")),
              QString());
}

// Takes the SHA-256 of the whole file, used to show that a refused file is unchanged byte for
// byte; a file that cannot be opened hashes as empty.
QByteArray Digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Files that are not a Vendalo database are refused and left exactly as they were.
TEST(OpenDatabase, RefusesForeignFilesWithoutTouchingThem) {
    TestHome home;
    const QString text = home.Path() + QStringLiteral("notes.data");
    {
        QFile f(text);
        f.open(QIODevice::WriteOnly);
        f.write("just some text, not a database\n");
    }
    const QString foreign = home.Path() + QStringLiteral("other.sqlite");
    Sqlite3(foreign, QStringLiteral("create table t(x); insert into t values(1);"));
    const QString wrongVersion = home.Path() + QStringLiteral("old.data");
    // A correctly created file that differs from a good one only by its user_version, which is set
    // through the tool.
    DatabaseFile::Create(wrongVersion);
    Sqlite3(wrongVersion, QStringLiteral("pragma user_version = 99;"));

    for (const QString& path : {text, foreign, wrongVersion}) {
        // The hash is compared before and after each refused Open. No -wal file beside it means no
        // log was started, and the probe connection name must be gone again after the failure.
        const QByteArray before = Digest(path);
        EXPECT_THROW(DatabaseFile::Open(path, QStringLiteral("probe")), DbError)
            << path.toStdString();
        EXPECT_EQ(Digest(path), before);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
        EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("probe")));
    }
    const QString missing = home.Path() + QStringLiteral("missing.data");
    // A missing path is refused and is not created as a side effect.
    EXPECT_THROW(DatabaseFile::Open(missing, QStringLiteral("probe")), DbError);
    EXPECT_FALSE(QFile::exists(missing));
}

// Pages read (a listing over years, the backup of the whole file) pass
// through a page cache of bounded size, never a map of the file that would
// stay resident in the program.
TEST(OpenDatabase, ReadsThroughABoundedPageCacheWithoutAMemoryMap) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("shop.data");
    DatabaseFile::Create(path);
    {
        QSqlDatabase db = DatabaseFile::Open(path, QStringLiteral("probe"));
        QSqlQuery query(db);
        // An mmap_size of 0 means SQLite maps nothing; a negative cache_size is a limit in KiB, so
        // -65536 caps the page cache at 64 MiB.
        for (const auto& [pragma, value] : {std::pair{"mmap_size", 0}, {"cache_size", -65536}}) {
            ASSERT_TRUE(query.exec(QStringLiteral("pragma %1").arg(QLatin1String(pragma))));
            ASSERT_TRUE(query.next());
            EXPECT_EQ(query.value(0).toInt(), value) << pragma;
        }
        // The query is finished and the database closed before db leaves scope at the end of the
        // block.
        query.finish();
        db.close();
    }
    // removeDatabase runs after the block, so no QSqlDatabase copy of the connection is still
    // alive.
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
}

// Create throws DbError on an existing path, and the file still holds exactly its earlier bytes.
TEST(CreateDatabase, RefusesAnExistingFile) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("x.data");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("keep me");
    }
    EXPECT_THROW(DatabaseFile::Create(path), DbError);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
}

} // namespace
