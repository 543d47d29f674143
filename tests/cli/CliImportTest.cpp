/*
 * Tests the import command on client CSV files built by the fixture: which rows are written, how
 * refused rows are reported in text and JSON, and the exit codes. A run with any refused row ends
 * with code 1 yet still writes the valid rows and one operation log entry. A dry run reports the
 * same counts and leaves every table as it was. A parameterized table covers refusals that must
 * write nothing: a database held by the desktop program, a missing file and a file without the
 * name column.
 */
#include "CliFixture.h"

#include "dao/OperationLogDao.h"

#include <QJsonArray>

namespace {

QString T(const char* text) {
    return QString::fromUtf8(text);
}

class CliImport : public CliFixture {
protected:
    // Two new clients and a row without a name.
    QString Clients() {
        return Csv({{T("客户名称"), T("手机号"), T("地址")},
                    {T("王五"), T("13812345678"), T("杭州")},
                    {"", "", T("无名")},
                    {T("赵六"), "", ""}});
    }
};

TEST_F(CliImport, WritesTheValidRowsAsOneLoggedImportAndReportsTheRefused) {
    const int clients = Count("ClientInfo");
    const int entries = Count("OperationLog");
    const QString file = Clients();
    const CliRun run = RunCli({"import", "clients", file, "--json"});
    // Code 1 says some rows were refused, even though the rest were written.
    EXPECT_EQ(run.Code, 1) << run.Err.toStdString();

    const QJsonObject report = run.Json();
    EXPECT_EQ(report.value("kind").toString(), "clients");
    EXPECT_EQ(report.value("file").toString(), file);
    // The default of true makes a missing field fail the check as well.
    EXPECT_FALSE(report.value("dryRun").toBool(true));
    EXPECT_TRUE(report.value("written").toBool());
    EXPECT_EQ(report.value("error").toString(), "");
    const QJsonObject counts = report.value("counts").toObject();
    EXPECT_EQ(counts.value("add").toInt(), 2);
    EXPECT_EQ(counts.value("refused").toInt(), 1);
    EXPECT_EQ(counts.value("update").toInt(), 0);
    EXPECT_EQ(counts.value("skip").toInt(), 0);
    const QJsonArray rows = report.value("rows").toArray();
    ASSERT_EQ(rows.size(), 3);
    // Report rows keep the file's order, so index 1 is the second data row.
    const QJsonObject refused = rows.at(1).toObject();
    EXPECT_EQ(refused.value("line").toInt(), 3);
    EXPECT_EQ(refused.value("status").toString(), "refused");
    EXPECT_FALSE(refused.value("reason").toString().isEmpty());

    EXPECT_EQ(Count("ClientInfo"), clients + 2);
    EXPECT_EQ(Value(T("select Addr from ClientInfo where ClientName = '王五'")).toString(),
              T("杭州"));
    // One entry for the whole import, not one per row.
    ASSERT_EQ(Count("OperationLog"), entries + 1);
    const OperationLogEntry entry = OperationLogDao().Entries().last();
    EXPECT_EQ(entry.Kind, OperationLogDao::DataImport());
    EXPECT_EQ(entry.UserName, "Admin");
}

TEST_F(CliImport, ADryRunReportsWithoutWriting) {
    const QStringList before = DumpTables();
    const CliRun run = RunCli({"import", "clients", Clients(), "--dry-run"});
    EXPECT_EQ(run.Code, 1);
    // The refused row is named by its line in the file.
    EXPECT_TRUE(run.Out.contains(T("第3行"))) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(T("试导入（未写入）：新增2条，更新0条，跳过0条，拒绝1条")))
        << run.Out.toStdString();
    EXPECT_EQ(DumpTables(), before);
}

TEST_F(CliImport, AFileWithoutRefusalsEndsWithCodeZeroAndUpdatesWhenAsked) {
    // The fixture's first client already exists, so without --update this row is skipped and its
    // empty address stays.
    const QString file = Csv({{T("客户名称"), T("地址")}, {T("张三"), T("上海")}});
    const CliRun skip = RunCli({"import", "clients", file});
    EXPECT_EQ(skip.Code, 0) << skip.Err.toStdString();
    EXPECT_EQ(Value(T("select Addr from ClientInfo where ClientName = '张三'")).toString(), "");

    // With --update the same row counts as one update and the address is written.
    const CliRun update = RunCli({"import", "clients", file, "--update", "--json"});
    EXPECT_EQ(update.Code, 0);
    EXPECT_EQ(update.Json().value("counts").toObject().value("update").toInt(), 1);
    EXPECT_EQ(Value(T("select Addr from ClientInfo where ClientName = '张三'")).toString(),
              T("上海"));
}

// One refusal case: whether the lock is held, the extra options, which input file, the expected
// exit code and whether the JSON report must give a reason.
struct ImportRefusal {
    std::string name;
    bool programRuns;
    QStringList extra; // options after the kind and the file
    enum { Good, Missing, NoNameColumn } file;
    int code;
    bool jsonError; // the JSON report carries the reason
};

void PrintTo(const ImportRefusal& r, std::ostream* os) {
    *os << r.name;
}

class CliImportRefused : public CliImport, public ::testing::WithParamInterface<ImportRefusal> {};

TEST_P(CliImportRefused, WritesNothing) {
    const ImportRefusal& c = GetParam();
    // Good is the three-row client file, Missing a path never written, NoNameColumn a file with
    // only an address column.
    const QString file = c.file == ImportRefusal::Good      ? Clients()
                         : c.file == ImportRefusal::Missing ? home.Path() + "none.csv"
                                                            : Csv({{T("地址")}, {T("杭州")}});
    const QStringList before = DumpTables();
    std::unique_ptr<QLockFile> lock;
    // The lock lives until the test ends, so it covers the whole run.
    if (c.programRuns)
        lock = HoldLikeTheProgram();
    const CliRun run = RunCli(QStringList{"import", "clients", file, "--json"} + c.extra);
    EXPECT_EQ(run.Code, c.code) << run.Err.toStdString();
    if (c.jsonError) {
        // A report that gives a reason must also say nothing was written; the default of true
        // makes a missing field fail.
        EXPECT_FALSE(run.Json().value("error").toString().isEmpty()) << run.Out.toStdString();
        EXPECT_FALSE(run.Json().value("written").toBool(true));
    }
    // Whatever the exit code, no table may change.
    EXPECT_EQ(DumpTables(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliImportRefused,
    ::testing::Values(
        ImportRefusal{"WhileTheProgramRuns", true, {}, ImportRefusal::Good, 3, false},
        // A dry run only reads: allowed while the program runs.
        ImportRefusal{
            "DryRunWhileTheProgramRuns", true, {"--dry-run"}, ImportRefusal::Good, 1, false},
        ImportRefusal{"MissingFile", false, {}, ImportRefusal::Missing, 4, true},
        ImportRefusal{"RequiredColumnMissing", false, {}, ImportRefusal::NoNameColumn, 4, true}),
    [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
