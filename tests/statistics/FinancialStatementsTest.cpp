#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/LedgerCheck.h"
#include "dao/Money.h"
#include "dao/SqlDialect.h"
#include "dao/StatisticsDao.h"
#include "support/LedgerFixture.h"
#include "support/QtPrinters.h"

#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every row of a statement, "a|b|c" with numbers in cents ("12.30"); the
// first `wholeColumns` cells hold whole numbers (a month), written as they are.
QStringList Rows(const SqlStatement& statement, int wholeColumns = 0) {
    QStringList rows;
    BaseDao dao;
    QSqlQuery& query = dao.OpenSql(statement);
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            cells << (i < wholeColumns || value.typeId() == QMetaType::QString
                          ? value.toString()
                          : MoneyText(RoundMoney(value.toDouble())));
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList ZeroMonths(const QMap<int, QString>& months) {
    QStringList rows;
    for (int month = 1; month <= 12; ++month)
        rows << months.value(month, QStringLiteral("%1|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                                                   "0.00|0.00|0.00|0.00")
                                        .arg(month));
    return rows;
}

class FinancialStatementsTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        BuildShop();
    }

    static QDate Day(int month, int day) { return QDate(2025, month, day); }

    void Purchase(const QDate& date, double count, double price, double paid, qint64 supplier) {
        PdtStockDao::Purchase p;
        p.PdtCode = QStringLiteral("P0101");
        p.IncCount = count;
        p.IncPrice = price;
        p.ActuallyPay = paid;
        p.SupplierId = supplier;
        p.IncDate = date;
        Dao().AddPdtIncRecord(p);
    }
    void Sale(const QDate& date, double count, double price, double extra, double received,
              qint64 client) {
        PdtStockDao::Sale s;
        s.PdtCode = QStringLiteral("P0101");
        s.PdtCount = count;
        s.PdtPrice = price;
        s.ExtraPay = extra;
        s.ActuallyIncome = received;
        s.ClientId = client;
        s.DecDate = date;
        Dao().AddPdtDecRecord(s);
    }
    void ClientBack(const QDate& date, double count, double price, double paid, qint64 client) {
        PdtStockDao::ClientReturn r;
        r.PdtCode = QStringLiteral("P0101");
        r.PdtCount = count;
        r.PdtPrice = price;
        r.ActuallyPay = paid;
        r.ClientId = client;
        r.ReturnDate = date;
        Dao().AddClientPdtReturn(r);
    }
    void SupplierBack(const QDate& date, double count, double price, double extra, double received,
                      qint64 supplier) {
        PdtStockDao::SupplierReturn r;
        r.PdtCode = QStringLiteral("P0101");
        r.ReturnCount = count;
        r.ReturnPrice = price;
        r.ExtraPay = extra;
        r.ActuallyIncome = received;
        r.SupplierId = supplier;
        r.ReturnDate = date;
        Dao().AddSupplierPdtReturn(r);
    }
    void Loss(const QDate& date, double count, double price) {
        PdtStockDao::Loss l;
        l.PdtCode = QStringLiteral("P0101");
        l.PdtCount = count;
        l.PdtPrice = price;
        l.LossDate = date;
        Dao().AddPdtLoss(l);
    }
    void Other(const QDate& date, int type, double amount, qint64 client = -1,
               qint64 supplier = -1) {
        PdtStockDao::OtherIncomeItem item;
        item.IncomeDate = date;
        item.IncomeType = type;
        item.IncomeAmount = amount;
        item.ClientId = client;
        item.SupplierId = supplier;
        Dao().AddOtherIncome(item);
    }

    // January and March 2025 with February quiet; figures worked out beside each posting.
    void BuildYear() {
        const qint64 c0 = Clients[0], c1 = Clients[1], s0 = Suppliers[0];
        Stock(QStringLiteral("P0101"), QString(), 10, 20, Day(1, 3)); // stock 10 @ 20 = 200
        Purchase(Day(1, 5), 10, 30, 100, s0);                         // 20 @ 25 = 500; s0 owed 200
        Sale(Day(1, 10), 4, 50, 5, 150, c0);        // profit 95; c0 owes 45; 16 @ 25
        ClientBack(Day(1, 15), 1, 50, 50, c0);      // profit -25; 17 @ 25
        Loss(Day(1, 20), 2, 25);                    // -50; 15 @ 25 = 375
        Other(Day(1, 25), 41, 100);                 // other income
        Other(Day(1, 26), 10, -300);                // wages
        Other(Day(1, 27), 42, 20, c0);              // settlement: c0 owes 25
        Other(Day(1, 28), 40, -80, -1, s0);         // settlement: s0 owed 120
        SupplierBack(Day(3, 5), 5, 28, 2, 100, s0); // profit 13; s0 owed 82; 10 @ 25
        Sale(Day(3, 10), 2, 40, 0, 0, c1);          // profit 30; c1 owes 80; 8 @ 25
        Other(Day(3, 12), 44, 50);
        Other(Day(3, 13), 1, -40);
        Stock(QStringLiteral("P0101"), QString(), -1, 25, Day(3, 20)); // 7 @ 25 = 175
    }

    void Correct(const QDate& date, double count, double price) {
        PdtStockDao::Correction c;
        c.Id =
            Value(QStringLiteral("select Id from PdtCount where PdtCode = 'P0101'")).toLongLong();
        c.PdtCode = QStringLiteral("P0101");
        c.PdtCount = count;
        c.PdtPrice = price;
        c.Date = date;
        Dao().UpdatePdtCount(c);
    }

    void PostRandomYear(int seed, bool anyOrder) {
        QRandomGenerator random(seed);
        const auto amount = [&](int max) { return random.bounded(1, max * 100) / 100.0; };
        Stock(QStringLiteral("P0101"), QString(), 8, 10, QDate(2024, 12, 1));
        QList<QDate> dates;
        for (int i = 0; i < 120; ++i)
            dates << QDate(2025, 1 + random.bounded(12), 1 + random.bounded(28));
        if (!anyOrder)
            std::sort(dates.begin(), dates.end());
        for (const QDate& date : dates) {
            if (date.month() == 6)
                continue; // a quiet month
            const qint64 client = Clients[random.bounded(2)];
            const qint64 supplier = Suppliers[random.bounded(2)];
            const double price = amount(40);
            const double count = 1 + random.bounded(5);
            switch (random.bounded(9)) {
            case 0:
            case 1:
                Purchase(date, count, price, amount(100), supplier);
                break;
            case 2:
            case 3:
                Sale(date, count, price, amount(3), amount(100), client);
                break;
            case 4:
                ClientBack(date, count, price, amount(100), client);
                break;
            case 5:
                SupplierBack(date, count, price, amount(3), amount(100), supplier);
                break;
            case 6:
                Loss(date, count, price);
                break;
            case 7: {
                static const int types[] = {41, 44, 42, 43, 1, 10, 39, 40};
                const int type = types[random.bounded(8)];
                const bool expense = type < 41;
                Other(date, type, expense ? -amount(200) : amount(200), client, supplier);
                break;
            }
            default:
                if (random.bounded(4) == 0)
                    Correct(date, random.bounded(6), amount(30) / 3);
                else
                    Stock(QStringLiteral("P0101"), QString(), random.bounded(2) ? count : -count,
                          price, date);
                break;
            }
        }
    }

    void CheckRandomYear() {
        // Each record's effect on profit and on cash, read row by row.
        QMap<int, double> profit, flow;
        const char* const profits[] = {
            "select DecDate, PdtProfit from PdtDecRecord",
            "select ReturnDate, PdtProfit from ClientPdtReturn",
            "select ReturnDate, Profit from SupplierPdtReturn",
            "select LossDate, -PdtCount * PdtPrice from PdtLoss",
            "select IncomeDate, IncomeAmount from OtherIncome where IncomeType not in (39, 40, "
            "42, 43)",
            "select AdjustDate, AdjustAmount from PdtCostAdjust",
            "select CorrectDate, DiffAmount from PdtCountCorrect",
        };
        const char* const flows[] = {
            "select DecDate, ActuallyIncome from PdtDecRecord",
            "select ReturnDate, ActuallyIncome from SupplierPdtReturn",
            "select IncomeDate, IncomeAmount from OtherIncome",
            "select IncDate, -ActuallyPay from PdtIncRecord",
            "select ReturnDate, -ActuallyPay from ClientPdtReturn",
        };
        BaseDao dao;
        const auto sum = [&dao](const auto& statements, QMap<int, double>& into) {
            for (const char* sql : statements) {
                QSqlQuery& query = dao.OpenSql(SqlStatement(QString::fromUtf8(sql)));
                while (query.next())
                    into[SqlDialect::DateFromText(query.value(0).toString()).month()] +=
                        query.value(1).toDouble();
            }
        };
        sum(profits, profit);
        sum(flows, flow);
        const QStringList table = Rows(StatisticsDao::GetProfitTblSql(2025), 1);
        ASSERT_EQ(table.size(), 12);
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(table[month - 1].section(QLatin1Char('|'), -1),
                      MoneyText(RoundMoney(profit.value(month))))
                << month;

        // Balance sheet against the ledger: the cash as the sum of the flows
        // to the month's end, the stock value as the month's PdtCost row (or
        // the latest before it), balances as the latest snapshot of each party.
        double cash = 0;
        for (int month = 1; month <= 12; ++month) {
            cash += flow.value(month);
            double stock = 0, receivable = 0, payable = 0;
            QSqlQuery& cost = dao.OpenSql(SqlStatement(
                "select CostYear * 100 + CostMonth, PdtPrice from PdtCost order by 1"));
            while (cost.next())
                if (cost.value(0).toInt() <= 202500 + month)
                    stock = cost.value(1).toDouble();
            QMap<QString, double> latest;
            QSqlQuery& history = dao.OpenSql(
                SqlStatement("select ClientId || '/' || SupplierId, ShouldIncomeYear * 100 + "
                             "ShouldIncomeMonth, ShouldIncomeAmount from ShouldIncomeHistory "
                             "order by 2"));
            while (history.next())
                if (history.value(1).toInt() <= 202500 + month)
                    latest[history.value(0).toString()] = history.value(2).toDouble();
            for (double balance : latest)
                (balance > 0 ? receivable : payable) += balance;
            const QStringList sheet =
                Rows(StatisticsDao::GetAssetsLiabilitiesSql(2025, 1, 2025, month));
            ASSERT_EQ(sheet.size(), 2);
            const QStringList cells = sheet[1].split(QLatin1Char('|'));
            EXPECT_EQ(cells[1], MoneyText(RoundMoney(cash))) << month;
            EXPECT_EQ(cells[2], MoneyText(RoundMoney(receivable))) << month;
            EXPECT_EQ(cells[3], MoneyText(RoundMoney(stock))) << month;
            EXPECT_EQ(cells[5], MoneyText(RoundMoney(-payable))) << month;
        }
        // The last month's stock value is the stock the ledger holds.
        QSqlQuery& held =
            dao.OpenSql(SqlStatement("select sum(PdtCount * PdtPrice) from PdtCount"));
        ASSERT_TRUE(held.next());
        const QStringList december =
            Rows(StatisticsDao::GetAssetsLiabilitiesSql(2025, 11, 2025, 12));
        EXPECT_EQ(december[1].section(QLatin1Char('|'), 3, 3),
                  MoneyText(RoundMoney(held.value(0).toDouble())));
        // Equity moves by the profit and the transfers, month by month.
        EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
        // The profit chart shows the profit table's figure.
        const QStringList chart = Rows(StatisticsDao::GetProfitByMonthSql(2025));
        for (int month = 1; month <= 12; ++month) {
            if (month != 6) {
                EXPECT_EQ(chart[month - 1].section(QLatin1Char('|'), 1),
                          table[month - 1].section(QLatin1Char('|'), -1))
                    << month;
            }
        }
    }
};

