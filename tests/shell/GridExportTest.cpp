/*
 * Checks ExportGridToExcel on a QueryGrid dressed the way the forms dress it, and reads every
 * written workbook back through XlsxSheet. The fixture creates the sales-line table, hides Id,
 * sets titles, widths, the two-decimal amount format and a CJK font, and aims at a non-ASCII file
 * name. That lets one test check the header, rows, cell types, styles, widths and font in the
 * file. The other tests cover an empty result, a closed grid, a text over the cell limit, an
 * unwritable path, progress with cancelling, and a result larger than the grid has fetched.
 */
#include "GridTestData.h"
#include "XlsxSheet.h"

#include "shell/GridExport.h"
#include "shell/QueryGrid.h"
#include "support/DbTest.h"

#include <QFileInfo>
#include <QFont>

#include <cmath>

namespace {

using Outcome = GridExportResult::Outcome;

class GridExportTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        GridTestData::CreateTable();
        GridTestData::DressGrid(grid);
        // The font is set so the styles part can be checked for its name and the size 10.
        grid.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 10));
        file = home.Path() + QStringLiteral("导出.xlsx");
    }

    // The totals checked later are quantities 3 + 1 + 2 = 6 and amounts 37.5 + 120 + 599.9 =
    // 757.4.
    void AddThreeLines() {
        GridTestData::AddLine(QStringLiteral("衬衫"), 3, 37.5);
        GridTestData::AddLine(QStringLiteral("长裤"), 1, 120);
        GridTestData::AddLine(QStringLiteral("外套"), 2, 599.9);
    }

    // Reads the export back with EXPECT rather than ASSERT, so a failed read is reported with its
    // error and the caller still gets the sheet.
    XlsxSheet Written() {
        const XlsxSheet sheet = XlsxSheet::Read(file);
        EXPECT_TRUE(sheet.Ok) << sheet.Error.toStdString();
        return sheet;
    }

    QueryGrid grid;
    QString file;
};

TEST_F(GridExportTest, HeaderRowThenEveryGridRowWithTheTotalLast) {
    AddThreeLines();
    grid.Open(GridTestData::LinesWithTotal());

    const GridExportResult result = ExportGridToExcel(grid, file);
    ASSERT_EQ(result.Status, Outcome::Written) << result.Error.toStdString();
    // Rows counts grid rows only, the three lines and the total; the sheet adds the header, hence
    // 5.
    EXPECT_EQ(result.Rows, 4);

    const XlsxSheet sheet = Written();
    ASSERT_EQ(sheet.Rows.size(), 5);
    // Visible columns only: the key column and IsSum stay out.
    EXPECT_EQ(sheet.Texts(0), QStringList({"商品名称", "数量", "金额"}));
    EXPECT_EQ(sheet.Texts(1), QStringList({"衬衫", "3", "37.5"}));
    EXPECT_EQ(sheet.Texts(4), QStringList({"合计", "6", "757.4"}));
    EXPECT_EQ(sheet.Rows[0].Height, 20);
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(sheet.Rows[r].Height, 16) << "row " << r;

    // Numbers stay numbers; names are text.
    for (int r = 1; r < 5; ++r) {
        const auto& cells = sheet.Rows[r].Cells;
        // A cell without a type attribute is a number in the sheet, so names must carry a type and
        // quantity and amount must not.
        EXPECT_NE(cells[0].Type, QString()) << "row " << r;
        EXPECT_EQ(cells[1].Type, QString()) << "row " << r;
        EXPECT_EQ(cells[2].Type, QString()) << "row " << r;
    }
    // Display format of the amounts goes along.
    EXPECT_NE(sheet.Rows[1].Cells[2].Style, sheet.Rows[1].Cells[1].Style);
    // The 0.00 format given to the amount column must reach the styles part as a number format.
    EXPECT_TRUE(sheet.StylesXml.contains(QStringLiteral("formatCode=\"0.00\"")));

    // Width = pixels / 7: 140 → 20, 60 → 8, 90 → 12 (Excel stores a little padding).
    EXPECT_EQ(std::floor(sheet.ColumnWidths.value(1)), 20);
    EXPECT_EQ(std::floor(sheet.ColumnWidths.value(2)), 8);
    EXPECT_EQ(std::floor(sheet.ColumnWidths.value(3)), 12);
    // There is one entry per written column; the hidden Id column gets none.
    EXPECT_EQ(sheet.ColumnWidths.size(), 3);

    // The grid's font, and the grey header fill.
    EXPECT_TRUE(sheet.StylesXml.contains(QStringLiteral("<name val=\"Noto Sans CJK SC\"/>")));
    EXPECT_TRUE(sheet.StylesXml.contains(QStringLiteral("<sz val=\"10\"/>")));
    EXPECT_TRUE(sheet.StylesXml.contains(QStringLiteral("FFC0C0C0")));
    EXPECT_TRUE(sheet.StylesXml.contains(QStringLiteral("patternType=\"solid\"")));
}

