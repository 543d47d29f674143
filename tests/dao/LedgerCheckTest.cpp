/*
 * Tests LedgerCheck, which compares stored stock, balances, snapshots, cash and summaries against
 * what the posted records imply. Some tests post many random trades through PdtStockDao and expect
 * no difference to be reported; others corrupt one table on purpose and expect exactly the listed
 * kinds of difference, with nothing written. RandomTrade draws its trades from a fixed seed so
 * that every run posts the same ones. Free helper functions recompute what clients and suppliers
 * owe directly from the record tables, for a comparison independent of the stored balances. Each
 * test calls BuildShop itself, because the plain fixture alias does not.
 */
#include "dao/LedgerCheck.h"
#include "dao/DBMgr.h"
#include "dao/Money.h"
#include "dao/PdtStockDao.h"
#include "dao/SummaryRebuild.h"
#include "support/LedgerFixture.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <ostream>

// Readable failure messages for texts and text lists.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

using Dao = PdtStockDao;
using Kind = LedgerCheck::Difference::Kind;

// Pairs holds two products with two styles each and one product without a style, which lets
// corrections move stock between styles of the same product.
struct Pair {
    const char* code;
    const char* style;
};
const Pair Pairs[] = {
    {"P0101", "1:1"}, {"P0101", "1:2"}, {"P0102", ""}, {"P0103", "2:1"}, {"P0103", "2:2"}};

// Runs raw SQL on the shared connection and returns the first column of the first row. It returns
// 0 when no row comes back, including when the query does not run.
double Number(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    query.exec(sql);
    return query.next() ? query.value(0).toDouble() : 0;
}

// Random but plausible trade, as the entry forms would post it.
class RandomTrade {
public:
    // Keeps a reference to the DAO for every posting, together with the party ids to choose from.
    // Picking a client or supplier needs these lists to be non-empty.
    RandomTrade(Dao& dao, QList<qint64> clients, QList<qint64> suppliers)
        : dao_(dao), clients_(std::move(clients)), suppliers_(std::move(suppliers)) {}