// Each balance the sheet adds up (receivable, payable) is read once per row,
// however many of its columns use it: where the engine copies the parts into
// every column that uses them, the balances were read three times as often,
// and the sheet of a shop with many parties took seconds on the server.
TEST_F(FinancialStatementsTest, BalanceSheetReadsEachBalanceOncePerRow) {
    SqlStatement sheet = StatisticsDao::GetAssetsLiabilitiesSql(2025, 1, 2025, 2);
    // The plan of the statement with its values written in (a plan is not
    // prepared with bound values on the server).
    QString text;
    qsizetype value = 0;
    for (const QChar c : sheet.Text) {
        if (c != u'?') {
            text += c;
            continue;
        }
        const QVariant v = sheet.Values.at(value++);
        text += v.typeId() == QMetaType::QString
                    ? QLatin1Char('\'') + v.toString() + QLatin1Char('\'')
                    : v.toString();
    }
    ASSERT_EQ(value, sheet.Values.size());
    QSqlQuery plan(DBMgr::Instance().GetConnection());
    ASSERT_TRUE(plan.exec((OnServer() ? QStringLiteral("EXPLAIN (COSTS OFF) ")
                                      : QStringLiteral("EXPLAIN QUERY PLAN ")) +
                          text))
        << plan.lastError().text().toStdString();
    // The parties of each balance are listed by a scan of the history; the
    // lookups of one party's latest snapshot go by the alias h.
    const QRegularExpression partyList(QStringLiteral(
        "^scan shouldincomehistory\\b| on shouldincomehistory( shouldincomehistory_\\d+)?$"));
    int partyLists = 0;
    while (plan.next())
        if (partyList.match(plan.value(plan.record().count() - 1).toString().trimmed().toLower())
                .hasMatch())
            ++partyLists;
    // Two rows, each with its receivables and its payables.
    EXPECT_EQ(partyLists, 4);
}