// This statement lacks the total row, so an empty table gives no data rows and only the header is
// written.
TEST_F(GridExportTest, EmptyQueryGivesOnlyTheHeaderAndAClosedGridNothing) {
    grid.Open(SqlStatement("select Id, Name, Qty, Amount, 0 as IsSum from GridLines"));
    ASSERT_EQ(ExportGridToExcel(grid, file).Status, Outcome::Written);
    const XlsxSheet sheet = Written();
    ASSERT_EQ(sheet.Rows.size(), 1);
    EXPECT_EQ(sheet.Texts(0), QStringList({"商品名称", "数量", "金额"}));

    const QString never = home.Path() + QStringLiteral("never.xlsx");
    grid.Close();
    // A closed grid is refused as NotOpen before any file is created.
    EXPECT_EQ(ExportGridToExcel(grid, never).Status, Outcome::NotOpen);
    EXPECT_FALSE(QFileInfo::exists(never));
}

// An Excel cell holds at most 32767 characters. The 40000-character name keeps its first 32767 and
// counts once in CutCells, while the short name is untouched.
TEST_F(GridExportTest, ATextLongerThanACellHoldsIsCutAndCounted) {
    GridTestData::AddLine(QString(40000, QChar(u'长')), 1, 1);
    GridTestData::AddLine(QStringLiteral("短"), 1, 1);
    grid.Open(SqlStatement("select Id, Name, Qty, Amount, 0 as IsSum from GridLines"));
    const GridExportResult result = ExportGridToExcel(grid, file);
    ASSERT_EQ(result.Status, Outcome::Written) << result.Error.toStdString();
    EXPECT_EQ(result.CutCells, 1);
    const XlsxSheet sheet = Written();
    ASSERT_EQ(sheet.Rows.size(), 3);
    EXPECT_EQ(sheet.Texts(1).at(0), QString(32767, QChar(u'长')));
    EXPECT_EQ(sheet.Texts(2).at(0), QStringLiteral("短"));
}

TEST_F(GridExportTest, UnwritableFileIsReportedWithItsName) {
    AddThreeLines();
    grid.Open(GridTestData::LinesWithTotal());
    const QString bad = home.Path() + QStringLiteral("no such folder/导出.xlsx");
    const GridExportResult result = ExportGridToExcel(grid, bad);
    EXPECT_EQ(result.Status, Outcome::Failed);
    // The message carries the full path that failed, folder included.
    EXPECT_TRUE(result.Error.contains(bad)) << result.Error.toStdString();
}

TEST_F(GridExportTest, ProgressIsReportedAlongTheRowsAndCanStopTheExport) {
    GridTestData::AddLines(2400);
    grid.Open(GridTestData::LinesWithTotal());
    const int total = 2400 + 1;

    QList<int> done;
    QList<int> totals;
    const GridExportResult result = ExportGridToExcel(grid, file, [&](int rows, int all) {
        done << rows;
        totals << all;
        return true;
    });
    ASSERT_EQ(result.Status, Outcome::Written);
    EXPECT_EQ(result.Rows, total);
    // Progress comes at least once per 500 rows: 2401 / 500 gives 4.
    EXPECT_GE(done.size(), total / 500);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    // Streamed rows have no known count until the end, then the file is packed.
    EXPECT_EQ(totals.first(), -1);
    EXPECT_EQ(done.last(), total);
    EXPECT_EQ(totals.last(), total);
    EXPECT_EQ(Written().Rows.size(), total + 1);
    EXPECT_EQ(Written().Texts(total).first(), QStringLiteral("合计"));

    const QString stopped = home.Path() + QStringLiteral("stopped.xlsx");
    const GridExportResult cancelled =
        ExportGridToExcel(grid, stopped, [](int rows, int) { return rows < 1000; });
    EXPECT_EQ(cancelled.Status, Outcome::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(stopped));
}

TEST_F(GridExportTest, EveryRowOfALargeResultIsWrittenWithoutTheGridReadingIt) {
    const int lines = 200000;
    GridTestData::AddLines(lines);
    grid.Open(GridTestData::LinesWithTotal());
    const int shown = grid.RowCount();
    // The grid fetched only part of the result, so the export must reach rows the grid never read.
    ASSERT_LT(shown, lines);

    const GridExportResult result = ExportGridToExcel(grid, file);
    ASSERT_EQ(result.Status, Outcome::Written) << result.Error.toStdString();
    EXPECT_EQ(result.Rows, lines + 1);
    // Exporting leaves the grid's own fetch as it was: the same row count, still incomplete.
    EXPECT_EQ(grid.RowCount(), shown);
    EXPECT_FALSE(grid.IsComplete());

    const XlsxSheet sheet = Written();
    ASSERT_EQ(sheet.Rows.size(), lines + 2);
    // In the listing's order, each line once: AddLines numbers its names 1, 2, ...
    for (int r : {1, 2, 257, lines / 2, lines})
        EXPECT_EQ(sheet.Texts(r).first(), QStringLiteral("商品%1").arg(r)) << "row " << r;
    EXPECT_EQ(sheet.Texts(lines + 1).first(), QStringLiteral("合计"));
    // Amounts are i * 1.25, so the total is 1.25 * n(n+1)/2; for n = 200000 that is 25000125000.
    const double sum = 1.25 * lines * (lines + 1) / 2;
    EXPECT_DOUBLE_EQ(sheet.Texts(lines + 1).last().toDouble(), sum);
}

} // namespace
