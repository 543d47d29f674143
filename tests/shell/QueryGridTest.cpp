/*
 * Google Test cases for QueryGrid. Each QueryGridTest case gets a database from DbTest and a
 * GridLines table holding three lines; the large cases add 100000 generated ones. Most cases open
 * the table through a statement that appends an IsSum-flagged total row. The cases check formatted
 * cells and alignment, and dressing that survives reopening. They also check reading in pages as
 * the view scrolls, with the total shown in a footer until the end is read, and the release of the
 * reading statement when the grid is hidden. Further cases cover sorting by rerunning the
 * statement, failures, the total row's paint, and columns bound to fields by name with unit
 * formats.
 */
#include "GridTestData.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/PdtStockDao.h"
#include "dao/StreamConnection.h"
#include "shell/DrawSumRow.h"
#include "shell/GridFooter.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "support/DbTest.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QSqlQuery>

namespace {

class QueryGridTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        GridTestData::CreateTable();
        // The last argument ends up as the Amount, so the total row shows Qty 3 + 1 + 2 = 6 and
        // Amount 37.5 + 120 + 599.9 = 757.40.
        GridTestData::AddLine(QStringLiteral("衬衫"), 3, 37.5);
        GridTestData::AddLine(QStringLiteral("长裤"), 1, 120);
        GridTestData::AddLine(QStringLiteral("外套"), 2, 599.9);
    }

    // Reads the display role, so the text is as formatted by the grid, not the raw value.
    static QString Text(const QueryGrid& grid, int row, int column) {
        return grid.model()->index(row, column).data().toString();
    }
};

// Row 3 is the total. IsSum (column 4) stays hidden but keeps its field name as its header. Text
// cells are left-aligned, numbers right-aligned in plain and total rows alike, and no cell is
// editable.
TEST_F(QueryGridTest, ShowsEveryRowWithTheTotalLastAndTheColumnsAsDressed) {
    QueryGrid grid;
    GridTestData::DressGrid(grid);
    grid.Open(GridTestData::LinesWithTotal());

    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(Text(grid, 3, 1), QStringLiteral("合计"));
    EXPECT_TRUE(grid.IsSumRow(3));
    EXPECT_FALSE(grid.IsSumRow(2));
    EXPECT_EQ(Text(grid, 0, 3), QStringLiteral("37.50"));
    EXPECT_EQ(Text(grid, 3, 3), QStringLiteral("757.40"));
    EXPECT_EQ(Text(grid, 3, 2), QStringLiteral("6"));

    const QHeaderView* header = grid.horizontalHeader();
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(grid.model()->headerData(column, Qt::Horizontal).toString(),
                  GridTestData::Titles[column]);
        // Column 0 is hidden and a hidden header section reports size 0, so its width is not
        // compared.
        if (column > 0) {
            EXPECT_EQ(header->sectionSize(column), GridTestData::Widths[column]);
        }
    }
    EXPECT_TRUE(grid.isColumnHidden(0)); // key column
    EXPECT_TRUE(grid.isColumnHidden(4)); // IsSum
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("IsSum"));

    const auto alignment = [&](int row, int column) {
        return grid.model()->index(row, column).data(Qt::TextAlignmentRole).toInt() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(0, 1), Qt::AlignLeft);
    EXPECT_EQ(alignment(0, 2), Qt::AlignRight);
    EXPECT_EQ(alignment(3, 3), Qt::AlignRight);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
}

// The fifth line (amount 10) lands at row 3 and pushes the total to row 4. Titles, widths, hidden
// columns and the two-decimal format all hold after the second Open.
TEST_F(QueryGridTest, ReopeningKeepsTitlesWidthsHiddenColumnsAndFormats) {
    QueryGrid grid;
    GridTestData::DressGrid(grid);
    grid.Open(GridTestData::LinesWithTotal());
    GridTestData::AddLine(QStringLiteral("围巾"), 5, 10);
    grid.Open(GridTestData::LinesWithTotal());

    ASSERT_EQ(grid.RowCount(), 5);
    EXPECT_TRUE(grid.IsSumRow(4));
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_TRUE(grid.isColumnHidden(4));
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 140);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("商品名称"));
    EXPECT_EQ(Text(grid, 3, 3), QStringLiteral("10.00"));
}

