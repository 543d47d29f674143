#include "core/charts/ChartData.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using Row = StatisticsDao::ChartRow;

// "name=value" per point, "name=-" for a point without value.
QStringList Text(const QList<ChartPoint>& points) {
    QStringList texts;
    for (const ChartPoint& point : points)
        texts << point.Name + QLatin1Char('=') +
                     (point.HasValue ? QString::number(point.Value) : QStringLiteral("-"));
    return texts;
}

TEST(ChartDataTest, PieDropsSlicesWithoutPositiveValue) {
    const QList<Row> rows = {
        {"甲", 30.5}, {"乙", std::nullopt}, {"丙", 0.0}, {"丁", -4.0}, {"戊", 100.0}};
    EXPECT_EQ(Text(ChartData::PieSlices(rows)), (QStringList{"戊=100", "甲=30.5"}));
    EXPECT_TRUE(ChartData::PieSlices({}).isEmpty());
}

TEST(ChartDataTest, PieSumsTheSmallestSlicesBeyondTheLimit) {
    QList<Row> rows;
    for (int i = 1; i <= 6; ++i)
        rows.append({QString::number(i), double(i)});
    EXPECT_EQ(Text(ChartData::PieSlices(rows, 6)),
              (QStringList{"6=6", "5=5", "4=4", "3=3", "2=2", "1=1"}));
    EXPECT_EQ(Text(ChartData::PieSlices(rows, 4)), (QStringList{"6=6", "5=5", "4=4", "其他=6"}));
    EXPECT_EQ(ChartData::PieSlices(QList<Row>(31, Row{"x", 1.0})).size(), ChartData::MaxSlices);
}

TEST(ChartDataTest, MonthsAlwaysTwelveInOrder) {
    const QList<Row> rows = {
        {"3", 740.0}, {"1", 1350.5}, {"2", std::nullopt}, {"12", -60.0}, {"13", 1.0}};
    EXPECT_EQ(Text(ChartData::MonthPoints(rows)),
              (QStringList{"1月=1350.5", "2月=-", "3月=740", "4月=-", "5月=-", "6月=-", "7月=-",
                           "8月=-", "9月=-", "10月=-", "11月=-", "12月=-60"}));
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
    for (const Case& c : cases)
        EXPECT_EQ(ChartData::ValueText(c.value, c.unit), c.text) << c.value;
}

} // namespace
