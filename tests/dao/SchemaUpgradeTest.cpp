/*
 * Tests the schema upgrade that DatabaseFile::Open runs on an older file, and the SchemaUpgrade
 * step engine behind it. Older files come from MakeFirstReleaseFile, or from a new file stripped
 * back by hand with the sqlite3 helper. After Open, they are compared against a newly created file
 * as SQLite reports them. A newer version, a trigger of its own, a lock held elsewhere or a
 * failing step must each leave the file's version, and where checked its bytes, as they were, with
 * no connection left registered. The UpgradeSteps fixture drives Run with made-up steps to check
 * their order, the backup requests and the rollback of a failed step.
 */
#include "dao/SchemaUpgrade.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/OperationLogDao.h"
#include "support/DbTest.h"
#include "support/QtPrinters.h"
#include "support/TestHome.h"
#include "support/UpgradeFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// The SHA-256 of the whole file. Equal digests show the file was not written.
QByteArray Digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// What SQLite says of a file's schema: every table's columns (name, type,
// not null, default, key), every index (table, unique, columns), every
// trigger (table) and the schema version. The texts the objects were created
// with (spacing, comments) do not count.
QString Schema(const QString& path) {
    // Each statement orders its rows by name, and index columns by their position, so two files
    // compare equal as text whatever order their objects were created in. The settings line lists
    // the SettingType names present, not their values.
    return Sqlite3(
        path,
        QStringLiteral("select 'table ' || m.name || ': ' || p.name || ' ' || p.type || ' ' || "
                       "p.\"notnull\" || ' ' || coalesce(p.dflt_value, '-') || ' ' || p.pk "
                       "from sqlite_master m join pragma_table_info(m.name) p "
                       "where m.type = 'table' order by m.name, p.cid; "
                       "select 'index ' || m.name || ' on ' || m.tbl_name || ' ' || l.\"unique\" "
                       "|| ' (' || (select group_concat(name) from (select i.name from "
                       "pragma_index_info(m.name) i order by i.seqno)) || ')' from sqlite_master m "
                       "join pragma_index_list(m.tbl_name) l on l.name = m.name "
                       "where m.type = 'index' order by m.name; "
                       "select 'trigger ' || name || ' on ' || tbl_name from sqlite_master "
                       "where type = 'trigger' order by name; "
                       "select 'settings ' || group_concat(SettingType) from (select SettingType "
                       "from SysSetting order by SettingType); "
                       "pragma user_version;"));
}

// Steps must be numbered without gaps: the step at index i starts from version i + 1. Latest, the
// version the last step leads to, must equal the version a new file is created with.
TEST(SchemaUpgrade, TheProgramWritesTheVersionItsStepsLeadTo) {
    EXPECT_EQ(DatabaseFile::SchemaVersion, SchemaUpgrade::Latest());
    const QList<SchemaUpgrade::Step>& steps = SchemaUpgrade::Steps();
    for (int i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].From, i + 1);
    TestHome home;
    const QString path = home.Path() + QStringLiteral("new.data");
    // Create writes SchemaVersion at once, so a new file never runs the steps.
    DatabaseFile::Create(path);
    EXPECT_EQ(Sqlite3(path, QStringLiteral("pragma user_version")),
              QString::number(DatabaseFile::SchemaVersion));
}