// Generated line k carries Amount 1.25 × k and the name with k appended, after the three fixture
// lines. Row r (r ≥ 3) therefore holds Id r + 1 and number r − 2; for example, row 50000 holds
// number 49998.
class LargeQueryGridTest : public QueryGridTest {
protected:
    static constexpr int Lines = 100000;
    void SetUp() override {
        QueryGridTest::SetUp();
        GridTestData::AddLines(Lines);
        GridTestData::DressGrid(grid);
        // A 500 × 300 view shows only a screenful, so Open reads just the first page and leaves
        // the rest unread.
        grid.resize(500, 300);
    }
    // The total of Amount over the three fixture lines and the generated ones.
    static double AmountSum() { return 37.5 + 120 + 599.9 + 1.25 * Lines * (Lines + 1) / 2; }
    // Scrolls as a user would, to the bottom again and again, until the end is read.
    void ScrollToTheEnd() {
        // The guard caps the loop at Lines rounds, so a model that keeps reporting more rows
        // cannot hang the test. processEvents lets the fetches that scrolling sets off run.
        for (int guard = 0; grid.model()->canFetchMore({}) && guard < Lines; ++guard) {
            grid.scrollToBottom();
            QCoreApplication::processEvents();
        }
    }

    QueryGrid grid;
};

// After one event-loop turn, fewer than 1000 rows are loaded and none of them is the total. The
// total is already known and shown in the footer, whose key column is hidden, whose widths match
// the grid's and which sits below the viewport.
TEST_F(LargeQueryGridTest, ShowsTheFirstRowsAndTheTotalBeforeTheEndIsRead) {
    grid.Open(GridTestData::LinesWithTotal());
    grid.show();
    // The first screen comes first, the total with the next turn of the event loop.
    QCoreApplication::processEvents();

    EXPECT_GT(grid.RowCount(), 0);
    EXPECT_LT(grid.RowCount(), 1000);
    EXPECT_TRUE(grid.model()->canFetchMore({}));
    EXPECT_FALSE(grid.IsComplete());
    EXPECT_EQ(Text(grid, 0, 1), QStringLiteral("衬衫"));
    EXPECT_FALSE(grid.IsSumRow(grid.RowCount() - 1));

    // The footer shows it as the grid would, below the rows.
    const QTableView* footer = grid.Footer();
    ASSERT_TRUE(footer->isVisible());
    const QSqlRecord total = grid.TotalRecord();
    EXPECT_EQ(total.value(QStringLiteral("Name")).toString(), QStringLiteral("合计"));
    EXPECT_DOUBLE_EQ(total.value(QStringLiteral("Amount")).toDouble(), AmountSum());
    EXPECT_EQ(footer->model()->index(0, 1).data().toString(), QStringLiteral("合计"));
    EXPECT_EQ(footer->model()->index(0, 3).data().toString(),
              QueryGridModel::NumberText(AmountSum(), QStringLiteral("0.00")));
    EXPECT_TRUE(footer->isColumnHidden(0));
    EXPECT_EQ(footer->columnWidth(1), grid.columnWidth(1));
    EXPECT_GE(footer->geometry().top(), grid.viewport()->geometry().bottom());
}

// The ids come from the rows present at Open plus each rowsInserted batch. After scrolling to the
// end they must run 1..Lines+3 with no gap or repeat, followed by the total with its null Id. Once
// the total is in the grid the footer is hidden, and rows scrolled past long ago still read
// correctly.
TEST_F(LargeQueryGridTest, ScrollingToTheEndGivesEveryRowOnceInOrderWithTheTotalLast) {
    QList<qint64> ids;
    QObject::connect(grid.model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             ids << grid.GridModel()->record(row).value(0).toLongLong();
                     });
    grid.Open(GridTestData::LinesWithTotal());
    for (int row = 0; row < grid.RowCount(); ++row)
        ids << grid.GridModel()->record(row).value(0).toLongLong();
    grid.show();
    ScrollToTheEnd();

    ASSERT_TRUE(grid.IsComplete());
    ASSERT_EQ(grid.RowCount(), Lines + 3 + 1);
    ASSERT_EQ(ids.size(), Lines + 3 + 1);
    ids.removeLast(); // the total row's null Id
    for (int i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], i + 1) << "row " << i;
    EXPECT_TRUE(grid.IsSumRow(Lines + 3));
    EXPECT_FALSE(grid.IsSumRow(Lines + 2));
    EXPECT_EQ(Text(grid, Lines + 3, 3), QueryGridModel::NumberText(AmountSum(), "0.00"));
    EXPECT_FALSE(grid.Footer()->isVisible());
    // Rows long scrolled past are read again when shown.
    EXPECT_EQ(Text(grid, 1, 1), QStringLiteral("长裤"));
    EXPECT_EQ(Text(grid, Lines / 2, 1), QStringLiteral("商品%1").arg(Lines / 2 - 2));
}

