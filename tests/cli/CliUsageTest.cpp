/*
 * Runs the command-line program through RunCli and checks its exit code, standard output and
 * standard error in three parameterized suites and one fixed test. A usage error must exit with 2
 * and write nothing on standard output. It must also leave every table as DumpTables saw it and
 * add no file to the backup folder. Help and version requests must exit with 0 and print all their
 * expected texts on standard output only. With the interface language written as English, neither
 * stream may contain Chinese, while the JSON of check keeps its titles as written. Each case's
 * name is used both by PrintTo and by the instantiation's name generator, so it must be a valid
 * gtest name.
 */
#include "CliFixture.h"

#include "core/settings/UiLanguage.h"
#include "dao/AppPaths.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

// Decodes the literal as UTF-8, so the Chinese expected texts compare correctly whatever the
// compiler's execution character set.
QString T(const char* text) {
    return QString::fromUtf8(text);
}

// One refused invocation: its test name, the arguments after the program name, and a fragment that
// standard error must contain.
struct UsageCase {
    std::string name;
    QStringList arguments;
    QString said; // on standard error
};

// Lets gtest show a failing case by its name instead of a byte dump of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the database fixture to the parameter interface, so each usage case can use DumpTables and
// BakDir.
class CliUsage : public CliFixture, public ::testing::WithParamInterface<UsageCase> {};

// Every usage error ends with code 2, says what was wrong and changes
// nothing: no row, no backup.
TEST_P(CliUsage, IsRefusedWithCodeTwoAndChangesNothing) {
    // Snapshot before the run, so the comparison at the end catches any row added, changed or
    // removed.
    const QStringList before = DumpTables();
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.Code, 2) << run.Err.toStdString();
    // Matching a fragment rather than the whole message lets cases such as MissingValue check only
    // that the option --to is named.
    EXPECT_TRUE(run.Err.contains(GetParam().said)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    EXPECT_EQ(DumpTables(), before);
    // The backup folder must hold no file: a refused command, even one aimed at backup, must not
    // have written one.
    EXPECT_TRUE(QDir(BakDir()).entryList(QDir::Files).isEmpty());
}

// The last argument names each instance after its case, e.g.
// Cli/CliUsage.IsRefusedWithCodeTwoAndChangesNothing/UnknownOption; NoDate uses February 30, a day
// that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliUsage,
    ::testing::Values(
        UsageCase{"NoCommand", {}, T("用法：vendalo-cli")},
        UsageCase{"UnknownCommand", {"frobnicate"}, T("未知的命令：frobnicate")},
        UsageCase{"UnknownOption", {"check", "--bogus"}, T("未知的选项：--bogus")},
        UsageCase{"MissingValue", {"backup", "--to"}, T("--to")},
        UsageCase{"ExtraArgument", {"check", "extra"}, T("多余的参数：extra")},
        UsageCase{"UnknownListing", {"export", "turnover"}, T("未知的报表：turnover")},
        UsageCase{"UnknownKind", {"import", "widgets", "x.csv"}, T("未知的类型：widgets")},
        UsageCase{"ImportWithoutFile", {"import", "clients"}, T("缺少类型和文件")},
        UsageCase{"UnknownEncoding",
                  {"import", "clients", "x.csv", "--encoding", "latin1"},
                  T("未知的编码：latin1")},
        UsageCase{"NoDate", {"export", "sales", "--from", "2026-02-30"}, T("日期无效")},
        UsageCase{"ReversedRange",
                  {"export", "sales", "--from", "2026-03-02", "--to", "2026-03-01"},
                  T("晚于")},
        UsageCase{"XlsxWithoutFile", {"export", "sales", "--format", "xlsx"}, T("-o")},
        UsageCase{"UnknownFormat",
                  {"export", "sales", "--format", "pdf", "-o", "/tmp/x.pdf"},
                  T("未知的格式：pdf")},
        UsageCase{"KeepNone", {"backup", "--keep", "0"}, T("--keep")},
        UsageCase{
            "OtherDatabaseWithoutFolder", {"--db", "/nonexistent/other.data", "backup"}, T("--to")},
        UsageCase{"RestoreWithoutFile", {"restore"}, T("缺少备份文件")},
        UsageCase{"RestoreOfNoFile", {"restore", "/nonexistent/x.data"}, T("备份文件不存在")},
        UsageCase{"UnknownOperator",
                  {"import", "clients", "/nonexistent/x.csv", "--dry-run", "--operator", "Nobody"},
                  T("没有名为 Nobody 的管理员")}),
    [](const auto& testInfo) { return testInfo.param.name; });

