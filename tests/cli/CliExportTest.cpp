/*
 * Runs the command-line program's export command against the fixture's small shop and checks what
 * it writes. Outputs covered are CSV files with a byte order mark, CSV on standard output without
 * one, and workbooks read back with the import reader. A table of listings drives one
 * parameterized test. Each case gives the arguments after the command, the exact header, row
 * prefixes that must appear in order and the count of data rows. The other tests cover listings
 * named by the forms, client picks and options, formula-like text, replacing a file while the
 * database is locked, and exit codes 3 and 4 with nothing left behind.
 */
#include "CliFixture.h"

#include "core/import/TableFile.h"

#include <QFile>
#include <QFileInfo>

using Dao = PdtStockDao;

namespace {

// Converts a UTF-8 literal so the Chinese headers and names compare as QString text.
QString T(const char* text) {
    return QString::fromUtf8(text);
}

// The three bytes of the UTF-8 byte order mark, which file exports start with and standard output
// does not.
QByteArray Bom() {
    return QByteArray("\xEF\xBB\xBF");
}

// A leading byte order mark is dropped and lines are split on CRLF only, with the empty piece
// after the final CRLF removed, so "a\r\nb\r\n" gives two lines; output using bare LF would come
// back as a single line.
QStringList Lines(const QByteArray& csv) {
    QString text = QString::fromUtf8(csv.startsWith(Bom()) ? csv.mid(3) : csv);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Returns an empty array when the file cannot be opened, so a missing output shows up as failed
// content checks.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One case of the parameterized listing test; its name also becomes the test's name through the
// name generator and is what PrintTo shows.
struct Listing {
    std::string name;
    QStringList arguments; // after "export"
    QString header;
    // Prefixes rather than whole lines, so trailing columns such as operator and note need not be
    // spelled out.
    QStringList lines; // each found at the start of a line, in this order
    // Counted as every line after the header, e.g. one sale plus the total row gives 2.
    int rows;          // data rows, total rows included
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const Listing& l, std::ostream* os) {
    *os << l.name;
}

class CliExportListing : public CliFixture, public ::testing::WithParamInterface<Listing> {};

// The shop's March: 10 cups in at 4.00, 2 sold at 9.00 to 张三 (10.00 paid,
// 8.00 owed), 3 kettles bought at 5.00 from 华联百货 on credit.
TEST_P(CliExportListing, WritesTheFormsColumnsAndRows) {
    // Writing to a file in the temporary home lets the test check the byte order mark and that no
    // temporary file is left.
    const QString path = home.Path() + "out.csv";
    const CliRun run =
        RunCli(QStringList{"export"} + GetParam().arguments + QStringList{"-o", path});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QByteArray bytes = ReadFile(path);
    EXPECT_TRUE(bytes.startsWith(Bom()));
    const QStringList lines = Lines(bytes);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), GetParam().header);
    // The header is excluded from the count, hence the size minus one.
    EXPECT_EQ(lines.size() - 1, GetParam().rows) << lines.join('\n').toStdString();
    // Each search starts just after the previous match, so a prefix that only matches an earlier
    // line fails and the order of the rows is checked as well; once one prefix is missing, from
    // passes the end and every later prefix fails too.
    int from = 1;
    for (const QString& expected : GetParam().lines) {
        int found = from;
        while (found < lines.size() && !lines.at(found).startsWith(expected))
            ++found;
        EXPECT_LT(found, lines.size()) << expected.toStdString() << "\n"
                                       << lines.join('\n').toStdString();
        from = found + 1;
    }
    // The program reports the path it wrote on standard output.
    EXPECT_TRUE(run.Out.contains(path)) << run.Out.toStdString();
    // No temporary ".part" sibling may remain once the run has ended.
    EXPECT_FALSE(QFileInfo::exists(path + ".part"));
}

