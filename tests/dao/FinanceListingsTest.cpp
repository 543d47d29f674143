/*
 * Posts a small shop's trades through the ledger DAO and compares FinanceDao's SQL listings, cell
 * by cell, with hand-worked tables. SetUp records the trades in date order through Sell, Buy,
 * Other and two direct return records. Read runs each returned SqlStatement and renders every cell
 * as text. Shown then drops the trailing IsSum flag after checking that only the last row is the
 * total. The listings take a date range and a grouping: each record (0), by day (1), by month (2)
 * or by year (3), and month and year grouping widen the range to whole periods. Other tests cover
 * the yearly summary, the party histories, open balances, and whether the record tables are read
 * through an index.
 */
#include "dao/DBMgr.h"
#include "dao/FinanceDao.h"
#include "support/LedgerFixture.h"
#include "support/QtPrinters.h"
#include "support/QueryPlan.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using Rows = QList<QStringList>;
using Listing = SqlStatement (*)(const QDate&, const QDate&, int);

// A small shop around a year boundary, posted through the ledger in date
// order. February 2026 has no record at all. Worked out by hand:
//   张三: sale 2025-12-31 (60, got 50, open 10), receipt 2026-01-10 (7),
//         return 2026-01-15 (30, paid back 25, open 5), sale 2026-03-15 (40, paid)
//         balance 10 → 3 → -2 → -2
//   李四: sale 2026-01-31 (30, nothing paid): balance 30
//   walk-in sale 2026-01-01 (20, paid)
//   华联百货: purchase 2026-01-01 (40, paid 30), return 2026-03-01 (8, got 5),
//         payment 2026-03-20 (6): balance -10 → -7 → -1
//   东方贸易: purchase 2026-03-31 (30, paid)
//   other: income 2025-12-15 (其他收入 15), wages 2026-01-20 (王五 100)
class FinanceListingsTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        // The four parties are taken from the Clients and Suppliers lists that the base fixture
        // fills. Their ids stay -1 until this runs.
        BuildShop();
        BaseDao staff;
        staff.InsertRecord(QStringLiteral("EmployeeInfo"), {QStringLiteral("EmployeeName")},
                           {QStringLiteral("王五")});
        // The employee's id is kept for the wage posting below, whose listing row must name 王五.
        const qint64 wang = staff.LastInsertId();
        zhang = Clients[0];
        li = Clients[1];
        hualian = Suppliers[0];
        dongfang = Suppliers[1];
        Stock(QStringLiteral("P0101"), QString(), 100, 5, QDate(2025, 12, 1));
        Other(QDate(2025, 12, 15), 41, 15);
        // Calls run in date order so each party's balance moves as in the class comment. For
        // example, 2 × 30 = 60 sold with 50 received leaves 张三 owing 10.
        Sell(QDate(2025, 12, 31), zhang, 2, 30, 50);
        // A client id of -1 is a walk-in sale. Its rows show an empty party name.
        Sell(QDate(2026, 1, 1), -1, 1, 20, 20);
        Buy(QDate(2026, 1, 1), hualian, 10, 4, 30);
        // A posting tied to 张三 for 7, which brings his balance from 10 to 3.
        Other(QDate(2026, 1, 10), 42, 7, zhang);
        PdtStockDao::ClientReturn back;
        back.PdtCode = QStringLiteral("P0101");
        back.PdtCount = 1;
        back.PdtPrice = 30;
        back.ActuallyPay = 25;
        back.SaleId = Operator;
        back.ReturnDate = QDate(2026, 1, 15);
        back.ClientId = zhang;
        // A return of 30 with 25 paid back lowers 张三's balance by a further 5, from 3 to -2.
        Dao().AddClientPdtReturn(back);
        // Money paid out is posted with a negative amount. The expense listing shows it as 100.00
        // against 王五.
        Other(QDate(2026, 1, 20), 10, -100, -1, -1, wang);
        // Nothing received, so all 30 of this sale stays open for 李四.
        Sell(QDate(2026, 1, 31), li, 3, 10, 0);
        // A variant whose name was never recorded.
        PdtStockDao::SupplierReturn toSupplier;
        toSupplier.PdtCode = QStringLiteral("P0102");
        toSupplier.PdtStyleString = QStringLiteral("1:2");
        toSupplier.ReturnCount = 2;
        toSupplier.ReturnPrice = 4;
        toSupplier.ActuallyIncome = 5;
        toSupplier.SupplierId = hualian;
        toSupplier.OperatorId = Operator;
        toSupplier.ReturnDate = QDate(2026, 3, 1);
        // 2 × 4 = 8 returned with 5 received lowers 华联百货's open 10 by 3, leaving 7.
        Dao().AddSupplierPdtReturn(toSupplier);
        Sell(QDate(2026, 3, 15), zhang, 1, 40, 40);
        // A payment of 6 to 华联百货 takes its balance from -7 to -1 as stored, which shows as 1 in
        // its history.
        Other(QDate(2026, 3, 20), 40, -6, -1, hualian);
        // Paid in full (5 × 6 = 30), so 东方贸易 never has an open balance.
        Buy(QDate(2026, 3, 31), dongfang, 5, 6, 30);
    }

    // Every helper posts product P0101 under the fixture's Operator. -1 for a party means none.
    void Sell(const QDate& date, qint64 client, double count, double price, double received) {
        PdtStockDao::Sale sale;
        sale.PdtCode = QStringLiteral("P0101");
        sale.PdtCount = count;
        sale.PdtPrice = price;
        sale.ActuallyIncome = received;
        sale.SaleId = Operator;
        sale.DecDate = date;
        sale.ClientId = client;
        Dao().AddPdtDecRecord(sale);
    }
    void Buy(const QDate& date, qint64 supplier, double count, double price, double paid) {
        PdtStockDao::Purchase purchase;
        purchase.PdtCode = QStringLiteral("P0101");
        purchase.IncCount = count;
        purchase.IncPrice = price;
        purchase.ActuallyPay = paid;
        purchase.SupplierId = supplier;
        purchase.OperatorId = Operator;
        purchase.IncDate = date;
        Dao().AddPdtIncRecord(purchase);
    }
    void Other(const QDate& date, int type, double amount, qint64 client = -1, qint64 supplier = -1,
               qint64 employee = -1) {
        PdtStockDao::OtherIncomeItem item;
        item.IncomeDate = date;
        item.IncomeType = type;
        item.IncomeAmount = amount;
        item.ClientId = client;
        item.SupplierId = supplier;
        item.EmployeeId = employee;
        item.OperatorId = Operator;
        Dao().AddOtherIncome(item);
    }

    // Every row as texts; numbers with two decimals, nulls empty; the period
    // and month columns hold whole numbers, shown as they are.
    static Rows Read(const SqlStatement& statement) {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        BaseDao().OpenSql(query, statement);
        // These columns hold period numbers, not money, so they keep their plain text, as in
        // "2026" or "12".
        static const QStringList whole = {"P1", "P2", "P3", "MonthName"};
        Rows rows;
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant v = query.value(i);
                if (query.isNull(i)) {
                    row << QString(); // a server types its nulls: no "0" for one
                    continue;
                }
                // Only numeric cells are formatted with two decimals. Text cells such as dates and
                // names pass through toString unchanged.
                const int type = v.typeId();
                const bool number = type == QMetaType::Double || type == QMetaType::LongLong ||
                                    type == QMetaType::ULongLong || type == QMetaType::Int;
                // A server gives unquoted names in lower case.
                const bool money =
                    number && !whole.contains(query.record().fieldName(i), Qt::CaseInsensitive);
                row << (money ? QString::number(v.toDouble(), 'f', 2) : v.toString());
            }
            rows << row;
        }
        return rows;
    }
    // The rows without the trailing IsSum column; checks it on the way.
    static Rows Shown(const SqlStatement& statement) {
        Rows rows = Read(statement);
        for (int i = 0; i < rows.size(); ++i) {
            // The total is the last row, so it alone must carry IsSum "1". takeLast also removes
            // the flag from the returned row.
            EXPECT_EQ(rows[i].takeLast(), i + 1 == rows.size() ? "1" : "0") << i;
        }
        return rows;
    }

    qint64 zhang = -1, li = -1, hualian = -1, dongfang = -1;
};

