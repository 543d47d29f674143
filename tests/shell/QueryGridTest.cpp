#include "GridTestData.h"

#include "dao/DbError.h"
#include "shell/DrawSumRow.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "support/DbTest.h"

#include <QHeaderView>
#include <QImage>

namespace {

class QueryGridTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        GridTestData::CreateTable();
        GridTestData::AddLine(QStringLiteral("衬衫"), 3, 37.5);
        GridTestData::AddLine(QStringLiteral("长裤"), 1, 120);
        GridTestData::AddLine(QStringLiteral("外套"), 2, 599.9);
    }

    static QString Text(const QueryGrid& grid, int row, int column) {
        return grid.model()->index(row, column).data().toString();
    }
};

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

TEST_F(QueryGridTest, ManyRowsAreAllReadAndTheTotalRowIsLast) {
    GridTestData::AddLines(100000);
    QueryGrid grid;
    grid.Open(GridTestData::LinesWithTotal());
    ASSERT_EQ(grid.RowCount(), 100004);
    EXPECT_TRUE(grid.IsSumRow(100003));
    EXPECT_EQ(Text(grid, 100003, 1), QStringLiteral("合计"));
    EXPECT_FALSE(grid.model()->canFetchMore({}));
}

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

TEST_F(QueryGridTest, CurrentRecordIsTheWholeSelectedRow) {
    QueryGrid grid;
    grid.Open(GridTestData::LinesWithTotal());
    EXPECT_TRUE(grid.CurrentRecord().isEmpty());
    grid.setCurrentIndex(grid.model()->index(1, 2));
    EXPECT_EQ(grid.CurrentRecord().value(QStringLiteral("Name")).toString(),
              QStringLiteral("长裤"));
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
}

QColor Pixel(const QImage& image, const QRect& cell) {
    // Right end of a left-aligned text cell: background only.
    return image.pixelColor(cell.right() - 3, cell.center().y());
}

int DarkestGray(const QImage& image, const QRect& cell) {
    int darkest = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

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

} // namespace