// One help request and the texts that must all appear somewhere in standard output.
struct HelpCase {
    std::string name;
    QStringList arguments;
    QStringList told; // each on standard output
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds only a TestHome instead of deriving from CliFixture; help is expected to print without
// touching data.
class CliHelp : public ::testing::TestWithParam<HelpCase> {
protected:
    TestHome home;
};

TEST_P(CliHelp, IsPrintedWithCodeZero) {
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.Code, 0);
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    // Each expected text is checked separately, and a failure prints the missing text followed by
    // the whole output.
    for (const QString& text : GetParam().told)
        EXPECT_TRUE(run.Out.contains(text)) << text.toStdString() << "\n" << run.Out.toStdString();
}

// HelpBeforeTheCommand shows that --help placed before the command still gives that command's
// help; Version matches only the prefix, so any 1.x version passes.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliHelp,
    ::testing::Values(
        // The program's help documents every exit code.
        HelpCase{"Program",
                 {"--help"},
                 {T("用法：vendalo-cli [--db 文件] 命令"), T("退出码"), T("  0  成功"),
                  T("  1  check 发现问题"), T("  2  用法错误"), T("  3  数据库被拒绝"),
                  T("  4  失败")}},
        HelpCase{"ShortOption", {"-h"}, {T("用法：vendalo-cli [--db 文件] 命令")}},
        HelpCase{"Backup", {"backup", "--help"}, {T("用法：vendalo-cli backup"), T("--keep")}},
        HelpCase{"Restore", {"restore", "-h"}, {T("用法：vendalo-cli restore"), T("--backups")}},
        HelpCase{"Check", {"check", "--help"}, {T("用法：vendalo-cli check"), T("--json")}},
        HelpCase{"Import",
                 {"import", "--help"},
                 {T("用法：vendalo-cli import"), T("catalogue"), T("clients"), T("suppliers"),
                  T("employees"), T("stock"), T("--dry-run")}},
        HelpCase{"Export",
                 {"export", "--help"},
                 {T("用法：vendalo-cli export"), T("sales"), T("purchases"), T("stock"),
                  T("profit"), T("balance")}},
        HelpCase{"HelpBeforeTheCommand", {"--help", "check"}, {T("用法：vendalo-cli check")}},
        HelpCase{"Version", {"--version"}, {T("vendalo-cli 1.")}}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Like UsageCase, with the expected exit code added because these cases mix help and errors.
struct EnglishCase {
    std::string name;
    QStringList arguments;
    int code;
    QString said; // on standard output for code 0, else on standard error
};

void PrintTo(const EnglishCase& c, std::ostream* os) {
    *os << c.name;
}

// Covers CJK ideographs U+3400 to U+9FFF, CJK symbols and punctuation, and fullwidth forms, so a
// stray fullwidth colon from a Chinese message also counts; static, so the pattern is compiled
// once.
bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3400}-\\x{9fff}\\x{3000}-\\x{303f}\\x{ff01}-\\x{ff5e}]"));
    return text.contains(chinese);
}

class CliEnglish : public ::testing::TestWithParam<EnglishCase> {
protected:
    // Members are built before SetUp runs, so home already exists when the language is written.
    void SetUp() override { UiLanguages::Write(UiLanguage::English); }
    TestHome home;
};

// With the desktop program set to English, the command line speaks English
// too: help, usage errors and the listings' descriptions.
TEST_P(CliEnglish, SpeaksTheInterfaceLanguage) {
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.Code, GetParam().code) << run.Err.toStdString();
    // Picks standard output for successful runs and standard error otherwise, matching where the
    // case's text is expected.
    const QString& told = GetParam().code == 0 ? run.Out : run.Err;
    EXPECT_TRUE(told.contains(GetParam().said)) << told.toStdString();
    // Checks both streams together, so Chinese in either one fails the case.
    EXPECT_FALSE(HasChinese(run.Out + run.Err)) << (run.Out + run.Err).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliEnglish,
    ::testing::Values(
        EnglishCase{"Help", {"--help"}, 0, T("Usage: vendalo-cli [--db file] command")},
        EnglishCase{"ExportHelp", {"export", "--help"}, 0, T("every sale in the date range")},
        EnglishCase{"UnknownCommand", {"frobnicate"}, 2, T("unknown command: frobnicate")},
        EnglishCase{"UnknownListing", {"export", "turnover"}, 2, T("unknown listing: turnover")}),
    [](const auto& testInfo) { return testInfo.param.name; });

class CliEnglishJson : public CliFixture {};

// A JSON document is for scripts: its words stay as they are in any language.
TEST_F(CliEnglishJson, KeepsItsWords) {
    // Written after the fixture's setup, so the English setting is in force only for this run.
    UiLanguages::Write(UiLanguage::English);
    const CliRun run = RunCli({"check", "--json"});
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonArray checks = run.Json().value("checks").toArray();
    // Stops before first() is called on an empty array.
    ASSERT_FALSE(checks.isEmpty()) << run.Out.toStdString();
    // The first check's title must still be the Chinese text even though the interface is English.
    EXPECT_EQ(checks.first().toObject().value("title").toString(),
              T("数据库结构（版本、数据表、列、触发器）"));
}

} // namespace