TEST_F(FinanceListingsTest, IncomeOfEachRecordKeepsTheFirstAndLastDayAndSumsThem) {
    // Both ends of the range are inclusive, so the sales on 2026-01-01 and 2026-03-15 both appear.
    // The total is 7 + 20 + 0 + 40 + 5 = 72.
    EXPECT_EQ(Shown(FinanceDao::GetIncomeQrySql(QDate(2026, 1, 1), QDate(2026, 3, 15), 0)),
              (Rows{{"2026-01-10", "收到客户欠款", "", "7.00", "Admin", ""},
                    {"2026-01-01", "销售收入", "", "20.00", "Admin", ""},
                    {"2026-01-31", "销售收入", "李四", "0.00", "Admin", ""},
                    {"2026-03-15", "销售收入", "张三", "40.00", "Admin", ""},
                    {"2026-03-01", "采购退货回款", "华联百货", "5.00", "Admin", ""},
                    {"", "", "", "72.00", "", ""}}));
}

TEST_F(FinanceListingsTest, ExpensesOfEachRecordNameThePaidEmployee) {
    // The total is 100 + 6 + 30 + 30 + 25 = 191. The 2025 income and the February gap leave
    // nothing else in the range.
    EXPECT_EQ(Shown(FinanceDao::GetExpensesQrySql(QDate(2026, 1, 1), QDate(2026, 3, 31), 0)),
              (Rows{{"2026-01-20", "员工工资", "王五", "100.00", "Admin", ""},
                    {"2026-03-20", "支付供应商货款", "", "6.00", "Admin", ""},
                    {"2026-01-01", "采购支出", "华联百货", "30.00", "Admin", ""},
                    {"2026-03-31", "采购支出", "东方贸易", "30.00", "Admin", ""},
                    {"2026-01-15", "销售退货支出", "张三", "25.00", "Admin", ""},
                    {"", "", "", "191.00", "", ""}}));
}

