/*
 * Tests the command line "check" in text and --json output against the fixture's database. A sound
 * database exits 0, problems found exit 1 and an unusable or missing database exits 3. Five named
 * checks each report ok, problems or skipped, with a list of problems that each carry a kind and a
 * text. Parameterised suites alter ledger rows or damage the file, and every test also asserts
 * that checking leaves the tables or the file bytes unchanged.
 */
#include "CliFixture.h"

#include "dao/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Turns a UTF-8 literal into a QString for the Chinese texts.
QString T(const char* text) {
    return QString::fromUtf8(text);
}

// name → status of every check in the document.
QMap<QString, QString> Statuses(const QJsonObject& document) {
    QMap<QString, QString> statuses;
    for (const QJsonValue& check : document.value("checks").toArray())
        statuses.insert(check.toObject().value("name").toString(),
                        check.toObject().value("status").toString());
    return statuses;
}

// Returns the problems of the first check with that name, or an empty array if there is none.
QJsonArray Problems(const QJsonObject& document, const QString& name) {
    for (const QJsonValue& check : document.value("checks").toArray())
        if (check.toObject().value("name").toString() == name)
            return check.toObject().value("problems").toArray();
    return {};
}

class CliCheck : public CliFixture {};

TEST_F(CliCheck, ASoundShopPassesEveryCheck) {
    const CliRun run = RunCli({"check", "--json"});
    ASSERT_EQ(run.Code, 0) << run.Out.toStdString() << run.Err.toStdString();
    const QJsonObject document = run.Json();
    // The report names the database by its canonical path, so the comparison resolves links the
    // same way.
    EXPECT_EQ(document.value("database").toString(), QFileInfo(dbPath).canonicalFilePath());
    EXPECT_TRUE(document.value("ok").toBool());
    EXPECT_EQ(document.value("problems").toInt(-1), 0);
    const QMap<QString, QString> expected = {{"schema", "ok"},
                                             {"integrity", "ok"},
                                             {"ledger", "ok"},
                                             {"books", "ok"},
                                             {"summaries", "ok"}};
    EXPECT_EQ(Statuses(document), expected);
    for (const QJsonValue& check : document.value("checks").toArray())
        EXPECT_FALSE(check.toObject().value("title").toString().isEmpty());

    const CliRun text = RunCli({"check"});
    EXPECT_EQ(text.Code, 0);
    EXPECT_TRUE(text.Out.contains(T("检查通过"))) << text.Out.toStdString();
}

// Reading is allowed while the desktop program works on the database.
TEST_F(CliCheck, RunsWhileTheProgramHoldsTheDatabase) {
    // A lock taken as the desktop program takes it does not stop a check.
    const auto lock = HoldLikeTheProgram();
    EXPECT_EQ(RunCli({"check"}).Code, 0);
}

// One row of SQL that breaks the books, with the status each check must then report.
struct Tampering {
    std::string name;
    QString sql;
    QString ledger;    // status of the ledger check
    QString books;     // status of the books identity
    QString summaries; // status of the month summaries
    QStringList kinds; // of every problem found, ledger first
};

void PrintTo(const Tampering& t, std::ostream* os) {
    *os << t.name;
}

class CliTamperedLedger : public CliFixture, public ::testing::WithParamInterface<Tampering> {};

// After the SQL, a snapshot of every table is taken so the end can show the check changed nothing.
// Problem kinds are gathered in the order ledger, books, summaries, and the top-level count must
// equal their number.
TEST_P(CliTamperedLedger, IsFoundWithCodeOne) {
    Exec(GetParam().sql);
    const QStringList before = DumpTables();
    const CliRun run = RunCli({"check", "--json"});
    EXPECT_EQ(run.Code, 1) << run.Out.toStdString();
    const QJsonObject document = run.Json();
    EXPECT_FALSE(document.value("ok").toBool(true));
    const QMap<QString, QString> expected = {{"schema", "ok"},
                                             {"integrity", "ok"},
                                             {"ledger", GetParam().ledger},
                                             {"books", GetParam().books},
                                             {"summaries", GetParam().summaries}};
    EXPECT_EQ(Statuses(document), expected);
    QStringList kinds;
    for (const QString& check :
         {QStringLiteral("ledger"), QStringLiteral("books"), QStringLiteral("summaries")})
        for (const QJsonValue& problem : Problems(document, check)) {
            kinds << problem.toObject().value("kind").toString();
            EXPECT_FALSE(problem.toObject().value("text").toString().isEmpty());
        }
    EXPECT_EQ(kinds, GetParam().kinds);
    EXPECT_EQ(document.value("problems").toInt(), kinds.size());
    EXPECT_EQ(DumpTables(), before); // a check reads only

    const CliRun text = RunCli({"check"});
    EXPECT_EQ(text.Code, 1);
    // For example, the Profit case finds one equity and four summary problems, so the text reports
    // 5.
    EXPECT_TRUE(text.Out.contains(T("发现 %1 个问题。").arg(kinds.size())))
        << text.Out.toStdString();
}