TEST_F(LargeQueryGridTest, HidingTheGridEndsItsStatement) {
    grid.Open(GridTestData::LinesWithTotal());
    grid.show();
    // On a server, the grid's own stream connection is open after a scroll and closed by hiding,
    // and the drop on the main connection then succeeds. On a file database, the drop fails while
    // the statement is reading and succeeds after hide.
    if (OnServer()) {
        // The rows after the first screen are read on a connection of the
        // grid's own, which hiding closes: a server waits for a reader rather
        // than refuse the drop.
        grid.scrollToBottom();
        QCoreApplication::processEvents();
        EXPECT_EQ(StreamConnection::OpenCount(), 1);
        grid.hide();
        EXPECT_EQ(StreamConnection::OpenCount(), 0);
        QSqlQuery drop(DBMgr::Instance().GetConnection());
        EXPECT_TRUE(drop.exec(QStringLiteral("drop table GridLines")));
        return;
    }
    // A statement still reading the table keeps it from being dropped.
    EXPECT_THROW(BaseDao().ExecSql(QStringLiteral("drop table GridLines")), DbError);
    grid.hide();
    EXPECT_NO_THROW(BaseDao().ExecSql(QStringLiteral("drop table GridLines")));
}

// Other forms post and read on the workstation's connection while the grid
// is half read: scrolling on still gives every row, once, in order.
TEST_F(LargeQueryGridTest, APostingWhileTheGridIsHalfReadLosesNoRow) {
    grid.Open(GridTestData::LinesWithTotal());
    grid.show();
    grid.scrollToBottom();
    QCoreApplication::processEvents();
    const int read = grid.RowCount();
    // More than the first page must be loaded, with more still unread, so the posting happens
    // mid-read.
    ASSERT_GT(read, QueryGridModel::FirstRows);
    ASSERT_TRUE(grid.model()->canFetchMore({}));

    PdtStockDao::OtherIncomeItem income;
    income.IncomeDate = QDate(2026, 3, 2);
    income.IncomeType = 41;
    income.IncomeAmount = 15;
    PdtStockDao().AddOtherIncome(income);
    EXPECT_EQ(Count(QStringLiteral("OtherIncome")), 1);
    // The posting wrote one OtherIncome row and left GridLines untouched.
    EXPECT_EQ(Count(QStringLiteral("GridLines")), Lines + 3);

    ScrollToTheEnd();
    ASSERT_TRUE(grid.IsComplete());
    ASSERT_EQ(grid.RowCount(), Lines + 4);
    // Checks every 997th row, starting two rows before the point where reading stood when the
    // income was posted, for Id row + 1. This confirms no row was lost or doubled across that
    // point.
    for (int row = read - 2; row < Lines + 3; row += 997)
        ASSERT_EQ(grid.GridModel()->record(row).value(0).toLongLong(), row + 1) << row;
    EXPECT_EQ(Text(grid, Lines + 2, 1), QStringLiteral("商品%1").arg(Lines));
    EXPECT_TRUE(grid.IsSumRow(Lines + 3));
    // Reading to the end closes the grid's own connection, leaving none open.
    EXPECT_EQ(StreamConnection::OpenCount(), 0); // the end closes the grid's own
}

// After hide and show, FetchAll continues from where reading stopped. The rows on either side of
// that point must be consecutive; for example, with 300 rows read, row 299 holds number 297 and
// row 300 holds number 298.
TEST_F(LargeQueryGridTest, ScrollingGoesOnWhereItStoppedAfterTheGridWasHidden) {
    grid.Open(GridTestData::LinesWithTotal());
    grid.show();
    grid.scrollToBottom();
    QCoreApplication::processEvents();
    const int read = grid.RowCount();
    grid.hide();
    grid.show();
    grid.FetchAll();
    EXPECT_GT(read, QueryGridModel::PageRows);
    ASSERT_EQ(grid.RowCount(), Lines + 4);
    EXPECT_EQ(Text(grid, read - 1, 1), QStringLiteral("商品%1").arg(read - 3));
    EXPECT_EQ(Text(grid, read, 1), QStringLiteral("商品%1").arg(read - 2));
    EXPECT_TRUE(grid.IsSumRow(Lines + 3));
}