TEST_F(FinanceListingsTest, ByMonthTakesWholeMonthsAndSkipsAMonthWithoutRecords) {
    // The range starts and ends inside January and March.
    EXPECT_EQ(Shown(FinanceDao::GetIncomeQrySql(QDate(2026, 1, 20), QDate(2026, 3, 10), 2)),
              (Rows{{"2026", "1", "收到客户欠款", "", "7.00"},
                    {"2026", "1", "销售收入", "", "20.00"},
                    {"2026", "1", "销售收入", "李四", "0.00"},
                    {"2026", "3", "销售收入", "张三", "40.00"},
                    {"2026", "3", "采购退货回款", "华联百货", "5.00"},
                    {"", "", "", "", "72.00"}}));
    // Dec 31 to Mar 1 widens to December through March. The open amounts are 3 + 10 + 0 + 30 + 0 =
    // 43, and the walk-in and fully paid sales still show as 0.00 rows.
    EXPECT_EQ(Shown(FinanceDao::GetShouldIncomeQrySql(QDate(2025, 12, 31), QDate(2026, 3, 1), 2)),
              (Rows{{"2026", "3", "采购退货应收款", "华联百货", "3.00"},
                    {"2025", "12", "销售应收款", "张三", "10.00"},
                    {"2026", "1", "销售应收款", "", "0.00"},
                    {"2026", "1", "销售应收款", "李四", "30.00"},
                    {"2026", "3", "销售应收款", "张三", "0.00"},
                    {"", "", "", "", "43.00"}}));
}