TEST_F(FinancialStatementsTest, ProfitTableOfTheShopYear) {
    BuildYear();
    EXPECT_EQ(Rows(StatisticsDao::GetProfitTblSql(2025), 1),
              ZeroMonths({{1, "1|195.00|-100.00|-50.00|25.00|0.00|0.00|100.00|-300.00|-50.00|"
                              "0.00|0.00|-180.00"},
                          {3, "3|80.00|-50.00|0.00|0.00|138.00|-125.00|50.00|-40.00|0.00|"
                              "0.00|0.00|53.00"}}));
    EXPECT_EQ(Rows(StatisticsDao::GetProfitTblSql(2024), 1), ZeroMonths({}));
}

// The money column is the cash held at the month's end, so a quiet month
// changes nothing: February and the months after March keep their figures.
TEST_F(FinancialStatementsTest, BalanceSheetCarriesBalancesAndStockThroughQuietMonths) {
    BuildYear();
    struct Case {
        int openYear, openMonth, closeYear, closeMonth;
        QStringList rows;
    };
    const Case cases[] = {
        {2024,
         12,
         2025,
         1,
         {"期初|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
          "期末|-260.00|25.00|375.00|140.00|120.00|20.00|140.00"}},
        {2025,
         1,
         2025,
         2,
         {"期初|-260.00|25.00|375.00|140.00|120.00|20.00|140.00",
          "期末|-260.00|25.00|375.00|140.00|120.00|20.00|140.00"}},
        {2025,
         2,
         2025,
         3,
         {"期初|-260.00|25.00|375.00|140.00|120.00|20.00|140.00",
          "期末|-150.00|105.00|175.00|130.00|82.00|48.00|130.00"}},
        {2025,
         11,
         2025,
         12,
         {"期初|-150.00|105.00|175.00|130.00|82.00|48.00|130.00",
          "期末|-150.00|105.00|175.00|130.00|82.00|48.00|130.00"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(StatisticsDao::GetAssetsLiabilitiesSql(c.openYear, c.openMonth, c.closeYear,
                                                              c.closeMonth)),
                  c.rows)
            << c.closeMonth;
    // Equity moves by the profit and the transfers: January 20 = -180 + 200
    // (stock taken in), March 28 = 53 - 25 (stock sent out).
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());

    // With 500 of opening cash the money column starts from it.
    const QStringList withCash = Rows(
        StatisticsDao::GetAssetsLiabilitiesSql(2025, 2, 2025, 3, OpeningCashInfo{500, QDate()}));
    EXPECT_EQ(withCash, (QStringList{"期初|240.00|25.00|375.00|640.00|120.00|520.00|640.00",
                                     "期末|350.00|105.00|175.00|630.00|82.00|548.00|630.00"}));
}

// Twenty random ledgers over a year with a quiet June, posted in date order
// or in any order (back-dated postings), from a small stock so that counts
// reach 0 now and then. Every month's profit is the sum of its records'
// effects, the balance sheet holds the cash, stock value and balances the
// ledger holds, and equity moves by the profit and the transfers.
TEST_F(FinancialStatementsTest, StatementsAgreeWithTheLedgerOnRandomPostings) {
    int adjusted = 0, corrected = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        for (const char* table :
             {"PdtCount", "PdtCost", "CashMonth", "PdtIncRecord", "PdtDecRecord", "ClientPdtReturn",
              "SupplierPdtReturn", "PdtLoss", "PdtChange", "OtherIncome", "ShouldIncomeAmount",
              "ShouldIncomeHistory", "PdtCostAdjust", "PdtCountCorrect", "PdtMonthSum",
              "PartyMonthSum", "MonthSum"})
            BaseDao().ExecSql(QStringLiteral("delete from ") + QLatin1String(table));
        PostRandomYear(seed, seed % 2 == 0);
        CheckRandomYear();
        if (HasFailure())
            return;
        adjusted += Value(QStringLiteral("select count(*) from PdtCostAdjust")).toInt() > 0;
        corrected += Value(QStringLiteral("select count(*) from PdtCountCorrect")).toInt() > 0;
    }
    // Most ledgers left a count at 0 somewhere.
    EXPECT_GE(adjusted, 10);
    EXPECT_GE(corrected, 10);
}

} // namespace