    // A roll from 0 to 99 chooses the posting: 20 purchases, 30 sales, 8 client returns, 6
    // supplier returns, 6 losses, 10 transfers, 3 corrections and 17 settlements in every hundred,
    // on average.
    void Post(const QDate& date) {
        const Pair& pair = Pairs[Pick(std::size(Pairs))];
        const int kind = Pick(100);
        if (kind < 20) {
            Dao::Purchase p;
            Fill(p.PdtCode, p.PdtStyleString, pair);
            p.PdtStyleStringName = QStringLiteral("规格 ") + pair.style;
            p.IncCount = Count();
            p.IncPrice = Cents(100, 50000);
            // One purchase in three carries an extra cost of up to 20.00.
            p.ExtraPay = Pick(3) == 0 ? Cents(0, 2000) : 0;
            p.ActuallyPay = Paid(p.IncCount * p.IncPrice + p.ExtraPay);
            p.SupplierId = Supplier();
            p.IncDate = date;
            dao_.AddPdtIncRecord(p);
        } else if (kind < 50) {
            Dao::Sale s;
            Fill(s.PdtCode, s.PdtStyleString, pair);
            s.PdtCount = Count();
            s.PdtPrice = Cents(100, 80000);
            s.ExtraPay = Pick(4) == 0 ? Cents(0, 1000) : 0;
            s.ClientId = Pick(4) == 0 ? -1 : Client();
            // A sale's extra pay lowers what the client owes, e.g. 2 at 10.00 with 1.50 extra
            // leaves 18.50 due.
            const double due = s.PdtCount * s.PdtPrice - s.ExtraPay;
            // Walk-in clients always pay in full (the sales form refuses anything else).
            s.ActuallyIncome = s.ClientId == -1 ? RoundMoney(due) : Paid(due);
            s.DecDate = date;
            dao_.AddPdtDecRecord(s);
        } else if (kind < 58) {
            Dao::ClientReturn r;
            Fill(r.PdtCode, r.PdtStyleString, pair);
            r.PdtCount = Count();
            r.PdtPrice = Cents(100, 80000);
            r.ClientId = Client();
            r.ActuallyPay = Paid(r.PdtCount * r.PdtPrice);
            r.ReturnDate = date;
            dao_.AddClientPdtReturn(r);
        } else if (kind < 64) {
            Dao::SupplierReturn r;
            Fill(r.PdtCode, r.PdtStyleString, pair);
            r.ReturnCount = Count();
            r.ReturnPrice = Cents(100, 50000);
            r.SupplierId = Supplier();
            r.ActuallyIncome = Paid(r.ReturnCount * r.ReturnPrice);
            r.ReturnDate = date;
            dao_.AddSupplierPdtReturn(r);
        } else if (kind < 70) {
            Dao::Loss l;
            Fill(l.PdtCode, l.PdtStyleString, pair);
            l.PdtCount = Count();
            // The loss form books the cost price as shown, to the cent.
            l.PdtPrice = RoundMoney(dao_.GetPdtCount(l.PdtCode, l.PdtStyleString).Price);
            l.LossDate = date;
            dao_.AddPdtLoss(l);
        } else if (kind < 80) {
            Dao::Transfer t;
            Fill(t.PdtCode, t.PdtStyleString, pair);
            t.PdtStyleStringName = QStringLiteral("规格 ") + pair.style;
            // Rolls 70 to 74 transfer stock in and rolls 75 to 79 transfer it out.
            t.PdtCount = kind < 75 ? Count() : -Count();
            t.PdtPrice = Cents(100, 50000);
            t.ChangeDate = date;
            dao_.AddPdtChange(t);
        } else if (kind < 83) {
            Correct(pair, date);
        } else {
            Settle(date);
        }
    }

private:
    // Draws uniformly from 0 to n - 1 and needs n to be at least 1.
    int Pick(std::size_t n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(rng_); }
    // Draws whole cents, e.g. Cents(100, 50000) gives 1.00 to 500.00.
    double Cents(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng_) / 100.0;
    }
    // One count in five is in half units, from 0.5 to 10.0; the others are whole numbers from 1 to
    // 12.
    double Count() { return Pick(5) == 0 ? (1 + Pick(20)) / 2.0 : 1 + Pick(12); }
    // Half the time the full amount is paid, two times in ten nothing is paid, and three times in
    // ten a whole percentage from 0 to 100 of the amount is paid, rounded to cents.
    double Paid(double due) {
        const int how = Pick(10);
        if (how < 5)
            return RoundMoney(due);
        if (how < 7)
            return 0;
        return RoundMoney(due * Pick(101) / 100.0);
    }
    qint64 Client() { return clients_.at(Pick(clients_.size())); }
    qint64 Supplier() { return suppliers_.at(Pick(suppliers_.size())); }
    static void Fill(QString& code, QString& style, const Pair& pair) {
        code = QString::fromUtf8(pair.code);
        style = QString::fromUtf8(pair.style);
    }

    // Picks an existing stock row by random offset and does nothing when there are no stock rows
    // yet.
    void Correct(const Pair& pair, const QDate& date) {
        const int rows = int(Number(QStringLiteral("select count(*) from PdtCount")));
        if (rows == 0)
            return;
        QSqlQuery row(DBMgr::Instance().GetConnection());
        row.exec(QStringLiteral("select Id, PdtCode, PdtStyleString from PdtCount order by Id "
                                "limit 1 offset %1")
                     .arg(Pick(rows)));
        row.next();
        Dao::Correction c;
        c.Id = row.value(0).toLongLong();
        c.PdtCode = row.value(1).toString();
        // Now and then onto another variant of the same product, which may be in stock.
        c.PdtStyleString = row.value(2).toString();
        // The style is switched only when the picked row belongs to the same product as the pair,
        // so a correction never crosses products.
        if (Pick(3) == 0 && c.PdtCode == QString::fromUtf8(pair.code))
            c.PdtStyleString = QString::fromUtf8(pair.style);
        c.PdtStyleStringName = QStringLiteral("改 ") + c.PdtStyleString;
        c.PdtCount = Count();
        // For example, 1.00 / 3 gives 0.3333…, so stored cost prices have more than two decimals.
        c.PdtPrice = Cents(100, 50000) / 3; // a cost price need not be whole cents
        c.Date = date;
        dao_.UpdatePdtCount(c);
    }

    // Seven equally likely settlements, each with its own IncomeType. In the first four, an even
    // choice is a positive amount and an odd choice a negative one; choices 0 and 1 go to a client
    // and choices 2 and 3 to a supplier.
    void Settle(const QDate& date) {
        Dao::OtherIncomeItem item;
        item.IncomeDate = date;
        const int kind = Pick(7);
        const int types[] = {42, 39, 43, 40, 10, 1, 41};
        item.IncomeType = types[kind];
        if (kind < 4) {
            // Settlements: income positive, payments negative.
            item.IncomeAmount = kind % 2 == 0 ? Cents(100, 90000) : -Cents(100, 90000);
            (kind < 2 ? item.ClientId : item.SupplierId) = kind < 2 ? Client() : Supplier();
        } else if (kind == 4) {
            // This is a negative amount of 1000.00 to 5000.00, booked to employee 1.
            item.IncomeAmount = -Cents(100000, 500000);
            item.EmployeeId = 1;
        } else {
            // Choice 5 is a negative amount of up to 3000.00 and choice 6 a positive amount of up
            // to 500.00; neither names a party.
            item.IncomeAmount = kind == 5 ? -Cents(1000, 300000) : Cents(100, 50000);
        }
        dao_.AddOtherIncome(item);
    }

    Dao& dao_;
    QList<qint64> clients_;
    QList<qint64> suppliers_;
    // The fixed seed makes every run post the same sequence of trades.
    std::mt19937 rng_{20261212};
};