TEST_F(FinanceListingsTest, ByDayAndByYearGroupAcrossTheYearBoundary) {
    // Day grouping splits year, month and day into columns. The total is 50 + 20 = 70 across the
    // year change.
    EXPECT_EQ(Shown(FinanceDao::GetIncomeQrySql(QDate(2025, 12, 31), QDate(2026, 1, 1), 1)),
              (Rows{{"2025", "12", "31", "销售收入", "张三", "50.00"},
                    {"2026", "1", "1", "销售收入", "", "20.00"},
                    {"", "", "", "", "", "70.00"}}));
    // By year the range takes whole years.
    EXPECT_EQ(Shown(FinanceDao::GetIncomeQrySql(QDate(2025, 12, 20), QDate(2026, 1, 2), 3)),
              (Rows{{"2025", "其他收入", "", "15.00"},
                    {"2026", "收到客户欠款", "", "7.00"},
                    {"2025", "销售收入", "张三", "50.00"},
                    {"2026", "销售收入", "", "20.00"},
                    {"2026", "销售收入", "李四", "0.00"},
                    {"2026", "销售收入", "张三", "40.00"},
                    {"2026", "采购退货回款", "华联百货", "5.00"},
                    {"", "", "", "137.00"}}));
    // A one-day range in June still yields all of 2026's payables: 5 + 10 + 0 = 15. 华联百货's 10 is
    // the amount left open by the purchase, not its current balance.
    EXPECT_EQ(Shown(FinanceDao::GetShouldPayQrySql(QDate(2026, 6, 1), QDate(2026, 6, 1), 3)),
              (Rows{{"2026", "销售退货应付款", "张三", "5.00"},
                    {"2026", "采购应付款", "华联百货", "10.00"},
                    {"2026", "采购应付款", "东方贸易", "0.00"},
                    {"", "", "", "15.00"}}));
}

TEST_F(FinanceListingsTest, APeriodWithoutRecordsShowsOnlyAZeroTotal) {
    const QList<Listing> listings = {FinanceDao::GetIncomeQrySql, FinanceDao::GetExpensesQrySql,
                                     FinanceDao::GetShouldIncomeQrySql,
                                     FinanceDao::GetShouldPayQrySql};
    for (Listing listing : listings) {
        // The width shrinks as grouping coarsens. Kind 0 gives six columns with the amount at
        // index 3, kind 1 gives 7 - 1 = 6 and kind 2 gives 7 - 2 = 5, each with the amount last.
        for (int kind = 0; kind <= 2; ++kind) {
            const Rows rows = Shown(listing(QDate(2026, 2, 1), QDate(2026, 2, 28), kind));
            ASSERT_EQ(rows.size(), 1) << kind;
            EXPECT_EQ(rows[0].first(), "") << kind; // null: the grid names the total
            EXPECT_EQ(rows[0][kind == 0 ? 3 : rows[0].size() - 1], "0.00") << kind;
            EXPECT_EQ(rows[0].size(), kind == 0 ? 6 : 7 - kind) << kind;
        }
    }
}

TEST_F(FinanceListingsTest, TheSummaryCarriesBalancesIntoMonthsWithoutPostings) {
    // January's 155.00 is paid out: 100 wages + 30 on the purchase + 25 returned. 27.00 is 7 + 20
    // + 0 received. 12.00 is what the shop owes (10 to 华联百货, 2 to 张三) and 30.00 what 李四 owes.
    Rows expected = {{"1", "155.00", "27.00", "12.00", "30.00"},
                     {"2", "0.00", "0.00", "12.00", "30.00"},
                     {"3", "36.00", "45.00", "3.00", "30.00"}};
    for (int month = 4; month <= 12; ++month)
        expected << QStringList{QString::number(month), "0.00", "0.00", "3.00", "30.00"};
    EXPECT_EQ(Read(FinanceDao::GetSumIncomeExpenseSql(2026)), expected);

    const Rows before = Read(FinanceDao::GetSumIncomeExpenseSql(2025));
    ASSERT_EQ(before.size(), 12);
    EXPECT_EQ(before[10], (QStringList{"11", "0.00", "0.00", "0.00", "0.00"}));
    // December 2025 received 15 + 50 = 65, and 张三's open 10 is the only receivable.
    EXPECT_EQ(before[11], (QStringList{"12", "0.00", "65.00", "0.00", "10.00"}));
    EXPECT_EQ(Read(FinanceDao::GetMonthBalanceSql(2026, 2, 2)), (Rows{{"2.00", "12.00", "30.00"}}));
    // A year without any record: twelve rows of zeros.
    const Rows empty = Read(FinanceDao::GetSumIncomeExpenseSql(2019));
    ASSERT_EQ(empty.size(), 12);
    EXPECT_EQ(empty[0], (QStringList{"1", "0.00", "0.00", "0.00", "0.00"}));
}

