/*
 * Checks the chart queries of StatisticsDao against the sales, stock and catalogue rows set up by
 * ChartFixture, by reading each chart through OpenChart and comparing its rows as "label=value"
 * text. Sales and profit are charted by product, by month and by client source, for a year or for
 * one month. Stock is split into the products below a category or into the variants of one
 * product. Each expected list gives the rows in the order the chart returns them.
 */
#include "ChartFixture.h"

#include "dao/StatisticsDao.h"
#include "dao/StyleStrings.h"

#include <QStringList>

namespace {

// "label=value" per row, "label=-" for a null value.
QStringList Rows(const SqlStatement& statement, bool money = true) {
    // The money flag goes straight to OpenChart: stock counts pass false, and amounts keep the
    // default true.
    QStringList rows;
    for (const StatisticsDao::ChartRow& row : StatisticsDao().OpenChart(statement, money))
        rows << row.Label + QLatin1Char('=') +
                    (row.Value ? QString::number(*row.Value) : QStringLiteral("-"));
    return rows;
}

// There are always twelve entries, months 1 to 12 in order. A month missing from `values` reads as
// the null marker "-", so {3: "740"} gives "1=-", "2=-", "3=740", … "12=-".
QStringList TwelveMonths(const QMap<int, QString>& values) {
    QStringList rows;
    for (int month = 1; month <= 12; ++month)
        rows << QStringLiteral("%1=%2").arg(month).arg(values.value(month, QStringLiteral("-")));
    return rows;
}

class StatisticsDaoTest : public ChartFixture {};

TEST_F(StatisticsDaoTest, SalesByProductSumTheYearOrOneMonth) {
    struct Case {
        int month;
        QStringList rows;
    };
    // P0999 has no catalogue node; the sales of 2024 and 2026 stay out.
    const Case cases[] = {
        {0, {"夹克=500", "衬衫=350.5", "跑鞋=300"}},
        {1, {"衬衫=350.5"}},
        {2, {}},
        {3, {"夹克=500", "跑鞋=240"}},
        {12, {"跑鞋=60"}},
    };
    // Month 0 stands for the whole year, so its rows hold the sums of months 1, 3 and 12 (跑鞋 300 =
    // 240 + 60). Month 2 has no sales and yields no rows at all, not a zero row.
    for (const Case& c : cases)
        EXPECT_EQ(Rows(StatisticsDao::GetSellByPdtSql(2025, c.month)), c.rows) << c.month;
}

TEST_F(StatisticsDaoTest, SalesByMonthGiveTwelveRowsNullWithoutSales) {
    EXPECT_EQ(Rows(StatisticsDao::GetSellByMonthSql(2025)),
              TwelveMonths({{1, "1350.5"}, {3, "740"}, {12, "60"}}));
    // A year without any sales still gives all twelve months, each with a null value.
    EXPECT_EQ(Rows(StatisticsDao::GetSellByMonthSql(2023)), TwelveMonths({}));
}

TEST_F(StatisticsDaoTest, ProfitByMonthKeepsLosses) {
    EXPECT_EQ(Rows(StatisticsDao::GetProfitByMonthSql(2025)),
              TwelveMonths({{1, "75.25"}, {3, "105"}, {12, "10"}}));
    EXPECT_EQ(Rows(StatisticsDao::GetProfitByMonthSql(2026)), TwelveMonths({{1, "999"}}));
}

TEST_F(StatisticsDaoTest, SalesBySourceLeaveOutSourcesWithoutCode) {
    EXPECT_EQ(Rows(StatisticsDao::GetSellByClientFromSql(2025, 1)),
              (QStringList{"网上商城=1200", "线下门店=150.5"}));
    EXPECT_EQ(Rows(StatisticsDao::GetSellByClientFromSql(2025, 3)), QStringList{"网上商城=240"});
    // A month without sales gives an empty list rather than sources with zero values.
    EXPECT_EQ(Rows(StatisticsDao::GetSellByClientFromSql(2025, 2)), QStringList{});
}

TEST_F(StatisticsDaoTest, AmountsAreRoundedToCentsOnReading) {
    AddSale(QStringLiteral("P0202"), QStringLiteral("2025-06-01"), 1, 1.005, 0, Mall);
    // A double cannot hold 1.005 exactly and keeps a value just below it, yet the expected 1.01
    // requires the half cent to round up when the amount is read.
    EXPECT_EQ(Rows(StatisticsDao::GetSellByPdtSql(2025, 6)), QStringList{"袜子=1.01"});
}

TEST_F(StatisticsDaoTest, StockOfCategoryIsSplitIntoProducts) {
    const PdtDefineInfo clothes = Record(QStringLiteral("P01"));
    // Counts are read with money off and amounts with money on. The expected rows run from the
    // largest value down, and the root record spreads over products of both categories.
    EXPECT_EQ(Rows(StatisticsDao::GetPdtCountDistSql(true, clothes, {}), false),
              (QStringList{"衬衫=11", "夹克=2"}));
    EXPECT_EQ(Rows(StatisticsDao::GetPdtCountDistSql(false, clothes, {})),
              (QStringList{"夹克=600", "衬衫=593"}));
    EXPECT_EQ(Rows(StatisticsDao::GetPdtCountDistSql(true, PdtDefineInfo::Root(), {}), false),
              (QStringList{"衬衫=11", "跑鞋=5", "袜子=3", "夹克=2"}));
}

TEST_F(StatisticsDaoTest, StockOfProductIsSplitIntoChosenVariants) {
    const PdtDefineInfo shirt = Record(QStringLiteral("P0101"));
    const QString any = StyleStrings::AnyId;
    struct Case {
        bool byCount;
        QStringList chosen;
        QStringList rows;
    };
    // `chosen` holds one value id per bound group, in binding order (颜色 then 尺码), and AnyId leaves
    // that group open. A label joins the variant's values with a space, and 蓝 M has no stock, so
    // it yields no rows.
    const Case cases[] = {
        {true, {any, any}, {"蓝 L=6", "红 M=4", "红 XL=1"}},
        {false, {any, any}, {"蓝 L=333", "红 M=200", "红 XL=60"}},
        {true, {QString::number(cat.Red), any}, {"红 M=4", "红 XL=1"}},
        {true, {QString::number(cat.Red), QString::number(cat.XL)}, {"红 XL=1"}},
        {true, {QString::number(cat.Blue), QString::number(cat.M)}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(StatisticsDao::GetPdtCountDistSql(c.byCount, shirt, c.chosen), !c.byCount),
                  c.rows)
            << c.chosen.join(',').toStdString();
}

TEST_F(StatisticsDaoTest, ProductWithoutGroupsShowsItsOwnName) {
    EXPECT_EQ(
        Rows(StatisticsDao::GetPdtCountDistSql(true, Record(QStringLiteral("P0202")), {}), false),
        QStringList{"袜子=3"});
}

TEST_F(StatisticsDaoTest, QuotesInNamesAreData) {
    CatalogueFixture::StoreNode(QStringLiteral("P03"), QStringLiteral("P"),
                                QStringLiteral("O'Brien's; drop table PdtCount"), false, 3);
    AddStock(QStringLiteral("P03"), QString(), QString(), 1, 1);
    PdtDefineInfo record = Record(QStringLiteral("P03"));
    EXPECT_EQ(Rows(StatisticsDao::GetPdtCountDistSql(true, record, {}), false),
              QStringList{"O'Brien's; drop table PdtCount=1"});
    // The table still answers with its rows, so the quoted name was bound as data and never run as
    // SQL.
    EXPECT_EQ(Count(QStringLiteral("PdtCount")), 7);
}

} // namespace