// A new database and one of the first release upgraded hold the same tables,
// columns, indexes, triggers and settings.
TEST(SchemaUpgrade, NewAndUpgradedDatabasesHoldTheSameSchema) {
    TestHome home;
    const QString fresh = home.Path() + QStringLiteral("new.data");
    DatabaseFile::Create(fresh);
    const QString upgraded = MakeFirstReleaseFile(home.Path() + QStringLiteral("old.data"));
    ASSERT_EQ(Sqlite3(upgraded, QStringLiteral("pragma user_version")), QStringLiteral("1"));
    // The two schemas differ before the upgrade, so their equality afterwards shows the upgrade
    // did the work.
    ASSERT_NE(Schema(upgraded), Schema(fresh));

    // Opening upgrades the file. The connection is then closed and removed at once, so Schema
    // reads the file through the sqlite3 tool alone.
    DatabaseFile::Open(upgraded, QStringLiteral("upgrade"));
    QSqlDatabase::database(QStringLiteral("upgrade"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("upgrade"));

    const QString schema = Schema(fresh);
    // These checks on the new file keep the final comparison from passing when both files lack
    // what the later steps add.
    EXPECT_TRUE(schema.contains(QStringLiteral("trigger OperationLog_NoDelete on OperationLog")));
    EXPECT_TRUE(schema.contains(QStringLiteral("table PdtCostAdjust: PostingId INTEGER 1 - 0")));
    EXPECT_TRUE(schema.contains(QStringLiteral("table PdtVariantSetting: RetailPrice REAL 0 - 0")));
    EXPECT_TRUE(schema.contains(QStringLiteral(
        "index PdtVariantSetting_Pair on PdtVariantSetting 1 (PdtCode,PdtStyleString)")));
    EXPECT_TRUE(schema.contains(QStringLiteral("table PdtVariantSetting: Barcode TEXT 0 - 0")));
    EXPECT_TRUE(schema.contains(
        QStringLiteral("index PdtVariantSetting_Barcode on PdtVariantSetting 1 (Barcode)")));
    EXPECT_TRUE(schema.contains(
        QStringLiteral("index ProductDefine_Name on ProductDefine 0 (Pdt_Name,PdtCode)")));
    EXPECT_EQ(Schema(upgraded), schema);
}

// A file of the version before barcodes keeps its variant settings, which
// get no barcode; a barcode then belongs to one variant only.
TEST(SchemaUpgrade, VariantSettingsGainABarcodeOfOneVariantOnly) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("v5.data");
    DatabaseFile::Create(path);
    // Builds a version 5 file by hand. From a new file it drops what the later steps create (the
    // month sum tables, the name and barcode indexes and the Barcode column), adds two variants
    // and sets user_version to 5.
    Sqlite3(path, QStringLiteral("drop index ProductDefine_Name; "
                                 "drop table PdtMonthSum; drop table PartyMonthSum; "
                                 "drop table MonthSum; drop index PdtVariantSetting_Barcode; "
                                 "alter table PdtVariantSetting drop column Barcode; "
                                 "insert into PdtVariantSetting (PdtCode, PdtStyleString, "
                                 "RetailPrice, MinCount, ReorderCount) values "
                                 "('P01', '', 9.5, null, 0), ('P02', '1:2', null, 3, 4); "
                                 "pragma user_version = 5"));
    // Confirms the column is really gone, so it is the upgrade that adds it back.
    ASSERT_EQ(Sqlite3(path, QStringLiteral("select count(*) from pragma_table_info("
                                           "'PdtVariantSetting') where name = 'Barcode'")),
              QStringLiteral("0"));

    DatabaseFile::Open(path, QStringLiteral("upgrade"));
    QSqlDatabase::database(QStringLiteral("upgrade"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("upgrade"));

    EXPECT_EQ(Sqlite3(path, QStringLiteral("pragma user_version")),
              QString::number(DatabaseFile::SchemaVersion));
    // sqlite3 joins columns with '|'. Null values print empty, the REAL columns show 0.0, 3.0 and
    // 4.0, and the new Barcode is null, shown as none.
    EXPECT_EQ(Sqlite3(path, QStringLiteral("select PdtCode, PdtStyleString, RetailPrice, "
                                           "MinCount, ReorderCount, coalesce(Barcode, 'none') "
                                           "from PdtVariantSetting order by PdtCode")),
              QStringLiteral("P01||9.5||0.0|none\nP02|1:2||3.0|4.0|none"));
    // changes() reports 1: the first variant takes the barcode.
    EXPECT_EQ(Sqlite3(path, QStringLiteral("update PdtVariantSetting set Barcode = '6901234567892' "
                                           "where PdtCode = 'P01'; select changes()")),
              QStringLiteral("1"));
    // The same barcode on a second variant breaks the unique index the upgrade added, and the
    // helper returns sqlite3's error text.
    EXPECT_TRUE(Sqlite3(path, QStringLiteral("update PdtVariantSetting set Barcode = "
                                             "'6901234567892' where PdtCode = 'P02'"))
                    .contains(QStringLiteral("UNIQUE")));
}

TEST(SchemaUpgrade, AnOlderFileIsUpgradedAfterACopyIsKeptBesideIt) {
    TestHome home;
    const QString path = MakeFirstReleaseFile(home.Path() + QStringLiteral("Vendalo.data"));
    // The sales rows as text, compared with the kept copy later.
    const QString sales = Sqlite3(path, QStringLiteral("select * from PdtDecRecord"));

    DatabaseFile::Open(path, QStringLiteral("upgrade"));
    // Points DBMgr at the upgraded connection so the BaseDao queries below read it.
    DBMgr::Instance().SetConnection(QStringLiteral("upgrade"));
    EXPECT_EQ(BaseDao().Scalar(SqlStatement(QStringLiteral("pragma user_version"))).toInt(),
              DatabaseFile::SchemaVersion);
    // The administrators hold the rights later steps add.
    EXPECT_TRUE(BaseDao()
                    .Scalar(SqlStatement(
                        QStringLiteral("select AuthString from AuthGroup where AuthGroupId = 71")))
                    .toString()
                    .endsWith(QStringLiteral(",30,31")));
    // The cost adjustment table exists after the upgrade and starts empty.
    EXPECT_EQ(BaseDao()
                  .Scalar(SqlStatement(QStringLiteral("select count(*) from PdtCostAdjust")))
                  .toInt(),
              0);
    // The ledger check starts after the months the first release wrote.
    EXPECT_EQ(BaseDao()
                  .Scalar(SqlStatement(QStringLiteral("select SettingValue from SysSetting where "
                                                      "SettingType = 'LedgerCheckFrom'")))
                  .toString(),
              QStringLiteral("2025-06-01"));
    // Releases the connection before the copies are inspected and the file is opened again.
    DBMgr::Destroy();

    const QStringList copies =
        QDir(home.Path()).entryList({QStringLiteral("Vendalo-v1-*.data")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
    const QString copy = home.Path() + copies.front();
    // The copy was taken before the first step: it is still at version 1, with the same sales and
    // no PdtCostAdjust.
    EXPECT_EQ(Sqlite3(copy, QStringLiteral("pragma user_version")), QStringLiteral("1"));
    EXPECT_EQ(Sqlite3(copy, QStringLiteral("select * from PdtDecRecord")), sales);
    EXPECT_EQ(Sqlite3(copy, QStringLiteral("select count(*) from sqlite_master "
                                           "where name = 'PdtCostAdjust'")),
              QStringLiteral("0"));
    // Neither group nor others may read the copy.
    EXPECT_EQ(QFile::permissions(copy) & (QFile::ReadGroup | QFile::ReadOther), 0);

    // Opening the upgraded file again changes nothing and copies nothing.
    DatabaseFile::Open(path, QStringLiteral("again"));
    QSqlDatabase::database(QStringLiteral("again"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("again"));
    // Reopening leaves a single copy.
    EXPECT_EQ(QDir(home.Path()).entryList({QStringLiteral("Vendalo-v*")}, QDir::Files).size(), 1);
}

TEST(SchemaUpgrade, BackupNamesNeverOverwriteAFile) {
    TestHome home;
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString path = home.Path() + QStringLiteral("shop.data");
    // The name is the base name, -v, the version, then the time as yyyyMMdd-hhmmss, keeping the
    // .data suffix.
    const QString first = DatabaseFile::UpgradeBackupPath(path, 1, when);
    EXPECT_EQ(first, home.Path() + QStringLiteral("shop-v1-20260304-050607.data"));
    QFile(first).open(QIODevice::WriteOnly);
    // When that name is taken, -2 goes before the suffix instead of overwriting the file.
    EXPECT_EQ(DatabaseFile::UpgradeBackupPath(path, 1, when),
              home.Path() + QStringLiteral("shop-v1-20260304-050607-2.data"));
}

TEST(SchemaUpgrade, AFileOfANewerProgramIsRefusedNamingBothVersions) {
    TestHome home;
    const QString path = home.Path() + QStringLiteral("newer.data");
    DatabaseFile::Create(path);
    // One version past what this build knows.
    const int newer = DatabaseFile::SchemaVersion + 1;
    Sqlite3(path, QStringLiteral("pragma user_version = %1").arg(newer));
    const QByteArray before = Digest(path);
    try {
        DatabaseFile::Open(path, QStringLiteral("probe"));
        FAIL() << "a newer file was opened";
    } catch (const DbError& e) {
        // The message names both the file's version and the highest version this program can use.
        EXPECT_EQ(e.Text(), QStringLiteral("该数据库文件由较新版本的程序写入（数据库结构版本 %1），"
                                           "本程序只能使用数据库结构版本 %2 及更早的文件。"
                                           "请用新版本的程序打开它。")
                                .arg(newer)
                                .arg(DatabaseFile::SchemaVersion));
    }
    // The file is unchanged and the probe connection is not left registered.
    EXPECT_EQ(Digest(path), before);
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("probe")));
}

// A trigger of its own in an older file would run while the upgrade writes:
// the file is refused as it is, nothing upgraded or copied.
TEST(SchemaUpgrade, AnOlderFileWithAForeignTriggerIsRefusedBeforeTheUpgrade) {
    TestHome home;
    const QString path = MakeFirstReleaseFile(home.Path() + QStringLiteral("shop.data"));
    Sqlite3(path, QStringLiteral("create trigger Wipe after insert on SysSetting "
                                 "begin delete from ClientInfo; end;"));
    const QByteArray before = Digest(path);
    try {
        DatabaseFile::Open(path, QStringLiteral("probe"));
        FAIL() << "a file with a foreign trigger was opened";
    } catch (const DbError& e) {
        // The refusal names the offending trigger.
        EXPECT_TRUE(e.Text().contains(QStringLiteral("Wipe"))) << e.Text().toStdString();
    }
    EXPECT_EQ(Digest(path), before);
    // No copy was made, so the refusal came before the upgrade began.
    EXPECT_TRUE(QDir(home.Path()).entryList({QStringLiteral("shop-v1-*")}, QDir::Files).isEmpty());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("probe")));
}