using LedgerCheckTest = LedgerFixture;

// The open-amount total of a client's account history: what the client owes.
double ClientHistoryOpenTotal(qint64 client) {
    // Sales due, less client returns due, less the other income booked to the client; for example,
    // a sale of 100 due with a 30 receipt leaves 70.
    const QString id = QString::number(client);
    return Number("select coalesce(sum(ShouldIncome), 0) from PdtDecRecord where ClientId = " +
                  id) -
           Number("select coalesce(sum(ShouldPay), 0) from ClientPdtReturn where ClientId = " +
                  id) -
           Number("select coalesce(sum(IncomeAmount), 0) from OtherIncome where ClientId = " + id);
}

// The open-amount total of a supplier's account history: what the shop owes.
double SupplierHistoryOpenTotal(qint64 supplier) {
    // Purchases due, less supplier returns due, plus the other income booked to the supplier;
    // payments are negative there, so they lower what the shop owes.
    const QString id = QString::number(supplier);
    return Number("select coalesce(sum(ShouldPay), 0) from PdtIncRecord where SupplierId = " + id) -
           Number("select coalesce(sum(ShouldIncome), 0) from SupplierPdtReturn "
                  "where SupplierId = " +
                  id) +
           Number("select coalesce(sum(IncomeAmount), 0) from OtherIncome where SupplierId = " +
                  id);
}

// Reads the one stored balance for a client and supplier pair, where -1 stands for no party; it
// gives 0 when the row is missing.
double Balance(qint64 client, qint64 supplier) {
    return Number(QStringLiteral("select ShouldIncomeAmount from ShouldIncomeAmount "
                                 "where ClientId = %1 and SupplierId = %2")
                      .arg(client)
                      .arg(supplier));
}

TEST_F(LedgerCheckTest, AThousandRandomPostingsKeepTheLedgerConsistent) {
    BuildShop();
    // Adds a second client and a second supplier beyond the seeded ones, so balances are spread
    // across several parties.
    Clients << AddClient(QStringLiteral("王五")) << AddClient(QStringLiteral("O'Brien"));
    Suppliers << AddSupplier(QStringLiteral("南方批发"));
    // Every pair starts with 20 at 35.5 in December 2025, before the first trade.
    for (const Pair& pair : Pairs)
        Stock(pair.code, pair.style, 20, 35.5, QDate(2025, 12, 20));

    RandomTrade trade(Dao(), Clients, Suppliers);
    // The day generator has its own seed, so the dates do not shift when the trade draws change.
    // About one posting in eight moves the date on by 1 to 3 days.
    std::mt19937 days(7);
    QDate date(2026, 1, 1);
    for (int i = 1; i <= 1000; ++i) {
        if (days() % 8 == 0)
            date = date.addDays(1 + days() % 3);
        trade.Post(date);
        if (i % 100 == 0) {
            // The check runs every 100 postings, and ASSERT stops at the first batch that fails,
            // naming how many postings had been made.
            ASSERT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList()) << "after " << i;
        }
    }
    EXPECT_GE(date.month(), 5); // the run crossed several months

    for (qint64 client : Clients) {
        // Comparing the money texts lets differences of less than a cent pass. The non-zero check
        // makes sure each client actually ends up owing something.
        EXPECT_EQ(MoneyText(Balance(client, -1)), MoneyText(ClientHistoryOpenTotal(client)))
            << "client " << client;
        EXPECT_FALSE(IsZeroMoney(Balance(client, -1))) << "client " << client;
    }
    for (qint64 supplier : Suppliers)
        EXPECT_EQ(MoneyText(-Balance(-1, supplier)), MoneyText(SupplierHistoryOpenTotal(supplier)))
            << "supplier " << supplier;
    // At least one negative count or one loss shows that the run reached those paths.
    EXPECT_GT(Number("select count(*) from PdtCount where PdtCount < 0") +
                  Number("select count(*) from PdtLoss"),
              0);
}