// Goods (returns negative) and settlements each have their total; the money
// column holds only money that moved, the shop's extra cost its own column.
TEST_F(FinanceListingsTest, TheClientHistoryRunsUpToTheClientsBalance) {
    // The running balance goes 10, 3, -2, -2. The totals are goods 60 - 30 + 40 = 70, settlement
    // 7, money 50 + 7 - 25 + 40 = 72, and change -2.
    EXPECT_EQ(
        Shown(FinanceDao::GetClientHistorySql(zhang)),
        (Rows{{"2025-12-31", "P0101", "茶杯", "", "销售收入", "60.00", "", "50.00", "0.00", "10.00",
               "10.00", ""},
              {"2026-01-10", "", "", "", "收销售欠款", "", "7.00", "7.00", "", "-7.00", "3.00", ""},
              {"2026-01-15", "P0101", "茶杯", "", "顾客退货支出", "-30.00", "", "-25.00", "0.00",
               "-5.00", "-2.00", ""},
              {"2026-03-15", "P0101", "茶杯", "", "销售收入", "40.00", "", "40.00", "0.00", "0.00",
               "-2.00", ""},
              {"", "", "", "", "", "70.00", "7.00", "72.00", "0.00", "-2.00", "", ""}}));
    // The last record row is second from the end because Read keeps the total row. Its running
    // balance must equal the stored balance for each client.
    for (qint64 client : {zhang, li}) {
        const Rows rows = Read(FinanceDao::GetClientHistorySql(client));
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows[rows.size() - 2][10],
                  QString::number(Value(QStringLiteral("select ShouldIncomeAmount from "
                                                       "ShouldIncomeAmount where ClientId = %1")
                                            .arg(client))
                                      .toDouble(),
                                  'f', 2));
    }
}

// The shop's extra cost of a sale is no money received: it lowers what the
// client owes, in a column of its own.
TEST_F(FinanceListingsTest, TheShopsExtraCostIsNoMoneyThatMoved) {
    PdtStockDao::Sale sale;
    sale.PdtCode = QStringLiteral("P0101");
    sale.PdtCount = 1;
    sale.PdtPrice = 12;
    sale.ExtraPay = 2;
    sale.SaleId = Operator;
    sale.DecDate = QDate(2026, 4, 1);
    sale.ClientId = li;
    Dao().AddPdtDecRecord(sale);
    // mid(1) skips 李四's January sale. The 12 sale with 2 extra cost and nothing received adds 10,
    // so the balance goes from 30 to 40 and goods total 30 + 12 = 42.
    EXPECT_EQ(Shown(FinanceDao::GetClientHistorySql(li)).mid(1),
              (Rows{{"2026-04-01", "P0101", "茶杯", "", "销售收入", "12.00", "", "0.00", "2.00",
                     "10.00", "40.00", ""},
                    {"", "", "", "", "", "42.00", "0.00", "0.00", "2.00", "40.00", "", ""}}));
}