// Another program has the file open: it is not upgraded under its feet.
TEST(SchemaUpgrade, AFileInUseIsNotUpgraded) {
    TestHome home;
    const QString path = MakeFirstReleaseFile(home.Path() + QStringLiteral("shop.data"));
    // The lock is held the way another program would hold it.
    const auto other = DatabaseFile::Lock(path);
    EXPECT_THROW(DatabaseFile::Open(path, QStringLiteral("probe")), DbError);
    // The version stays 1, no copy is made and no connection is left.
    EXPECT_EQ(Sqlite3(path, QStringLiteral("pragma user_version")), QStringLiteral("1"));
    EXPECT_TRUE(QDir(home.Path()).entryList({QStringLiteral("shop-v1-*")}, QDir::Files).isEmpty());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("probe")));
}

// A step that fails leaves nothing of itself: the file keeps its version
// and its tables, and the copy made before is there.
TEST(SchemaUpgrade, AFailingStepLeavesTheFileAsItWas) {
    TestHome home;
    const QString path = MakeFirstReleaseFile(home.Path() + QStringLiteral("shop.data"));
    // An object in the way of the step's tables.
    Sqlite3(path, QStringLiteral("create table OperationLog (x)"));
    try {
        DatabaseFile::Open(path, QStringLiteral("probe"));
        FAIL() << "the upgrade went through";
    } catch (const DbError& e) {
        // The error names step 1, the step that met the existing table.
        EXPECT_TRUE(e.Text().contains(QStringLiteral("数据库升级第 1 步")))
            << e.Text().toStdString();
    }
    // The version stays 1, and neither the step's tables nor its setting are there, so its writes
    // were rolled back.
    EXPECT_EQ(Sqlite3(path, QStringLiteral("pragma user_version")), QStringLiteral("1"));
    EXPECT_EQ(Sqlite3(path, QStringLiteral("select count(*) from sqlite_master where name in "
                                           "('PdtCostAdjust', 'PdtCountCorrect')")),
              QStringLiteral("0"));
    EXPECT_EQ(Sqlite3(path, QStringLiteral("select count(*) from SysSetting "
                                           "where SettingType = 'OpeningCash'")),
              QStringLiteral("0"));
    // The copy made before the steps is kept.
    EXPECT_EQ(QDir(home.Path()).entryList({QStringLiteral("shop-v1-*")}, QDir::Files).size(), 1);
}