// Dates are drawn across 300 days in random order, so many postings are back-dated before others
// already posted, some even before the stocking on 2 January.
TEST_F(LedgerCheckTest, PostingsInAnyDateOrderKeepTheLedgerConsistent) {
    BuildShop();
    for (const Pair& pair : Pairs)
        Stock(pair.code, pair.style, 20, 35.5, QDate(2026, 1, 2));
    RandomTrade trade(Dao(), Clients, Suppliers);
    std::mt19937 days(11);
    for (int i = 1; i <= 600; ++i) {
        trade.Post(QDate(2026, 1, 1).addDays(int(days() % 300)));
        if (i % 100 == 0) {
            ASSERT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList()) << "after " << i;
        }
    }
    // At least nine month rows of stock value show that the postings spread over many months.
    EXPECT_GE(Number("select count(*) from PdtCost"), 9);
}

// Trades that depend on no earlier state, each with its own date.
struct DatedTrade {
    QDate date;
    std::function<void(Dao&)> post;
};

// Draws every value up front and captures it by value, so each trade posts the same data whenever
// it is run. Purchases, sales and client returns, and supplier returns use three different
// products.
std::vector<DatedTrade> IndependentTrades(const QList<qint64>& clients,
                                          const QList<qint64>& suppliers) {
    std::mt19937 rng(5);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    std::vector<DatedTrade> trades;
    for (int i = 0; i < 300; ++i) {
        const QDate date = QDate(2026, 1, 1).addDays(pick(240));
        const qint64 client = clients.at(pick(int(clients.size())));
        const qint64 supplier = suppliers.at(pick(int(suppliers.size())));
        // Counts run from 1 to 9 and prices from 1.00 to 90.99.
        const double count = 1 + pick(9), price = (100 + pick(9000)) / 100.0;
        // Half the trades pay nothing; the rest pay 0 to 99 percent of count times price, rounded
        // to cents.
        const double paid = pick(2) == 0 ? 0 : RoundMoney(count * price * pick(100) / 100.0);
        switch (pick(5)) {
        case 0:
            trades.push_back({date, [=](Dao& d) {
                                  Dao::Purchase p;
                                  p.PdtCode = "P0101";
                                  p.IncCount = count;
                                  p.IncPrice = price;
                                  p.ActuallyPay = paid;
                                  p.SupplierId = supplier;
                                  p.IncDate = date;
                                  d.AddPdtIncRecord(p);
                              }});
            break;
        case 1:
            trades.push_back({date, [=](Dao& d) {
                                  Dao::Sale s;
                                  s.PdtCode = "P0102";
                                  s.PdtCount = count;
                                  s.PdtPrice = price;
                                  s.ActuallyIncome = paid;
                                  s.ClientId = client;
                                  s.DecDate = date;
                                  d.AddPdtDecRecord(s);
                              }});
            break;
        case 2:
            trades.push_back({date, [=](Dao& d) {
                                  Dao::ClientReturn r;
                                  r.PdtCode = "P0102";
                                  r.PdtCount = count;
                                  r.PdtPrice = price;
                                  r.ActuallyPay = paid;
                                  r.ClientId = client;
                                  r.ReturnDate = date;
                                  d.AddClientPdtReturn(r);
                              }});
            break;
        case 3:
            trades.push_back({date, [=](Dao& d) {
                                  Dao::SupplierReturn r;
                                  r.PdtCode = "P0103";
                                  r.ReturnCount = count;
                                  r.ReturnPrice = price;
                                  r.ActuallyIncome = paid;
                                  r.SupplierId = supplier;
                                  r.ReturnDate = date;
                                  d.AddSupplierPdtReturn(r);
                              }});
            break;
        default:
            // IncomeType 42 takes a positive amount from the client, and 40 a negative amount for
            // the supplier.
            const int type = pick(2) == 0 ? 42 : 40;
            trades.push_back({date, [=](Dao& d) {
                                  Dao::OtherIncomeItem item;
                                  item.IncomeDate = date;
                                  item.IncomeType = type;
                                  item.IncomeAmount = item.IncomeType == 42 ? paid : -paid;
                                  (item.IncomeType == 42 ? item.ClientId : item.SupplierId) =
                                      item.IncomeType == 42 ? client : supplier;
                                  d.AddOtherIncome(item);
                              }});
        }
    }
    return trades;
}