TEST_F(FinanceListingsTest, TheSupplierHistoryKeepsAReturnOfAnUnnamedVariant) {
    // The running balance goes 10, 7, 1. Money moved is 30 - 5 + 6 = 31, and the P0102 return
    // keeps its row with an empty style name.
    EXPECT_EQ(
        Shown(FinanceDao::GetSupplierHistorySql(hualian)),
        (Rows{{"2026-01-01", "P0101", "茶杯", "", "采购支出", "40.00", "", "30.00", "0.00", "10.00",
               "10.00", ""},
              {"2026-03-01", "P0102", "水壶", "", "采购退货收入", "-8.00", "", "-5.00", "0.00",
               "-3.00", "7.00", ""},
              {"2026-03-20", "", "", "", "付采购欠款", "", "6.00", "6.00", "", "-6.00", "1.00", ""},
              {"", "", "", "", "", "32.00", "6.00", "31.00", "0.00", "1.00", "", ""}}));
    // What the shop owes the supplier: its balance with the sign turned.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select ShouldIncomeAmount from ShouldIncomeAmount "
                                          "where SupplierId = %1")
                               .arg(hualian))
                         .toDouble(),
                     -1.0);
    // An unknown supplier yields only the total row, all zeros.
    const Rows none = Shown(FinanceDao::GetSupplierHistorySql(9999));
    EXPECT_EQ(none, (Rows{{"", "", "", "", "", "0.00", "0.00", "0.00", "0.00", "0.00", "", ""}}));
}

// Beside the amounts as they arose, what each party owes now: 张三 is owed 2
// by the shop (a payable), 李四 owes 30, 华联百货 is owed 1.
TEST_F(FinanceListingsTest, OpenAmountsPerPartyAndTheirTotal) {
    // Receivables list only 李四. 张三's -2 appears instead among the payables, next to 华联百货's 1, for
    // a total of 3.
    EXPECT_EQ(Shown(FinanceDao::GetOpenBalancesSql(true)),
              (Rows{{"李四", "30.00"}, {"", "30.00"}}));
    EXPECT_EQ(Shown(FinanceDao::GetOpenBalancesSql(false)),
              (Rows{{"张三", "2.00"}, {"华联百货", "1.00"}, {"", "3.00"}}));
    // A settled party is not listed.
    Other(QDate(2026, 4, 2), 42, 30, li);
    EXPECT_EQ(Shown(FinanceDao::GetOpenBalancesSql(true)), (Rows{{"", "0.00"}}));
}

TEST_F(FinanceListingsTest, AnOpenBalanceIsToldToTheCent) {
    FinanceDao finance;
    // -1 stands for no party on that side.
    EXPECT_TRUE(finance.HasOpenBalance(zhang, -1));
    EXPECT_TRUE(finance.HasOpenBalance(-1, hualian));
    EXPECT_FALSE(finance.HasOpenBalance(-1, dongfang)); // never had one
    BaseDao().ExecSql(QStringLiteral("update ShouldIncomeAmount set ShouldIncomeAmount = 0.001 "
                                     "where ClientId = ?"),
                      {li});
    EXPECT_FALSE(finance.HasOpenBalance(li, -1));
}

TEST_F(FinanceListingsTest, TheRecordTablesAreReadThroughAnIndex) {
    const QDate from(2026, 1, 1), to(2026, 12, 31);
    const QList<SqlStatement> statements = {
        FinanceDao::GetIncomeQrySql(from, to, 0),    FinanceDao::GetIncomeQrySql(from, to, 2),
        FinanceDao::GetExpensesQrySql(from, to, 2),  FinanceDao::GetShouldIncomeQrySql(from, to, 1),
        FinanceDao::GetShouldPayQrySql(from, to, 3), FinanceDao::GetSumIncomeExpenseSql(2026),
        FinanceDao::GetClientHistorySql(zhang),      FinanceDao::GetSupplierHistorySql(hualian)};
    for (const SqlStatement& statement : statements) {
        const QStringList lines = QueryPlan(statement);
        ASSERT_FALSE(lines.isEmpty());
        // Record tables are aliased "a" (the snapshots "s"); none is read whole.
        static const QRegularExpression wholeTable(QStringLiteral(
            "^SCAN (a|s|OtherIncome|PdtDecRecord|PdtIncRecord|ClientPdtReturn|SupplierPdtReturn)"
            "( |$)"));
        for (const QString& line : lines) {
            EXPECT_FALSE(wholeTable.match(line).hasMatch() && !line.contains("USING"))
                << lines.join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