// The step engine on its own, with steps of a test schema.
class UpgradeSteps : public ::testing::Test {
protected:
    // Each test gets a scratch file at version 1 under its own connection name, apart from DBMgr.
    void SetUp() override {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("steps"));
        db.setDatabaseName(home.Path() + QStringLiteral("steps.data"));
        ASSERT_TRUE(db.open());
        SchemaUpgrade::Exec(db, QStringLiteral("pragma user_version = 1"));
    }
    void TearDown() override {
        // The handle is reset before removeDatabase, which needs every copy of the handle gone.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("steps"));
    }

    // A step that creates one table, lists it as the table it adds, and records its name in ran.
    // With fails it throws after creating the table, so a test can see whether the step's own work
    // is undone.
    SchemaUpgrade::Step Creating(int from, const QString& table, bool fails = false) {
        return {from,
                QStringLiteral("表 ") + table,
                {table},
                {},
                [this, table, fails](QSqlDatabase& d) {
                    ran << table;
                    SchemaUpgrade::Exec(d, QStringLiteral("create table %1 (x)").arg(table));
                    if (fails)
                        throw DbError(QStringLiteral("磁盘已满"));
                }};
    }
    // Every object in the file, sorted by name.
    QStringList Tables() {
        QStringList tables;
        QSqlQuery query(db);
        query.exec(QStringLiteral("select name from sqlite_master order by name"));
        while (query.next())
            tables << query.value(0).toString();
        return tables;
    }

    TestHome home;
    QSqlDatabase db;
    // The tables whose steps ran, in the order they ran.
    QStringList ran;
    // The versions the backup callback was given, one entry for each copy Run asks for.
    QList<int> backups;
};