// Gives one text per snapshot row, ordered by client, supplier, year and month, with the amount as
// a money text so that floating-point noise below a cent does not matter.
QStringList Snapshots() {
    QStringList rows;
    QSqlQuery query(DBMgr::Instance().GetConnection());
    query.exec("select ClientId, SupplierId, ShouldIncomeYear, ShouldIncomeMonth, "
               "ShouldIncomeAmount from ShouldIncomeHistory order by 1, 2, 3, 4");
    while (query.next())
        rows << QStringLiteral("%1 %2 %3-%4 %5")
                    .arg(query.value(0).toString(), query.value(1).toString(),
                         query.value(2).toString(), query.value(3).toString(),
                         MoneyText(query.value(4).toDouble()));
    return rows;
}

TEST_F(LedgerCheckTest, SnapshotsDoNotDependOnTheOrderOfEntry) {
    BuildShop();
    std::vector<DatedTrade> trades = IndependentTrades(Clients, Suppliers);
    // stable_sort keeps the order of generation among trades on the same date, which makes the
    // reference run repeatable.
    std::stable_sort(trades.begin(), trades.end(),
                     [](const DatedTrade& a, const DatedTrade& b) { return a.date < b.date; });
    for (const DatedTrade& trade : trades)
        trade.post(Dao());
    const QStringList inDateOrder = Snapshots();
    // More than 20 snapshot rows make the comparison meaningful.
    ASSERT_GT(inDateOrder.size(), 20);

    // Empties every listed table the trades write to before posting the same trades again.
    for (const char* table :
         {"PdtCount", "PdtCost", "CashMonth", "PdtIncRecord", "PdtDecRecord", "ClientPdtReturn",
          "SupplierPdtReturn", "OtherIncome", "ShouldIncomeAmount", "ShouldIncomeHistory",
          "PdtMonthSum", "PartyMonthSum", "MonthSum"})
        QSqlQuery(DBMgr::Instance().GetConnection())
            .exec(QStringLiteral("delete from ") + QString::fromUtf8(table));
    // The replay uses a fixed shuffle seed, so a failure can be reproduced.
    std::shuffle(trades.begin(), trades.end(), std::mt19937(3));
    for (const DatedTrade& trade : trades)
        trade.post(Dao());
    EXPECT_EQ(Snapshots(), inDateOrder);
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// The found list must match the reported kinds exactly and in order, so one tampering may list the
// same kind more than once.
struct Tampering {
    std::string name;
    QString sql;
    std::vector<Kind> found; // the kinds of difference reported, in order
};

// Lets googletest print a parameter by its name.
void PrintTo(const Tampering& t, std::ostream* os) {
    *os << t.name;
}

class TamperedLedger : public LedgerFixture, public ::testing::WithParamInterface<Tampering> {};

// Gives the ledger stock of 10 at 4 of P0101, a sale of 2 at 9 to the first client and a purchase
// of 3 at 5 from the first supplier, all in March 2026, so there are stock rows, balances,
// snapshots and summaries to tamper with. The ledger must check clean before the tampering.
TEST_P(TamperedLedger, IsReportedWithoutChangingAnything) {
    BuildShop();
    Stock("P0101", "", 10, 4, QDate(2026, 3, 1));
    Dao::Sale sale;
    sale.PdtCode = "P0101";
    sale.PdtCount = 2;
    sale.PdtPrice = 9;
    sale.ClientId = Clients.at(0);
    sale.DecDate = QDate(2026, 3, 2);
    Dao().AddPdtDecRecord(sale);
    Dao::Purchase purchase;
    purchase.PdtCode = "P0102";
    purchase.IncCount = 3;
    purchase.IncPrice = 5;
    purchase.SupplierId = Suppliers.at(0);
    purchase.IncDate = QDate(2026, 3, 3);
    Dao().AddPdtIncRecord(purchase);
    ASSERT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());

    QSqlQuery query(DBMgr::Instance().GetConnection());
    ASSERT_TRUE(query.exec(GetParam().sql));
    const QStringList before = DumpTables();
    // Run is placed between two table dumps, so reporting a difference must not write anything.
    const QList<LedgerCheck::Difference> differences = LedgerCheck().Run();
    EXPECT_EQ(DumpTables(), before);

    std::vector<Kind> kinds;
    for (const auto& d : differences) {
        kinds.push_back(d.kind);
        EXPECT_FALSE(d.Text.isEmpty());
    }
    // The kinds are compared in order, and the failure message lists every difference's text.
    EXPECT_EQ(kinds, GetParam().found) << LedgerCheck::Texts(differences).join('\n').toStdString();
}