TEST_F(LargeQueryGridTest, SortingRunsTheStatementAgainInThatOrderWithTheTotalKept) {
    grid.SetSortable(true);
    grid.Open(GridTestData::LinesWithTotal());
    grid.sortByColumn(3, Qt::DescendingOrder);
    EXPECT_EQ(Text(grid, 0, 1), QStringLiteral("商品%1").arg(Lines));
    EXPECT_EQ(Text(grid, 1, 1), QStringLiteral("商品%1").arg(Lines - 1));
    EXPECT_DOUBLE_EQ(grid.TotalRecord().value(QStringLiteral("Amount")).toDouble(), AmountSum());
    grid.FetchAll();
    ASSERT_EQ(grid.RowCount(), Lines + 4);
    EXPECT_EQ(Text(grid, Lines + 2, 1), QStringLiteral("商品1")); // 1.25, the smallest
    EXPECT_TRUE(grid.IsSumRow(Lines + 3));
}

// A statement that fails to open throws DbError and leaves the previous four rows shown and the
// grid open. Only Close empties it.
TEST_F(QueryGridTest, FailingStatementThrowsAndKeepsTheRowsShown) {
    QueryGrid grid;
    grid.Open(GridTestData::LinesWithTotal());
    EXPECT_THROW(grid.Open(SqlStatement("select Nope from GridLines")), DbError);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_TRUE(grid.IsOpen());
    grid.Close();
    EXPECT_FALSE(grid.IsOpen());
    EXPECT_EQ(grid.RowCount(), 0);
}

// With no current index the record is empty. Making a single cell current selects its whole row
// and yields every field of that row by name.
TEST_F(QueryGridTest, CurrentRecordIsTheWholeSelectedRow) {
    QueryGrid grid;
    grid.Open(GridTestData::LinesWithTotal());
    EXPECT_TRUE(grid.CurrentRecord().isEmpty());
    grid.setCurrentIndex(grid.model()->index(1, 2));
    EXPECT_EQ(grid.CurrentRecord().value(QStringLiteral("Name")).toString(),
              QStringLiteral("长裤"));
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
}

// Three pixels inside the right edge lies past any short left-aligned text, so only the row's
// background is sampled.
QColor Pixel(const QImage& image, const QRect& cell) {
    // Right end of a left-aligned text cell: background only.
    return image.pixelColor(cell.right() - 3, cell.center().y());
}

// Scans every pixel of the cell for the lowest gray value, so any dark text pixel pulls the result
// down.
int DarkestGray(const QImage& image, const QRect& cell) {
    int darkest = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

// The text colour is set to green, whose gray is (16 × 128) / 32 = 64, so any pixel darker than 60
// must come from the total row's black text. Selection and current index are cleared so no
// highlight covers the sampled cells. In the right-aligned number cell, the background is sampled
// near the left edge.
TEST_F(QueryGridTest, TotalRowIsPaintedSkyBlueWithBlackText) {
    QueryGrid grid;
    GridTestData::DressGrid(grid);
    grid.Open(GridTestData::LinesWithTotal());
    // A text colour that is not black, so the total row's black shows.
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Text, QColor(0, 128, 0));
    grid.setPalette(palette);
    grid.resize(500, 200);
    grid.show();
    grid.clearSelection();
    grid.setCurrentIndex({});

    const QImage image = grid.viewport()->grab().toImage();
    const QRect sumCell = grid.visualRect(grid.model()->index(3, 1));
    const QRect plainCell = grid.visualRect(grid.model()->index(2, 1));
    ASSERT_TRUE(image.rect().contains(sumCell));

    EXPECT_EQ(Pixel(image, sumCell), DrawSumRow::SumRowColor());
    EXPECT_NE(Pixel(image, plainCell), DrawSumRow::SumRowColor());
    const QRect sumNumber = grid.visualRect(grid.model()->index(3, 3));
    EXPECT_EQ(image.pixelColor(sumNumber.left() + 3, sumNumber.center().y()),
              DrawSumRow::SumRowColor());
    EXPECT_LT(DarkestGray(image, sumCell), 60);   // black text
    EXPECT_GT(DarkestGray(image, plainCell), 40); // green text, nothing black
}