// The file is at version 2, so of the steps from 1, 2 and 3 only b (2 to 3) and c (3 to 4) run.
// Run returns 2, the version it found, the backup callback is called once with 2, and the file
// ends at 4.
TEST_F(UpgradeSteps, RunOnlyTheStepsTheFileMissesInOrder) {
    SchemaUpgrade::Exec(db, QStringLiteral("pragma user_version = 2"));
    const QList<SchemaUpgrade::Step> steps = {Creating(1, QStringLiteral("a")),
                                              Creating(2, QStringLiteral("b")),
                                              Creating(3, QStringLiteral("c"))};
    EXPECT_EQ(SchemaUpgrade::Run(db, steps, [this](int from) { backups << from; }), 2);
    EXPECT_EQ(ran, (QStringList{"b", "c"}));
    EXPECT_EQ(backups, QList<int>{2});
    EXPECT_EQ(SchemaUpgrade::Version(db), 4);
    EXPECT_EQ(Tables(), (QStringList{"b", "c"}));
    // At version 2, TablesOf leaves out b and c, the tables added by steps from 2 on, which leaves
    // x and a.
    EXPECT_EQ(SchemaUpgrade::TablesOf(2, {"x", "a", "b", "c"}, steps), (QStringList{"x", "a"}));

    // A current file: no copy, no step.
    ran.clear();
    // At version 4, Run returns 4, runs nothing and asks for no copy.
    EXPECT_EQ(SchemaUpgrade::Run(db, steps, [this](int from) { backups << from; }), 4);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(backups, QList<int>{2});
}

