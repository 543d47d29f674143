// A shop file of the first release, upgraded: its figures are those the
// first release showed, except the balance sheet's money column (the cash
// held, no longer the month's flow) and the account histories' layout; what
// is posted afterwards is booked as the books now require.
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/FinanceDao.h"
#include "dao/LedgerCheck.h"
#include "dao/Money.h"
#include "dao/PdtStockDao.h"
#include "dao/StatisticsDao.h"
#include "support/LedgerFixture.h"
#include "support/QtPrinters.h"
#include "support/TestHome.h"
#include "support/UpgradeFixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// Every row of a statement, "a|b|c" with numbers in cents and nulls empty.
QStringList Rows(const SqlStatement& statement, int wholeColumns = 0) {
    return RowTexts(statement, wholeColumns);
}

QStringList Quiet(int from, int to) {
    QStringList rows;
    for (int month = from; month <= to; ++month)
        rows << QStringLiteral("%1|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00")
                    .arg(month);
    return rows;
}

class UpgradedShop : public ::testing::Test {
protected:
    void SetUp() override {
        path = MakeFirstReleaseFile(home.Path() + QStringLiteral("Vendalo.data"));
        DatabaseFile::Open(path, QStringLiteral("upgraded"));
        DBMgr::Instance().SetConnection(QStringLiteral("upgraded"));
    }
    void TearDown() override {
        DBMgr::Destroy();
        CommonInfo::Destroy();
    }

    static QStringList Sheet(int month) {
        const QDate close(2025, month, 1);
        const QDate open = close.addMonths(-1);
        return Rows(StatisticsDao::GetAssetsLiabilitiesSql(open.year(), open.month(), 2025, month));
    }

    TestHome home;
    QString path;
};