// Columns named by field follow their field wherever a statement puts it; a
// field no column names stays hidden, a withheld column keeps its title.
TEST_F(QueryGridTest, NamedColumnsFollowTheirFieldsWhereverTheStatementPutsThem) {
    QueryGrid grid;
    const QList<ListingColumn> columns = {
        {QStringLiteral("Name"), QStringLiteral("商品名称"), 140, ColumnFormat::Plain, {}},
        {QStringLiteral("amount"), QStringLiteral("金额"), 90, ColumnFormat::TwoDecimals, {}},
        {QStringLiteral("Qty"), QStringLiteral("数量"), 60, ColumnFormat::Plain, {}}};
    grid.SetColumns(columns, {QStringLiteral("Qty")});
    const auto shown = [&] {
        QStringList titles;
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            if (!grid.isColumnHidden(column))
                titles << grid.model()->headerData(column, Qt::Horizontal).toString();
        return titles;
    };
    grid.Open(GridTestData::LinesWithTotal()); // Id, Name, Qty, Amount, IsSum
    EXPECT_EQ(shown(), (QStringList{"商品名称", "金额"}));
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("数量"));
    EXPECT_EQ(Text(grid, 0, 3), QStringLiteral("37.50"));
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 140);

    grid.Open(SqlStatement(
        QStringLiteral("select Amount, Qty, Name, Id, 0 as IsSum from GridLines order by Id")));
    EXPECT_EQ(shown(), (QStringList{"金额", "商品名称"}));
    EXPECT_EQ(grid.ColumnOf(QStringLiteral("name")), 2);
    EXPECT_EQ(grid.FieldOf(0), QStringLiteral("Amount"));
    EXPECT_EQ(Text(grid, 0, 0), QStringLiteral("37.50"));
    EXPECT_EQ(Text(grid, 0, 2), QStringLiteral("衬衫"));
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(2), 140);
    // No format stays behind at a position: the key now there is plain.
    EXPECT_EQ(grid.GridModel()->DisplayFormat(3), QString());

    grid.SetColumns(columns);
    EXPECT_EQ(shown(), (QStringList{"金额", "数量", "商品名称"}));
    EXPECT_EQ(Text(grid, 0, 1), QStringLiteral("3"));
}

// The statement returns bare values; the grid adds the units, writes dates and
// times out and names the total row in its first shown column.
TEST_F(QueryGridTest, UnitColumnsShowTheirUnitAndTheTotalRowItsName) {
    QueryGrid grid;
    const auto column = [](const char* field, ColumnFormat format) {
        return ListingColumn{
            QString::fromLatin1(field), QString::fromLatin1(field), 80, format, {}};
    };
    grid.SetColumns({column("RowKey", ColumnFormat::Plain), column("Day", ColumnFormat::LongDate),
                     column("Y", ColumnFormat::Year), column("M", ColumnFormat::Month),
                     column("D", ColumnFormat::Day), column("Days", ColumnFormat::Days),
                     column("Clock", ColumnFormat::ClockTime),
                     column("Amount", ColumnFormat::TwoDecimals)},
                    {QStringLiteral("RowKey")});
    grid.Open(SqlStatement(QStringLiteral(
        "select 7 as RowKey, '2026-03-12' as Day, 2026 as Y, 3 as M, 31 as D, 22 as Days, "
        "'09:05:00' as Clock, 5.5 as Amount, 0 as IsSum union all "
        "select 8, '2025-12-01', 2025, 12, 1, null, null, 1, 0 union all "
        "select null, null, null, null, null, '', null, 6.5, 1")));
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 1; c <= 7; ++c)
            cells << Text(grid, r, c);
        return cells;
    };
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(row(0), (QStringList{"2026年3月12日", "2026年", "3月", "31日", "22天", "09时05分00秒",
                                   "5.50"}));
    EXPECT_EQ(row(1),
              (QStringList{"2025年12月1日", "2025年", "12月", "1日", "未设置", "", "1.00"}));
    EXPECT_EQ(row(2), (QStringList{"合计", "", "", "", "", "", "6.50"}));
    EXPECT_EQ(Text(grid, 2, 0), QString()); // the hidden key column stays empty
    // A unit column is text: left-aligned, no number to export.
    const QModelIndex month = grid.model()->index(0, 3);
    EXPECT_EQ(month.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              int(Qt::AlignLeft));
    EXPECT_FALSE(month.data(QueryGridModel::NumberRole).isValid());
    // Rows streamed for an export read the same.
    QStringList streamed;
    // Each streamed row is formatted with RowCellData into the same text the grid shows. The
    // callback returns true for every row.
    grid.GridModel()->ForEachRow([&](const QVariantList& values) {
        streamed << grid.GridModel()->RowCellData(values, 1, Qt::DisplayRole).toString() +
                        QLatin1Char('|') +
                        grid.GridModel()->RowCellData(values, 3, Qt::DisplayRole).toString();
        return true;
    });
    EXPECT_EQ(streamed, (QStringList{"2026年3月12日|3月", "2025年12月1日|12月", "合计|"}));
}

} // namespace
