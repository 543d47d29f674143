/*
 * Tests reading import files and interpreting their cells. The ImportFiles helpers write CSV bytes
 * (UTF-8 or GB18030) or multi-sheet .xlsx workbooks into a temporary directory, and
 * TableFile::Read and XlsxReader read them back. The tests check the header, the rows, the
 * one-based line numbers a spreadsheet would show, the reported encoding, and that bad input
 * throws ImportError. Other tests cover how ImportKinds matches headers to fields and how
 * CellValues parses numbers and dates. Each TableFileTest gets a fresh QTemporaryDir, so different
 * tests can reuse the same file names.
 */
#include "ImportFiles.h"
#include "core/import/CellValues.h"
#include "core/import/ImportError.h"
#include "core/import/ImportKind.h"
#include "core/import/TableFile.h"
#include "core/import/XlsxReader.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ImportFiles::Table;
using TextEncoding::Choice;

// Shared table: a header and two data rows holding a comma, embedded quotes, a line break and an
// empty cell, so CsvText must quote three of the cells.
const Table Clients = {
    {QStringLiteral("客户名称"), QStringLiteral("地址"), QStringLiteral("备注")},
    {QStringLiteral("张三"), QStringLiteral("北京市朝阳区, 3号楼"), QStringLiteral("说\"好\"的")},
    {QStringLiteral("李四"), QStringLiteral("上海\n浦东"), QString()},
};