// The figures the first release showed for this file (its profit table, its
// balance sheets, listings and stock), compared with the upgraded file's.
TEST_F(UpgradedShop, KeepsTheFiguresOfTheFirstReleaseButTheCashHeld) {
    // The profit table as it was, with the two new columns at 0: the value
    // that vanished in March and the correction of April stay unbooked (no
    // record says when or where they happened).
    QStringList profit = {
        "1|218.00|-170.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|48.00",
        "2|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
        "3|0.00|0.00|0.00|0.00|0.00|0.00|100.00|-300.00|0.00|0.00|0.00|-200.00",
        "4|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
        "5|28.00|-10.00|-20.00|10.00|21.00|-20.00|0.00|0.00|-10.00|0.00|0.00|-1.00"};
    EXPECT_EQ(Rows(StatisticsDao::GetProfitTblSql(2025), 1), profit + Quiet(6, 12));

    // The first release showed the month's flow as money: 80, 0, -150, 0,
    // -50, 0 (and equity jumped in the quiet months). Now the cash held:
    // 80, 80, -70, -70, -120, -120; receivables, stock and payables as before.
    EXPECT_EQ(Sheet(1), (QStringList{"期初|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
                                     "期末|80.00|78.00|30.00|188.00|40.00|148.00|188.00"}));
    EXPECT_EQ(Sheet(2), (QStringList{"期初|80.00|78.00|30.00|188.00|40.00|148.00|188.00",
                                     "期末|80.00|78.00|30.00|188.00|40.00|148.00|188.00"}));
    EXPECT_EQ(Sheet(3), (QStringList{"期初|80.00|78.00|30.00|188.00|40.00|148.00|188.00",
                                     "期末|-70.00|28.00|80.00|38.00|80.00|-42.00|38.00"}));
    EXPECT_EQ(Sheet(4), (QStringList{"期初|-70.00|28.00|80.00|38.00|80.00|-42.00|38.00",
                                     "期末|-70.00|28.00|60.00|18.00|80.00|-62.00|18.00"}));
    EXPECT_EQ(Sheet(5), (QStringList{"期初|-70.00|28.00|60.00|18.00|80.00|-62.00|18.00",
                                     "期末|-120.00|77.00|30.00|-13.00|50.00|-63.00|-13.00"}));
    EXPECT_EQ(Sheet(7), (QStringList{"期初|-120.00|77.00|30.00|-13.00|50.00|-63.00|-13.00",
                                     "期末|-120.00|77.00|30.00|-13.00|50.00|-63.00|-13.00"}));

    // Listings and stock exactly as the first release showed them.
    EXPECT_EQ(Rows(FinanceDao::GetShouldIncomeQrySql(QDate(2025, 1, 1), QDate(2025, 12, 31), 0)),
              (QStringList{"2025-05-04|采购退货应收款|东方贸易|21.00|Admin||0",
                           "2025-01-10|销售应收款|张三|78.00|Admin||0",
                           "2025-01-20|销售应收款||0.00|Admin||0",
                           "2025-05-26|销售应收款|李四|28.00|Admin||0", "|||127.00|||1"}));
    EXPECT_EQ(Rows(FinanceDao::GetShouldPayQrySql(QDate(2025, 1, 1), QDate(2025, 12, 31), 0)),
              (QStringList{"2025-05-03|销售退货应付款|李四|0.00|Admin||0",
                           "2025-01-05|采购应付款|华联百货|40.00|Admin||0",
                           "2025-03-02|采购应付款|华联百货|40.00|Admin||0", "|||80.00|||1"}));
    EXPECT_EQ(Rows(FinanceDao::GetSumIncomeExpenseSql(2025), 1).mid(0, 6),
              (QStringList{"1|60.00|140.00|40.00|78.00", "2|0.00|0.00|40.00|78.00",
                           "3|300.00|150.00|80.00|28.00", "4|0.00|0.00|80.00|28.00",
                           "5|50.00|0.00|50.00|77.00", "6|0.00|0.00|50.00|77.00"}));
    EXPECT_EQ(Rows(SqlStatement(QStringLiteral("select PdtCode, PdtCount, PdtPrice from PdtCount "
                                               "order by PdtCode"))),
              (QStringList{"P0101|3.00|10.00", "P0102|0.00|0.00"}));
    // The months the first release wrote are left out of the check.
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// The account histories keep their open amounts and balances; goods and
// settlements now have totals of their own, and the money columns show only
// money that moved (李四's sale of May received nothing: the first release
// showed its extra cost of 2.00 as received).
TEST_F(UpgradedShop, AccountHistoriesSplitGoodsSettlementsAndExtraCost) {
    EXPECT_EQ(Rows(FinanceDao::GetClientHistorySql(1)),
              (QStringList{"2025-01-10|P0102|水壶||销售收入|180.00||100.00|2.00|78.00|78.00||0",
                           "2025-03-05||||收销售欠款||50.00|50.00||-50.00|28.00||0",
                           "|||||180.00|50.00|150.00|2.00|28.00|||1"}));
    EXPECT_EQ(Rows(FinanceDao::GetClientHistorySql(2)),
              (QStringList{"2025-05-03|P0101|茶杯||顾客退货支出|-20.00||-20.00|0.00|0.00|0.00||0",
                           "2025-05-26|P0101|茶杯||销售收入|30.00||0.00|2.00|28.00|28.00||0",
                           "|||||10.00|0.00|-20.00|2.00|28.00|||1"}));
    EXPECT_EQ(Rows(FinanceDao::GetSupplierHistorySql(1)),
              (QStringList{"2025-01-05|P0102|水壶||采购支出|100.00||60.00|0.00|40.00|40.00||0",
                           "2025-03-02|P0102|水壶||采购支出|40.00||0.00|0.00|40.00|80.00||0",
                           "2025-05-25||||付采购欠款||30.00|30.00||-30.00|50.00||0",
                           "|||||140.00|30.00|90.00|0.00|50.00|||1"}));
    EXPECT_EQ(Rows(FinanceDao::GetSupplierHistorySql(2)),
              (QStringList{"2025-05-04|P0101|茶杯||采购退货收入|-22.00||0.00|1.00|-21.00|-21.00||0",
                           "|||||-22.00|0.00|0.00|1.00|-21.00|||1"}));
}

// Postings after the upgrade: the worked example of a count that reaches 0
// (buy 10 @ 10, sell 15 @ 12, buy 5 @ 8) and a stock correction.
TEST_F(UpgradedShop, BooksWhatTheFirstReleaseLetVanish) {
    PdtStockDao dao;
    PdtStockDao::Purchase buy;
    buy.PdtCode = QStringLiteral("P0103");
    buy.IncCount = 10;
    buy.IncPrice = 10;
    buy.ActuallyPay = 100;
    buy.IncDate = QDate(2025, 7, 1);
    dao.AddPdtIncRecord(buy);
    PdtStockDao::Sale sale;
    sale.PdtCode = QStringLiteral("P0103");
    sale.PdtCount = 15;
    sale.PdtPrice = 12;
    sale.ActuallyIncome = 180;
    sale.DecDate = QDate(2025, 7, 2);
    dao.AddPdtDecRecord(sale);
    buy.IncCount = 5;
    buy.IncPrice = 8;
    buy.ActuallyPay = 40;
    buy.IncDate = QDate(2025, 8, 3);
    dao.AddPdtIncRecord(buy);
    const qint64 cups =
        BaseDao()
            .Scalar(SqlStatement(QStringLiteral("select Id from PdtCount where PdtCode = "
                                                "'P0101'")))
            .toLongLong();
    PdtStockDao::Correction count;
    count.Id = cups;
    count.PdtCode = QStringLiteral("P0101");
    count.PdtCount = 5;
    count.PdtPrice = 10;
    count.Date = QDate(2025, 9, 15);
    dao.UpdatePdtCount(count);

    const QStringList profit = Rows(StatisticsDao::GetProfitTblSql(2025), 1);
    // July: 180 of sales at a cost of 150. August: the row held -10 after the
    // purchase and is set to 0: +10. Together 40 (the first release: 30).
    EXPECT_EQ(
        profit[6],
        QStringLiteral("7|180.00|-150.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|30.00"));
    EXPECT_EQ(profit[7],
              QStringLiteral("8|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|10.00|0.00|10.00"));
    EXPECT_EQ(profit[8],
              QStringLiteral("9|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|20.00|20.00"));
    EXPECT_EQ(Rows(SqlStatement(QStringLiteral(
                  "select AdjustDate, PdtCode, AdjustAmount, PostingTable, PostingId from "
                  "PdtCostAdjust"))),
              QStringList{"2025-08-03|P0103|10.00|PdtIncRecord|4.00"});
    // Equity follows: +30, +10, +20 (the money paid and received, the stock).
    EXPECT_EQ(Rows(StatisticsDao::GetAssetsLiabilitiesSql(2025, 6, 2025, 9)),
              (QStringList{"期初|-120.00|77.00|30.00|-13.00|50.00|-63.00|-13.00",
                           "期末|-80.00|77.00|50.00|47.00|50.00|-3.00|47.00"}));
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// The upgrade sums the first release's records into the month summaries:
// the profit table's months, the parties' balances and the goods sold.
TEST_F(UpgradedShop, TheUpgradeSumsTheRecordsIntoTheMonthSummaries) {
    const QStringList profit = {
        "1|218.00|-170.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|48.00",
        "2|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
        "3|0.00|0.00|0.00|0.00|0.00|0.00|100.00|-300.00|0.00|0.00|0.00|-200.00",
        "4|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
        "5|28.00|-10.00|-20.00|10.00|21.00|-20.00|0.00|0.00|-10.00|0.00|0.00|-1.00"};
    const QString columns = QStringLiteral(
        "coalesce(s.SellIncome, 0), coalesce(s.SellCost, 0), coalesce(s.ReturnIncome, 0), "
        "coalesce(s.ReturnCost, 0), coalesce(s.BackIncome, 0), coalesce(s.BackCost, 0), "
        "coalesce(s.OtherIn, 0), coalesce(s.OtherOut, 0), coalesce(s.LossValue, 0), "
        "coalesce(s.CostAdjust, 0), coalesce(s.CountDiff, 0)");
    EXPECT_EQ(Rows(SqlStatement(
                       QStringLiteral("select a.Id, %1, %2 from MonthInc a left join "
                                      "MonthSum s on s.SumYear = 2025 and "
                                      "s.SumMonth = a.Id order by a.Id")
                           .arg(columns, QString(columns).replace(QStringLiteral(", coalesce"),
                                                                  QStringLiteral(" + coalesce")))),
                   1),
              profit + Quiet(6, 12));
    EXPECT_EQ(Rows(SqlStatement(QStringLiteral(
                       "select ClientId, SupplierId, sum(OpenMove) from PartyMonthSum "
                       "where ClientId <> -1 or SupplierId <> -1 group by ClientId, SupplierId "
                       "order by ClientId, SupplierId")),
                   2),
              (QStringList{"-1|1|-50.00", "-1|2|21.00", "1|-1|28.00", "2|-1|28.00"}));
    EXPECT_EQ(
        Rows(SqlStatement(QStringLiteral(
                 "select SumMonth, PdtCode, SellCount, SellAmount, SellProfit from PdtMonthSum "
                 "where SellCount <> 0 order by SumMonth, PdtCode")),
             1),
        (QStringList{"1|P0101|2.00|40.00|20.00", "1|P0102|15.00|180.00|28.00",
                     "5|P0101|1.00|30.00|18.00"}));
}

} // namespace