// Each case runs its SQL on the clean ledger and lists the kinds of difference expected. The last
// argument names every instance after its case. BelowHalfACentIsEqual adds 0.004, under half a
// cent, and expects nothing, while MoneyPaid changes a single amount yet expects one cash and two
// summary differences.
INSTANTIATE_TEST_SUITE_P(
    Ledger, TamperedLedger,
    ::testing::Values(
        Tampering{"BelowHalfACentIsEqual",
                  "update ShouldIncomeAmount set ShouldIncomeAmount = ShouldIncomeAmount + 0.004",
                  {}},
        Tampering{
            "MonthValue", "update PdtCost set PdtPrice = PdtPrice + 0.01", {Kind::StockValue}},
        Tampering{"MonthRowMissing", "delete from PdtCost", {Kind::StockValue, Kind::Equity}},
        Tampering{"StockRow",
                  "update PdtCount set PdtPrice = 4.5 where PdtCode = 'P0101'",
                  {Kind::StockValue}},
        Tampering{"Balance",
                  "update ShouldIncomeAmount set ShouldIncomeAmount = 1 where ClientId = 1",
                  {Kind::Balance, Kind::Snapshot}},
        Tampering{"BalanceRowMissing",
                  "delete from ShouldIncomeAmount where SupplierId = 1",
                  {Kind::Balance, Kind::Snapshot}},
        Tampering{"Record",
                  "update PdtDecRecord set ShouldIncome = ShouldIncome + 5",
                  {Kind::Balance, Kind::Summary}},
        // A wrong snapshot is a wrong balance on the balance sheet as well.
        Tampering{"Snapshot",
                  "update ShouldIncomeHistory set ShouldIncomeAmount = 0 "
                  "where SupplierId = 1",
                  {Kind::Snapshot, Kind::Equity}},
        Tampering{"SnapshotMissing",
                  "delete from ShouldIncomeHistory where ClientId = 1",
                  {Kind::Snapshot, Kind::Equity}},
        // Money, profit or stock value that the others do not explain.
        Tampering{"MoneyPaid",
                  "update PdtIncRecord set ActuallyPay = ActuallyPay + 5",
                  {Kind::Cash, Kind::Summary, Kind::Summary}},
        // Money the records do not explain, on the balance sheet too.
        Tampering{"CashMonth",
                  "insert into CashMonth (CashYear, CashMonth, CashAmount) values (2026, 3, 5)",
                  {Kind::Cash, Kind::Equity}},
        // The sale's profit and cost per product, client and month.
        Tampering{"Profit",
                  "update PdtDecRecord set PdtProfit = PdtProfit + 1",
                  {Kind::Equity, Kind::Summary, Kind::Summary, Kind::Summary, Kind::Summary}},
        Tampering{"CostAdjustment",
                  "insert into PdtCostAdjust (AdjustDate, PdtCode, AdjustAmount, PostingTable, "
                  "PostingId) values ('2026-03-02', 'P0101', 5, 'PdtDecRecord', 1)",
                  {Kind::Equity, Kind::Summary, Kind::Summary, Kind::Summary, Kind::Summary}},
        Tampering{"MonthValueOfAnEarlierMonth",
                  "insert into PdtCost (CostYear, CostMonth, PdtPrice) values (2026, 2, 7)",
                  {Kind::Equity}},
        Tampering{"LaterSnapshot",
                  "insert into ShouldIncomeHistory(ShouldIncomeYear, ShouldIncomeMonth, ClientId, "
                  "SupplierId, ShouldIncomeAmount, ShouldIncomeType) values(2026, 4, 1, -1, 3, 42)",
                  {Kind::Snapshot}}),
    [](const auto& testInfo) { return testInfo.param.name; });