// Schema and integrity stay ok in every case, since the SQL keeps the file a valid database.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliTamperedLedger,
    ::testing::Values(
        Tampering{"Balance",
                  "update ShouldIncomeAmount set ShouldIncomeAmount = 1 where ClientId = 1",
                  "problems",
                  "ok",
                  "ok",
                  {"balance", "snapshot"}},
        Tampering{"Profit",
                  "update PdtDecRecord set PdtProfit = PdtProfit + 1",
                  "ok",
                  "problems",
                  "problems",
                  {"equity", "summary", "summary", "summary", "summary"}},
        Tampering{"CashMonth",
                  "update CashMonth set CashAmount = CashAmount + 5",
                  "problems",
                  "problems",
                  "ok",
                  {"cash", "equity"}}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Balances of 25 parties without a record: 50 differences. The text names
// the first 20 of the check and counts the rest; the JSON lists every one.
TEST_F(CliCheck, ALongListIsCutInTheTextOnly) {
    // The recursive select makes ClientId 100 to 124, which is 25 rows with a balance of 5 and
    // type 42, each of which the ledger check reports twice.
    Exec("with recursive n(i) as (select 100 union all select i + 1 from n where i < 124) "
         "insert into ShouldIncomeAmount (ClientId, SupplierId, ShouldIncomeAmount, "
         "ShouldIncomeType) select i, -1, 5, 42 from n");
    const CliRun json = RunCli({"check", "--json"});
    EXPECT_EQ(json.Code, 1);
    EXPECT_EQ(Problems(json.Json(), "ledger").size(), 50);
    const CliRun text = RunCli({"check"});
    EXPECT_EQ(text.Code, 1);
    // Only 20 client lines are printed, and the other 30 are counted in one line.
    EXPECT_EQ(text.Out.count(T("客户(编号 ")), 20) << text.Out.toStdString();
    EXPECT_TRUE(text.Out.contains(T("……另有 30 个问题"))) << text.Out.toStdString();
    EXPECT_TRUE(text.Out.contains(T("发现 50 个问题。"))) << text.Out.toStdString();
}

// A file the program would refuse to open is a finding of the check (code
// 1, the reason under "schema", the rest not run); a missing one is no
// database at all (code 3).
struct Damage {
    std::string name;
    void (*damage)(const QString& path);
    QString reason;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class CliDamagedFile : public CliFixture, public ::testing::WithParamInterface<Damage> {};

// The bytes read before the run are compared after it, so the check must not even rewrite the
// damaged file. Schema reports the reason as its single problem, and the remaining checks are
// skipped.
TEST_P(CliDamagedFile, IsFoundAndLeftAsItWas) {
    // The fixture's connection goes first, so the file alone holds the data.
    DBMgr::Destroy();
    GetParam().damage(dbPath);
    QFile file(dbPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    const CliRun run = RunCli({"check", "--json"});
    EXPECT_EQ(run.Code, 1) << run.Out.toStdString() << run.Err.toStdString();
    const QJsonObject document = run.Json();
    const QMap<QString, QString> expected = {{"schema", "problems"},
                                             {"integrity", "skipped"},
                                             {"ledger", "skipped"},
                                             {"books", "skipped"},
                                             {"summaries", "skipped"}};
    EXPECT_EQ(Statuses(document), expected);
    const QJsonArray problems = Problems(document, "schema");
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.at(0).toObject().value("text").toString().contains(GetParam().reason))
        << problems.at(0).toObject().value("text").toString().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// Overwrites the whole file with one line of comma-separated text.
void NotADatabase(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Vendalo,not,a,database\n");
}

// The file must span more than six 4096-byte pages. Writing size minus two pages from offset 4096
// leaves the first and last pages as they were; a 10-page file loses 8 pages.
void PagesOverwritten(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 page = 4096;
    ASSERT_GT(file.size(), 6 * page);
    // Every page but the first (the table list) and the last.
    file.seek(page);
    file.write(QByteArray(file.size() - 2 * page, '\x5a'));
}

// The scope ends the connection's handle before removeDatabase, which expects no copy of the
// connection to remain.
void ColumnDropped(const QString& path) {
    const QString name = QStringLiteral("drop");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("alter table ClientInfo drop column MSN")));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliDamagedFile,
    ::testing::Values(Damage{"NotADatabase", &NotADatabase, T("不是本系统可用的数据库文件")},
                      Damage{"PagesOverwritten", &PagesOverwritten, T("损坏")},
                      Damage{"ColumnDropped", &ColumnDropped, T("ClientInfo 缺少列 MSN")}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Every other command needs a database it can use: a damaged one is refused
// with code 3, and nothing is written (no backup, no export file).
TEST_F(CliCheck, ADamagedDatabaseIsRefusedByTheOtherCommands) {
    DBMgr::Destroy();
    PagesOverwritten(dbPath);
    const QString csv = Csv({{T("客户名称")}, {T("王五")}});
    const QString out = home.Path() + "stock.csv";
    const QList<QStringList> commands = {{"backup"},
                                         {"export", "stock", "-o", out},
                                         {"import", "clients", csv},
                                         {"import", "clients", csv, "--dry-run"}};
    for (const QStringList& command : commands) {
        const CliRun run = RunCli(command);
        EXPECT_EQ(run.Code, 3) << command.join(' ').toStdString();
        EXPECT_TRUE(run.Err.contains(T("损坏"))) << run.Err.toStdString();
    }
    EXPECT_TRUE(QDir(AppPaths::DefaultBakDir()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out));
}

// A missing database is not created by the attempt to check it.
TEST_F(CliCheck, AMissingDatabaseIsRefusedWithCodeThree) {
    const CliRun run = RunCli({"--db", home.Path() + "none.data", "check", "--json"});
    EXPECT_EQ(run.Code, 3);
    EXPECT_TRUE(run.Err.contains(T("数据库文件不存在"))) << run.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.Path() + "none.data"));
}

} // namespace