// The sums follow from the fixture: the sale is 2 × 9.00 = 18.00 at a cost of 2 × 4.00 = 8.00, so
// profit 10.00, and 10.00 paid leaves 8.00 owed; stock is 8 cups × 4.00 = 32.00 plus 3 kettles ×
// 5.00 = 15.00, totalling 11 and 47.00; the closing balance is 10.00 + 8.00 + 47.00 = 65.00 in
// assets against 15.00 owed, leaving 50.00 equity. The profit range spans two calendar years,
// giving 24 monthly rows starting from January even though the range opens mid-year.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliExportListing,
    ::testing::Values(
        Listing{"Sales",
                {"sales", "--from", "2026-03-01", "--to", "2026-03-31"},
                T("日期,商品编码,商品名称,商品规格,销售数量,销售价格,销售总价,额外成本,利润,"
                  "实际收款,应收款,客户名称,客户来源,操作员,备注"),
                {T("2026-03-02,P0101,茶杯,,2,9.00,18.00,0.00,10.00,10.00,8.00,张三"),
                 T("合计,,,,2,,18.00,0.00,10.00,10.00,8.00")},
                2},
        Listing{"SalesOfAnotherMonth",
                {"sales", "--from", "2026-04-01", "--to", "2026-04-30"},
                T("日期,商品编码,商品名称,商品规格,销售数量,销售价格,销售总价,额外成本,利润,"
                  "实际收款,应收款,客户名称,客户来源,操作员,备注"),
                {T("合计")},
                1},
        Listing{"Purchases",
                {"purchases", "--from", "2026-03-01", "--to", "2026-03-31"},
                T("日期,商品编码,商品名称,商品规格,购进数量,购进价格,额外成本,总成本,实际支付,"
                  "应付款,供应商,操作员,备注"),
                {T("2026-03-03,P0102,水壶,,3,5.00,0.00,15.00,0.00,15.00,华联百货"),
                 T("合计,,,,3,,0.00,15.00,0.00,15.00")},
                2},
        Listing{
            "Stock",
            {"stock"},
            T("商品编码,商品名称,商品规格,库存量,平均成本,总成本,备注"),
            // By name: 水壶 before 茶杯.
            {T("P0102,水壶,,3,5.00,15.00"), T("P0101,茶杯,,8,4.00,32.00"), T("合计,,,11,,47.00")},
            3},
        Listing{"Profit",
                {"profit", "--from", "2025-06-01", "--to", "2026-12-31"},
                T("年度,月份,销售额(+),销售成本(-),顾客退货金额(-),退货回收成本(+),"
                  "采购退货金额(+),库存成本(-),其他收入(+),其他支付(-),库存损耗(-),成本调整(±),"
                  "盘点差异(±),总利润"),
                {T("2025,1月,0.00,0.00"), T("2026,1月,"),
                 T("2026,3月,18.00,-8.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,10.00"),
                 T("2026,12月,")},
                24},
        Listing{"Balance",
                {"balance", "--from", "2026-03-01", "--to", "2026-03-31"},
                T(" ,总净收入,总应收,总库存成本,资产总额,总应付(负债),所有者权益,"
                  "负债及所有者权益合计"),
                {T("期初,0.00,0.00,0.00,0.00,0.00,0.00,0.00"),
                 T("期末,10.00,8.00,47.00,65.00,15.00,50.00,65.00")},
                2}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Plain fixture for the tests that check single runs rather than a table of listings.
class CliExport : public CliFixture {};

// Listings the command line has no table of its own for come from the
// descriptions the forms are built from: the same columns, units and total row.
TEST_F(CliExport, EveryListingOfTheFormsIsExportedByItsName) {
    // The fixture's one transfer in of 10 cups at 4.00 gives a single row worth 40.00, so with the
    // header and the total row standard output has three lines.
    const CliRun in =
        RunCli({"export", "transfers-in", "--from", "2026-03-01", "--to", "2026-03-31"});
    ASSERT_EQ(in.Code, 0) << in.Err.toStdString();
    QStringList lines = Lines(in.Out.toUtf8());
    ASSERT_EQ(lines.size(), 3) << in.Out.toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(T("P0101,茶杯,,10,4.00,40.00"))) << in.Out.toStdString();
    EXPECT_TRUE(lines.at(2).startsWith(T("合计,"))) << in.Out.toStdString();

    // Without -o the listing goes to standard output; the first client still owes the 8.00 left
    // from the sale.
    const CliRun open = RunCli({"export", "open-receivables"});
    ASSERT_EQ(open.Code, 0) << open.Err.toStdString();
    EXPECT_TRUE(open.Out.contains(T("张三,8.00"))) << open.Out.toStdString();

    // About one client: named by its id; without one, the choices are offered.
    const QString client = QString::number(Clients.at(0));
    const CliRun history = RunCli({"export", "client-history", "--pick", client});
    ASSERT_EQ(history.Code, 0) << history.Err.toStdString();
    EXPECT_TRUE(history.Out.contains(T("茶杯"))) << history.Out.toStdString();
    // Without a pick the run fails with usage code 2, lists the choices as id=name on standard
    // error and writes no listing at all.
    const CliRun none = RunCli({"export", "client-history"});
    EXPECT_EQ(none.Code, 2);
    EXPECT_TRUE(none.Err.contains(client + T("=张三"))) << none.Err.toStdString();
    EXPECT_TRUE(none.Out.isEmpty());

    // A list that starts with "all" needs no pick; options are checked.
    EXPECT_EQ(RunCli({"export", "operation-log", "--option", "1"}).Code, 0);
    // An option number out of range and a pick given to stock, which takes none, are both refused
    // with code 2.
    EXPECT_EQ(RunCli({"export", "operation-log", "--option", "99"}).Code, 2);
    EXPECT_EQ(RunCli({"export", "stock", "--pick", "1"}).Code, 2);
}