// A sale of 1 at 20 to the second client, with no payment set, leaves 20 owed before the balance
// is forced to 25.
TEST_F(LedgerCheckTest, DifferencesCarryTheirPartyAndAmounts) {
    BuildShop();
    Dao::Sale sale;
    sale.PdtCode = "P0101";
    sale.PdtCount = 1;
    sale.PdtPrice = 20;
    sale.ClientId = Clients.at(1);
    sale.DecDate = QDate(2026, 3, 2);
    Dao().AddPdtDecRecord(sale);
    QSqlQuery(DBMgr::Instance().GetConnection())
        .exec("update ShouldIncomeAmount set ShouldIncomeAmount = 25");

    const QList<LedgerCheck::Difference> differences = LedgerCheck().Run();
    ASSERT_EQ(differences.size(), 2);
    const LedgerCheck::Difference& balance = differences.at(0);
    EXPECT_EQ(balance.kind, Kind::Balance);
    EXPECT_EQ(balance.ClientId, Clients.at(1));
    EXPECT_EQ(balance.SupplierId, -1);
    // For the balance, the stored 25 is what was found and the records' 20 is what was expected.
    // The snapshot is compared the other way round: its stored 20 against the balance of 25.
    EXPECT_EQ(balance.Found, 25);
    EXPECT_EQ(balance.Expected, 20);
    EXPECT_EQ(balance.Text, QStringLiteral("客户(编号 2)的余额为 25.00，往来记录合计为 20.00"));
    const LedgerCheck::Difference& snapshot = differences.at(1);
    EXPECT_EQ(snapshot.kind, Kind::Snapshot);
    EXPECT_EQ(snapshot.Year, 2026);
    EXPECT_EQ(snapshot.Month, 3);
    EXPECT_EQ(snapshot.Found, 20);
    EXPECT_EQ(snapshot.Expected, 25);
}

// The books must reconcile month by month: a month whose equity moves by
// more than its profit and transfers is named with both figures.
TEST_F(LedgerCheckTest, AnEquityDifferenceNamesItsMonthAndFigures) {
    BuildShop();
    Stock("P0101", "", 10, 4, QDate(2026, 3, 1)); // +40 of stock
    Dao::Sale sale;
    sale.PdtCode = "P0101";
    sale.PdtCount = 2;
    sale.PdtPrice = 9;
    sale.ActuallyIncome = 18;
    sale.DecDate = QDate(2026, 5, 2); // profit 10; April is quiet
    Dao().AddPdtDecRecord(sale);
    ASSERT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());

    // The sale's profit was 18 less 2 at a cost of 4, so 10; it is set to 12 here.
    QSqlQuery(DBMgr::Instance().GetConnection()).exec("update PdtDecRecord set PdtProfit = 12");
    // The summaries follow the changed record, so only the books disagree.
    SummaryRebuild().Run();
    // May's equity still moved by 10 while the profit now says 12, so the only difference reported
    // is one Equity difference for May.
    const QList<LedgerCheck::Difference> differences = LedgerCheck().Run();
    ASSERT_EQ(differences.size(), 1);
    const LedgerCheck::Difference& d = differences.front();
    EXPECT_EQ(d.kind, Kind::Equity);
    EXPECT_EQ(d.Year, 2026);
    EXPECT_EQ(d.Month, 5);
    EXPECT_EQ(MoneyText(d.Found), QStringLiteral("10.00"));
    EXPECT_EQ(MoneyText(d.Expected), QStringLiteral("12.00"));
    EXPECT_EQ(d.Text, QStringLiteral("2026年5月所有者权益变动 10.00，利润加调入减调出为 12.00"));
}

} // namespace
