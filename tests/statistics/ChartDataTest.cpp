/*
 * Tests how ChartData turns StatisticsDao chart rows into chart points. Pie slices keep only
 * positive values, largest first, and the smallest beyond a limit are summed into a "其他" slice.
 * TopPieSlices names TopSlices slices by default, and MonthPoints places rows on twelve fixed
 * months. ValueText formats numbers with thousands groups and a unit. Text flattens points into
 * "name=value" strings so that whole outputs compare in one expectation.
 */
#include "core/charts/ChartData.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using Row = StatisticsDao::ChartRow;

// "name=value" per point, "name=-" for a point without value.
QStringList Text(const QList<ChartPoint>& points) {
    // QString::number gives the shortest form, so 100.0 prints as "100" and 30.5 as "30.5".
    QStringList texts;
    for (const ChartPoint& point : points)
        texts << point.Name + QLatin1Char('=') +
                     (point.HasValue ? QString::number(point.Value) : QStringLiteral("-"));
    return texts;
}

TEST(ChartDataTest, PieDropsSlicesWithoutPositiveValue) {
    const QList<Row> rows = {
        {"甲", 30.5}, {"乙", std::nullopt}, {"丙", 0.0}, {"丁", -4.0}, {"戊", 100.0}};
    // 乙 has no value, 丙 is zero and 丁 is negative, so all three are dropped. The rest are ordered
    // descending.
    EXPECT_EQ(Text(ChartData::PieSlices(rows)), (QStringList{"戊=100", "甲=30.5"}));
    EXPECT_TRUE(ChartData::PieSlices({}).isEmpty());
}

TEST(ChartDataTest, PieSumsTheSmallestSlicesBeyondTheLimit) {
    QList<Row> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append({QString::number(i), double(i)});
    EXPECT_EQ(Text(ChartData::PieSlices(rows, 6)),
              (QStringList{"6=6", "5=5", "4=4", "3=3", "2=2", "1=1"}));
    // For PieSlices the limit counts 其他 too: limit 4 gives three named slices plus 其他 = 3 + 2 + 1
    // = 6.
    EXPECT_EQ(Text(ChartData::PieSlices(rows, 4)), (QStringList{"6=6", "5=5", "4=4", "其他=6"}));
    // 31 equal rows are capped at MaxSlices.
    EXPECT_EQ(ChartData::PieSlices(QList<Row>(31, Row{"x", 1.0})).size(), ChartData::MaxSlices);
}

// Rows "n" worth n + 0.01·n (cents on purpose), in rising order so the
// sort has work to do; a row without a value and a zero row are mixed in.
QList<Row> RisingRows(int count) {
    // The pie functions drop both leading rows, so the slice counts depend only on count.
    QList<Row> rows{{QStringLiteral("空"), std::nullopt}, {QStringLiteral("零"), 0.0}};
    for (int n = 1; n <= count; ++n)
        rows.append({QString::number(n), n + 0.01 * n});
    return rows;
}

TEST(ChartDataTest, TopSlicesNameTheLargestAndSumTheRestToTheCent) {
    EXPECT_EQ(ChartData::TopSlices, 20);
    struct Case {
        int rows;
        qsizetype slices;
        bool rest;
    };
    // 20 rows fit exactly, 21 adds 其他 for a single row, and 5000 rows still give 21 slices.
    for (const Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{20, 20, false},
                         Case{21, 21, true}, Case{50, 21, true}, Case{5000, 21, true}}) {
        SCOPED_TRACE(c.rows);
        const QList<ChartPoint> slices = ChartData::TopPieSlices(RisingRows(c.rows));
        ASSERT_EQ(slices.size(), c.slices);
        const qsizetype named = c.rest ? slices.size() - 1 : slices.size();
        // Largest first: "rows", "rows - 1", ... each with its own value.
        for (qsizetype i = 0; i < named; ++i) {
            const int n = c.rows - int(i);
            EXPECT_EQ(slices[i].Name, QString::number(n));
            EXPECT_DOUBLE_EQ(slices[i].Value, n + 0.01 * n);
        }
        if (!c.rest)
            continue;
        EXPECT_EQ(slices.back().Name, QStringLiteral("其他"));
        // The rest are 1 .. rows - 20: (1.01)·k(k+1)/2 in cents.
        const qint64 k = c.rows - ChartData::TopSlices;
        // For 23 rows, k = 3 and the rest is 1.01 + 2.02 + 3.03 = 6.06, which is 606 = 101·3·4/2
        // cents. Rounding to cents absorbs floating drift over sums of thousands of rows.
        const qint64 restCents = 101 * k * (k + 1) / 2;
        EXPECT_EQ(qRound64(slices.back().Value * 100), restCents);
    }
}

TEST(ChartDataTest, TopSlicesFollowTheLimitGiven) {
    QList<Row> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append({QString::number(i), double(i)});
    // For TopPieSlices the limit counts only named slices: limit 3 gives three plus 其他, unlike
    // PieSlices above.
    EXPECT_EQ(Text(ChartData::TopPieSlices(rows, 3)), (QStringList{"6=6", "5=5", "4=4", "其他=6"}));
    EXPECT_EQ(Text(ChartData::TopPieSlices(rows, 6)),
              (QStringList{"6=6", "5=5", "4=4", "3=3", "2=2", "1=1"}));
    // Equal values keep the statement's order.
    EXPECT_EQ(Text(ChartData::TopPieSlices({{"乙", 2.0}, {"甲", 2.0}, {"丙", 1.0}}, 1)),
              (QStringList{"乙=2", "其他=3"}));
}

TEST(ChartDataTest, MonthsAlwaysTwelveInOrder) {
    const QList<Row> rows = {
        {"3", 740.0}, {"1", 1350.5}, {"2", std::nullopt}, {"12", -60.0}, {"13", 1.0}};
    // Month "13" is dropped, a null becomes "-", and the negative December value is kept, unlike
    // in pies.
    EXPECT_EQ(Text(ChartData::MonthPoints(rows)),
              (QStringList{"1月=1350.5", "2月=-", "3月=740", "4月=-", "5月=-", "6月=-", "7月=-",
                           "8月=-", "9月=-", "10月=-", "11月=-", "12月=-60"}));
    // IsEmpty is true only when no point has a value; a zero still counts as a value.
    EXPECT_FALSE(ChartData::IsEmpty(ChartData::MonthPoints(rows)));
    EXPECT_TRUE(ChartData::IsEmpty(ChartData::MonthPoints({{"5", std::nullopt}})));
    EXPECT_FALSE(ChartData::IsEmpty(ChartData::MonthPoints({{"5", 0.0}})));
}

TEST(ChartDataTest, ValueTextGroupsThousandsAndKeepsUpToThreeDecimals) {
    struct Case {
        double value;
        QString unit;
        QString text;
    };
    const Case cases[] = {
        {0, {}, "0"},
        {1234567.5, {}, "1,234,567.5"},
        {0.1234, "元", "0.123 元"},
        {-1500, "元", "-1,500 元"},
        {12, "件", "12 件"},
        {-0.0001, {}, "0"},
    };
    // The unit follows after a space. -0.0001 rounds to zero at three decimals and prints as "0",
    // without a sign.
    for (const Case& c : cases)
        EXPECT_EQ(ChartData::ValueText(c.value, c.unit), c.text) << c.value;
}

} // namespace