// Path resolves a file name inside this test's temporary directory, which is deleted together with
// the fixture.
class TableFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(TableFileTest, CsvInEveryEncodingReadsTheSameCellsWithTheirRowNumbers) {
    // Quotes, a comma and a line break inside cells; a blank row between two
    // data rows still counts, so row numbers are those a spreadsheet shows.
    Table rows = Clients;
    rows.insert(2, {QString(), QString(), QString()});
    // Each case pairs file bytes with the encoding choice passed to Read and the encoding name
    // Read must report; Auto must detect UTF-8 with and without a BOM as well as GB18030.
    struct Case {
        const char* name;
        QByteArray bytes;
        Choice choice;
        QString encoding;
    } cases[] = {
        {"utf8-bom.csv", ImportFiles::CsvUtf8(rows, true), Choice::Auto, "UTF-8"},
        {"utf8.csv", ImportFiles::CsvUtf8(rows, false), Choice::Auto, "UTF-8"},
        {"gb.csv", ImportFiles::CsvGb18030(rows), Choice::Auto, "GB18030"},
        {"gb-chosen.csv", ImportFiles::CsvGb18030(rows), Choice::Gb18030, "GB18030"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFiles::Write(Path(c.name), c.bytes);
        // The second read option is the sheet index; a CSV file only has sheet 0.
        const SheetData sheet = TableFile::Read(Path(c.name), {c.choice, 0});
        EXPECT_EQ(sheet.Encoding, c.encoding);
        EXPECT_EQ(sheet.Header, Clients.at(0));
        EXPECT_EQ(sheet.HeaderLine, 1);
        // Two rows, not three: the blank row is left out of Rows but still counted in Lines.
        ASSERT_EQ(sheet.Rows.size(), 2);
        EXPECT_EQ(sheet.Rows.at(0), Clients.at(1));
        EXPECT_EQ(sheet.Rows.at(1).at(1), QStringLiteral("上海\n浦东"));
        // Row 4: the blank row 3 counts; the line break inside quotes does not end a row.
        EXPECT_EQ(sheet.Lines, (QList<int>{2, 4}));
    }
}

// Forcing UTF-8 on GB18030 bytes must throw instead of returning garbled cells, and the message
// must name the encoding that was tried.
TEST_F(TableFileTest, GbTextReadAsUtf8IsRefusedWithTheEncodingNamed) {
    ImportFiles::Write(Path("gb.csv"), ImportFiles::CsvGb18030(Clients));
    try {
        TableFile::Read(Path("gb.csv"), {Choice::Utf8, 0});
        // Reached only if Read returned without throwing.
        FAIL() << "read GB18030 text as UTF-8";
    } catch (const ImportError& error) {
        EXPECT_TRUE(error.Text().contains(QStringLiteral("UTF-8"))) << error.Text().toStdString();
    }
}

TEST_F(TableFileTest, XlsxReadsTheChosenSheetWithNumbersAsPeopleWriteThem) {
    ImportFiles::Sheet first{QStringLiteral("说明"), {{QStringLiteral("请看第二页")}}, {}};
    ImportFiles::Sheet second{
        QStringLiteral("客户"),
        {{QString(), QString()},
         {QStringLiteral("客户名称"), QStringLiteral("手机号"), QStringLiteral("底薪")},
         {QStringLiteral("张三"), QStringLiteral("13812345678"), QStringLiteral("3000.5")},
         {QStringLiteral("李四"), QString(), QStringLiteral("12")}},
        {{2, 1}, {2, 2}, {3, 2}}};
    // In the last row the middle cell is empty, so WriteXlsx skips it; the reader must still
    // return an empty string in that column.
    ImportFiles::WriteXlsx(Path("book.xlsx"), {first, second});

    EXPECT_EQ(XlsxReader::SheetNames(Path("book.xlsx")),
              (QStringList{QStringLiteral("说明"), QStringLiteral("客户")}));
    // With no options Read uses the first sheet, whose only cell becomes the header.
    EXPECT_EQ(TableFile::Read(Path("book.xlsx")).Header.value(0), QStringLiteral("请看第二页"));
    const SheetData sheet = TableFile::Read(Path("book.xlsx"), {Choice::Auto, 1});
    EXPECT_EQ(sheet.SheetName, QStringLiteral("客户"));
    EXPECT_EQ(sheet.HeaderLine, 2);
    EXPECT_EQ(sheet.Lines, (QList<int>{3, 4}));
    EXPECT_EQ(sheet.Rows.at(0), (QStringList{QStringLiteral("张三"), QStringLiteral("13812345678"),
                                             QStringLiteral("3000.5")}));
    // A skipped cell stays in its column.
    EXPECT_EQ(sheet.Rows.at(1),
              (QStringList{QStringLiteral("李四"), QString(), QStringLiteral("12")}));
    // Index 2 is past the two sheets, so Read must throw.
    EXPECT_THROW(TableFile::Read(Path("book.xlsx"), {Choice::Auto, 2}), ImportError);
}

TEST_F(TableFileTest, AMissingOrBrokenFileIsAnImportError) {
    EXPECT_THROW(TableFile::Read(Path("none.csv")), ImportError);
    // The bytes begin with the zip signature but are no valid archive, so the xlsx path must
    // report ImportError.
    ImportFiles::Write(Path("broken.xlsx"), QByteArrayLiteral("PK\x03\x04 not a zip at all"));
    EXPECT_THROW(TableFile::Read(Path("broken.xlsx")), ImportError);
}

// Matching tolerates extra text around a name, a trailing full-width colon or asterisk,
// surrounding spaces and English names; a header matching no field is left out of the map.
TEST(ImportColumns, HeadersInChineseOrEnglishFindTheirFields) {
    struct Case {
        ImportKind kind;
        QStringList header;
        ColumnMap expected;
    } cases[] = {
        {ImportKind::Clients,
         {QStringLiteral("VIP客户名称"), QStringLiteral("手机号："), QStringLiteral("Email")},
         {{"name", 0}, {"phone", 1}, {"email", 2}}},
        {ImportKind::Clients,
         {QStringLiteral(" Client Name "), QStringLiteral("其他"), QStringLiteral("Remark")},
         {{"name", 0}, {"rem", 2}}},
        {ImportKind::OpeningStock,
         {QStringLiteral("商品编码"), QStringLiteral("数量*"), QStringLiteral("单件成本"),
          QStringLiteral("date")},
         {{"code", 0}, {"count", 1}, {"cost", 2}, {"date", 3}}},
        {ImportKind::Catalogue,
         {QStringLiteral("类别"), QStringLiteral("商品名称*"), QStringLiteral("规格")},
         {{"category", 0}, {"name", 1}, {"spec", 2}}},
        {ImportKind::Catalogue,
         {QStringLiteral("Retail Price"), QStringLiteral("商品名称"), QStringLiteral("条码")},
         {{"price", 0}, {"name", 1}, {"barcode", 2}}},
        {ImportKind::Catalogue,
         {QStringLiteral("零售价"), QStringLiteral("name"), QStringLiteral("Barcode")},
         {{"price", 0}, {"name", 1}, {"barcode", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(ImportKinds::MatchColumns(c.kind, c.header), c.expected);
    }
    // With only "count" mapped for OpeningStock, exactly one header name is expected back as
    // missing.
    EXPECT_EQ(ImportKinds::MissingColumns(ImportKind::OpeningStock, {{"count", 0}}),
              QStringList{QStringLiteral("单位成本")});
}

TEST(ImportCells, NumbersAndDatesAsSpreadsheetsHoldThem) {
    // Thousands separators, a currency sign and surrounding spaces are accepted; failure yields an
    // empty result.
    EXPECT_EQ(CellValues::Number(QStringLiteral("1,234.50")), 1234.5);
    EXPECT_EQ(CellValues::Number(QStringLiteral(" ¥12 ")), 12.0);
    EXPECT_EQ(CellValues::Number(QStringLiteral("-3")), -3.0);
    // Text, two decimal points, empty text, infinity, NaN and a trailing unit are all refused.
    for (const char* bad : {"abc", "1.2.3", "", "inf", "nan", "12元"})
        EXPECT_FALSE(CellValues::Number(QString::fromUtf8(bad))) << bad;

    const QDate day(2026, 1, 31);
    // Dashes, slashes, dots, the Chinese year-month-day form, eight packed digits, a spreadsheet
    // serial day number and a trailing time of day must all give the same day.
    for (const char* text : {"2026-01-31", "2026/1/31", "2026.1.31", "2026年1月31日", "20260131",
                             "46053", "2026-01-31 08:30:00"})
        EXPECT_EQ(CellValues::Date(QString::fromUtf8(text)), day) << text;
    // An impossible day, a day before the accepted range, day-first order, a word and zero are
    // refused.
    for (const char* bad : {"2026-02-30", "1899-12-31", "31/01/2026", "明天", "0"})
        EXPECT_FALSE(CellValues::Date(QString::fromUtf8(bad))) << bad;
}

} // namespace