TEST_F(CliExport, WritesCsvToStandardOutputWithoutAByteOrderMark) {
    const CliRun run = RunCli({"export", "stock"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith(T("商品编码,"))) << run.Out.toStdString();
    // Header, two product rows and the total row; since Lines splits on CRLF, this also shows
    // standard output uses CRLF line ends.
    EXPECT_EQ(Lines(run.Out.toUtf8()).size(), 4);
}

// Read back with the import's own reader: the titles, texts and numbers.
TEST_F(CliExport, WritesAWorkbookWithTheSameRows) {
    // No --format is given, so the workbook is chosen from the .xlsx suffix.
    const QString path = home.Path() + "sales.xlsx";
    const CliRun run =
        RunCli({"export", "sales", "--from", "2026-03-01", "--to", "2026-03-31", "-o", path});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    ASSERT_TRUE(TableFile::IsWorkbook(path));
    const SheetData sheet = TableFile::Read(path);
    // Fifteen columns, matching the CSV sales header; the rows are the one sale and the total row.
    ASSERT_EQ(sheet.Header.size(), 15);
    EXPECT_EQ(sheet.Header.at(0), T("日期"));
    EXPECT_EQ(sheet.Header.at(14), T("备注"));
    ASSERT_EQ(sheet.Rows.size(), 2);
    EXPECT_EQ(sheet.Rows.at(0).at(0), "2026-03-02");
    EXPECT_EQ(sheet.Rows.at(0).at(11), T("张三"));
    // The total price comes back as a number: 2 × 9.00 = 18.
    EXPECT_EQ(sheet.Rows.at(0).at(6).toDouble(), 18);
    EXPECT_EQ(sheet.Rows.at(1).at(0), T("合计"));
}

// A name a spreadsheet would run as a formula is written as text.
TEST_F(CliExport, TextThatLooksLikeAFormulaIsWrittenAsText) {
    // The name starts with "=" and holds quotes, so both the formula guard and CSV quoting apply
    // to it.
    const qint64 client = AddClient(QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"));
    Dao::Sale sale;
    sale.PdtCode = QStringLiteral("P0101");
    sale.PdtCount = 1;
    sale.PdtPrice = 9;
    sale.ClientId = client;
    // A day of its own, so the export range below holds only this sale and the total row.
    sale.DecDate = QDate(2026, 3, 5);
    Dao().AddPdtDecRecord(sale);
    const CliRun run = RunCli({"export", "sales", "--from", "2026-03-05", "--to", "2026-03-05"});
    ASSERT_EQ(run.Code, 0);
    // The field gets a leading apostrophe, then is quoted with each inner quote doubled, as CSV
    // requires.
    EXPECT_TRUE(run.Out.contains(QStringLiteral(",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",")))
        << run.Out.toStdString();
}

TEST_F(CliExport, ReplacesAnEarlierFileAndRunsWhileTheProgramHoldsTheDatabase) {
    const QString path = home.Path() + "stock.csv";
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("yesterday\n");
    earlier.close();
    // The lock stays held until the test ends; the export must still succeed and replace the
    // earlier content rather than add to it.
    const auto lock = HoldLikeTheProgram();
    ASSERT_EQ(RunCli({"export", "stock", "-o", path}).Code, 0);
    EXPECT_TRUE(Lines(ReadFile(path)).first().startsWith(T("商品编码")));
}

TEST_F(CliExport, AFileThatCannotBeWrittenFailsWithCodeFourAndLeavesNothing) {
    // The folders do not exist, so opening the output fails rather than the export making them.
    const QString path = home.Path() + "missing/folder/stock.csv";
    const CliRun run = RunCli({"export", "stock", "-o", path});
    EXPECT_EQ(run.Code, 4);
    EXPECT_TRUE(run.Err.contains(path)) << run.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + ".part"));
    // The workbook writer must fail with the same code as the CSV writer.
    EXPECT_EQ(RunCli({"export", "stock", "--format", "xlsx", "-o", path}).Code, 4);
}

TEST_F(CliExport, AMissingDatabaseIsRefusedWithCodeThree) {
    const QString path = home.Path() + "stock.csv";
    // --db comes before the command and names a file that does not exist; the run is refused with
    // code 3 and no output file is made.
    EXPECT_EQ(RunCli({"--db", home.Path() + "none.data", "export", "stock", "-o", path}).Code, 3);
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