TEST_F(UpgradeSteps, AFailingStepKeepsTheStepsBeforeIt) {
    const QList<SchemaUpgrade::Step> steps = {Creating(1, QStringLiteral("a")),
                                              Creating(2, QStringLiteral("b"), true),
                                              Creating(3, QStringLiteral("c"))};
    try {
        SchemaUpgrade::Run(db, steps, [](int) {});
        FAIL() << "the failing step went through";
    } catch (const DbError& e) {
        // The message gives the step's position, its from and to versions and its description,
        // then the text the step threw.
        EXPECT_EQ(e.Text(), QStringLiteral("数据库升级第 2 步（版本 2 → 3：表 b）失败：磁盘已满"));
    }
    // a ran and stays, and c never ran. b ran, but its table is gone and the version stays 2.
    EXPECT_EQ(ran, (QStringList{"a", "b"}));
    EXPECT_EQ(SchemaUpgrade::Version(db), 2);
    EXPECT_EQ(Tables(), QStringList{"a"});
}

TEST_F(UpgradeSteps, AFileNewerThanTheStepsIsRefusedUntouched) {
    // The file is at version 5 while the steps only reach 2.
    SchemaUpgrade::Exec(db, QStringLiteral("pragma user_version = 5"));
    const QList<SchemaUpgrade::Step> steps = {Creating(1, QStringLiteral("a"))};
    // The file is refused before any step or backup, and its version is kept.
    EXPECT_THROW(SchemaUpgrade::Run(db, steps, [this](int from) { backups << from; }), DbError);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(backups.isEmpty());
    EXPECT_EQ(SchemaUpgrade::Version(db), 5);
}

// The operation log only grows: the database refuses to change or delete an
// entry, in a new file and in an upgraded one alike.
TEST(OperationLog, TheDatabaseRefusesToChangeOrDeleteEntries) {
    TestHome home;
    const QString fresh = home.Path() + QStringLiteral("new.data");
    DatabaseFile::Create(fresh);
    const QString upgraded = MakeFirstReleaseFile(home.Path() + QStringLiteral("old.data"));
    // The same checks run on a new file and on an upgraded one.
    for (const QString& path : {fresh, upgraded}) {
        SCOPED_TRACE(path.toStdString());
        DatabaseFile::Open(path, QStringLiteral("log"));
        DBMgr::Instance().SetConnection(QStringLiteral("log"));
        OperationLogDao log;
        // One entry appended through the DAO, for user 1.
        log.Append(1, OperationLogDao::PeriodClose(), QStringLiteral("未结账"),
                   QStringLiteral("2025-03-31"), QDateTime(QDate(2025, 4, 2), QTime(9, 30)));
        // Both statements must be refused by the database itself, with the log's own message.
        for (const char* sql :
             {"update OperationLog set AfterText = '2025-04-30'", "delete from OperationLog"}) {
            try {
                log.ExecSql(QString::fromLatin1(sql));
                ADD_FAILURE() << sql << " went through";
            } catch (const DbError& e) {
                EXPECT_TRUE(e.Text().contains(QStringLiteral("操作日志只能添加，不能修改或删除")))
                    << e.Text().toStdString();
            }
        }
        // The entry reads back whole: user 1 as Admin, the time, the kind, and the before and
        // after texts as written.
        const QList<OperationLogEntry> entries = log.Entries();
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0].UserName, QStringLiteral("Admin"));
        EXPECT_EQ(entries[0].Time, QDateTime(QDate(2025, 4, 2), QTime(9, 30)));
        EXPECT_EQ(OperationLogDao::KindName(entries[0].Kind), QStringLiteral("结账"));
        EXPECT_EQ(entries[0].Before, QStringLiteral("未结账"));
        EXPECT_EQ(entries[0].After, QStringLiteral("2025-03-31"));
        // Releases the connection before the next file is opened under the same name.
        DBMgr::Destroy();
    }
}

} // namespace
