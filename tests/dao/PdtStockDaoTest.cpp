/*
 * Drives PdtStockDao postings (purchases, sales, returns, transfers, losses, count corrections,
 * other income) against a LedgerFixture shop and compares whole tables as text. Builders such as
 * Buy and Sell fill a posting and fix the operator and sale fields. Rows, S, M, B and H render
 * stored rows and expected rows in the same space-joined form, with numbers to six decimals
 * through N. PostingCase checks the stock, month value, balance and snapshot tables after each
 * scenario. FailingStatement and RefusedPosting check that a failing or refused posting throws
 * DbError and leaves DumpTables unchanged. The remaining tests cover money rounding, statement
 * reuse and the inventory listings.
 */
#include "dao/PdtStockDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "dao/Money.h"
#include "support/InjectedFailure.h"
#include "support/LedgerFixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <ostream>

// Readable failure messages for texts and text lists.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

using Dao = PdtStockDao;

// Every posting date falls in 2026, the year that M and H write into expected rows.
QDate D(int month, int day) {
    return QDate(2026, month, day);
}

// These must equal the Ids the fixture gives its clients and suppliers, which the posting test
// asserts. -1 means no party, and expected balance rows use it for the missing side.
constexpr qint64 Client1 = 1, Client2 = 2, Supplier1 = 1, Supplier2 = 2, WalkIn = -1;

// OperatorId is fixed at 1 in every builder here.
Dao::Purchase Buy(const QString& code, const QString& style, double count, double price,
                  double extra, double paid, qint64 supplier, const QDate& date) {
    Dao::Purchase p;
    p.PdtCode = code;
    p.PdtStyleString = style;
    // A pair without a style gets a null name. A styled pair gets a prefixed name, which
    // FirstPurchaseOfANewPair reads back from PdtStyleStringMap.
    p.PdtStyleStringName = style.isEmpty() ? QString() : QStringLiteral("规格") + style;
    p.IncCount = count;
    p.IncPrice = price;
    p.ExtraPay = extra;
    p.ActuallyPay = paid;
    p.SupplierId = supplier;
    p.OperatorId = 1;
    p.IncDate = date;
    return p;
}

// SaleId and ClientFromType are fixed. In the cases, WalkIn as the client is accepted only when
// the sale leaves nothing open.
Dao::Sale Sell(const QString& code, const QString& style, double count, double price, double extra,
               double received, qint64 client, const QDate& date) {
    Dao::Sale s;
    s.PdtCode = code;
    s.PdtStyleString = style;
    s.PdtCount = count;
    s.PdtPrice = price;
    s.ExtraPay = extra;
    s.ActuallyIncome = received;
    s.SaleId = 1;
    s.DecDate = date;
    s.ClientFromType = 14;
    s.ClientId = client;
    return s;
}

Dao::ClientReturn TakeBack(const QString& code, double count, double price, double extra,
                           double paid, qint64 client, const QDate& date) {
    Dao::ClientReturn r;
    r.PdtCode = code;
    r.PdtCount = count;
    r.PdtPrice = price;
    r.ExtraPay = extra;
    r.ActuallyPay = paid;
    r.SaleId = 1;
    r.ReturnDate = date;
    r.ClientFromType = 14;
    r.ClientId = client;
    return r;
}

Dao::SupplierReturn SendBack(const QString& code, double count, double price, double extra,
                             double received, qint64 supplier, const QDate& date) {
    Dao::SupplierReturn r;
    r.PdtCode = code;
    r.ReturnCount = count;
    r.ReturnPrice = price;
    r.ExtraPay = extra;
    r.ActuallyIncome = received;
    r.SupplierId = supplier;
    r.OperatorId = 1;
    r.ReturnDate = date;
    return r;
}

// A negative count moves stock out, as TransferOutReaveragesWithItsUnitCost uses.
Dao::Transfer Move(const QString& code, const QString& style, double count, double price,
                   const QDate& date, const QString& name = QString()) {
    Dao::Transfer t;
    t.PdtCode = code;
    t.PdtStyleString = style;
    t.PdtStyleStringName = name;
    t.PdtCount = count;
    t.PdtPrice = price;
    t.ChangeDate = date;
    t.OperatorId = 1;
    return t;
}

Dao::Loss Lose(const QString& code, double count, double price, const QDate& date,
               const QString& style = QString()) {
    Dao::Loss l;
    l.PdtCode = code;
    l.PdtStyleString = style;
    l.PdtCount = count;
    l.PdtPrice = price;
    l.LossDate = date;
    l.OperatorId = 1;
    return l;
}

// In the cases, types 39, 40, 42 and 43 move balances. Type 1 in
// OtherIncomeOfAnotherTypeWritesOnlyItsRow moves none, even with both parties set.
Dao::OtherIncomeItem Cash(int type, double amount, qint64 client, qint64 supplier,
                          const QDate& date) {
    Dao::OtherIncomeItem item;
    item.IncomeDate = date;
    item.IncomeType = type;
    item.IncomeAmount = amount;
    item.ClientId = client;
    item.SupplierId = supplier;
    item.OperatorId = 1;
    return item;
}

// Six decimals; binary noise below them (-5e-17) reads as 0.
QString N(double v) {
    // The 5e-7 threshold is half of the last printed digit, so anything that would print as
    // -0.000000 prints as 0.000000 instead.
    return QString::number(std::abs(v) < 5e-7 ? 0.0 : v, 'f', 6);
}

QString Cell(const QVariant& value) {
    if (value.isNull())
        return QString(); // a server types its nulls: no "0" for one
    // Only doubles go through N. Integer columns such as ClientId and ShouldIncomeType print as
    // plain integers, which is what B and H produce.
    return value.typeId() == QMetaType::Double ? N(value.toDouble()) : value.toString();
}

QVariant Scalar(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    // Errors are not reported: a failed statement or an empty result gives an invalid QVariant,
    // whose toLongLong is 0.
    query.exec(sql);
    return query.next() ? query.value(0) : QVariant();
}

// Whole tables as text, so a case states every row that must exist and no more.
QStringList Rows(const QString& sql) {
    QStringList rows;
    QSqlQuery query(DBMgr::Instance().GetConnection());
    // A failed query yields no rows, so the comparison fails on an empty list instead of aborting
    // the test.
    query.exec(sql);
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << Cell(query.value(i));
        // A null or empty cell adds nothing between separators, which is why expected rows without
        // a style hold two spaces in a row.
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// The first row's values as text, joined by ' ' (numbers as the driver's
// value gives them, the same on every engine).
QString FirstRow(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    // Failure or an empty result returns a text no expected value uses, so the check fails with
    // the statement printed.
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<no row>");
    QStringList cells;
    for (int i = 0; i < query.record().count(); ++i)
        cells << query.value(i).toString();
    return cells.join(u' ');
}

struct Case {
    std::string name;
    // Runs the scenario's postings on a fresh Dao after the shop is built.
    std::function<void(Dao&)> postings;
    QStringList stock;     // PdtCode PdtStyleString PdtCount PdtPrice
    QStringList months;    // CostYear CostMonth PdtPrice
    QStringList balances;  // ClientId SupplierId ShouldIncomeAmount ShouldIncomeType
    QStringList snapshots; // Year Month ClientId SupplierId ShouldIncomeAmount ShouldIncomeType
    // statement, its first row's values as text joined by ' '
    std::vector<std::pair<QString, QString>> checks = {};
};

QString Row(std::initializer_list<QString> cells) {
    return QStringList(cells).join(' ');
}
QString S(const char* code, const char* style, double count, double price) {
    return Row({code, style, N(count), N(price)});
}
QString M(int month, double value) {
    return Row({"2026", QString::number(month), N(value)});
}
QString B(qint64 client, qint64 supplier, double amount, int type) {
    return Row(
        {QString::number(client), QString::number(supplier), N(amount), QString::number(type)});
}
// Snapshot rows are balance rows prefixed with year and month, in the column order of the snapshot
// query.
QString H(int month, qint64 client, qint64 supplier, double amount, int type) {
    return Row({"2026", QString::number(month), B(client, supplier, amount, type)});
}

// A function-local static builds the cases on first use and keeps them alive for ValuesIn.
const std::vector<Case>& Cases() {
    // In FirstPurchaseOfANewPair, 4 at 10 plus 2 extra is worth 42, so the new pair costs 42 / 4 =
    // 10.5. Paying 30 leaves 12 owed, stored as -12 against Supplier1 with type 40.
    static const std::vector<Case> cases = {
        {"FirstPurchaseOfANewPair",
         [](Dao& d) { d.AddPdtIncRecord(Buy("P0101", "1:1", 4, 10, 2, 30, Supplier1, D(1, 10))); },
         {S("P0101", "1:1", 4, 10.5)},
         {M(1, 42)},
         {B(-1, Supplier1, -12, 40)},
         {H(1, -1, Supplier1, -12, 40)},
         {{"select ShouldPay from PdtIncRecord", "12"},
          {"select PdtStyleStringName from PdtStyleStringMap where PdtStyleString = '1:1'",
           "规格1:1"}}},
        {"DivisorZeroGivesPriceZero",
         [](Dao& d) {
             // The transfer in leaves 5 worth 50. The sale of 10 at the cost price 10 takes the
             // pair to -5 worth -50, so its profit is 150 - 100 = 50. The purchase then brings the
             // count back to 0.
             d.AddPdtChange(Move("P0101", "", 5, 10, D(1, 5)));
             d.AddPdtDecRecord(Sell("P0101", "", 10, 15, 0, 150, WalkIn, D(1, 6)));
             d.AddPdtIncRecord(Buy("P0101", "", 5, 12, 0, 60, Supplier1, D(1, 7)));
         },
         {S("P0101", "", 0, 0)},
         {M(1, 0)}, // the month follows the stock value, which is 0
         {},
         {},
         // The row held -50 and took 60 more: the 10 it held is given up.
         {{"select PdtProfit from PdtDecRecord", "50"},
          {"select AdjustAmount, PostingTable, PostingId, AdjustDate from PdtCostAdjust",
           "-10 PdtIncRecord 1 2026-01-07"}}},
        {"DivisorZeroAfterFractionalCounts",
         [](Dao& d) {
             // The sales take nothing out at cost, so the pair is worth 0 before the purchase. In
             // doubles, -0.1 - 0.2 + 0.3 is not exactly 0, yet the count must be treated as zero.
             // The purchase's 3.6 therefore becomes the single adjustment.
             d.AddPdtDecRecord(Sell("P0101", "", 0.1, 15, 0, 1.5, WalkIn, D(1, 6)));
             d.AddPdtDecRecord(Sell("P0101", "", 0.2, 15, 0, 3, WalkIn, D(1, 6)));
             d.AddPdtIncRecord(Buy("P0101", "", 0.3, 12, 0, 3.6, Supplier1, D(1, 7)));
         },
         {S("P0101", "", 0, 0)},
         {M(1, 0)},
         {},
         {},
         {{"select PdtPrice from PdtCount", "0"},
          {"select count(*) from PdtCostAdjust", "1"},
          {"select AdjustAmount from PdtCostAdjust", "-3.6"}}},
        {"NegativeStockAveragesWithTheNegativeCount",
         [](Dao& d) {
             // As in the previous case, the pair reaches -5 worth -50. Buying 10 at 12 makes 5
             // worth 70, an average of 14, with nothing to adjust.
             d.AddPdtChange(Move("P0101", "", 5, 10, D(1, 5)));
             d.AddPdtDecRecord(Sell("P0101", "", 10, 15, 0, 150, WalkIn, D(1, 6)));
             d.AddPdtIncRecord(Buy("P0101", "", 10, 12, 0, 120, Supplier1, D(1, 7)));
         },
         {S("P0101", "", 5, 14)},
         {M(1, 70)},
         {},
         {},
         {{"select count(*) from PdtCostAdjust", "0"}}},
        {"FullyPaidPurchaseWritesNoBalanceAndNoSnapshot",
         [](Dao& d) { d.AddPdtIncRecord(Buy("P0102", "", 3, 7, 1, 22, Supplier1, D(2, 1))); },
         {S("P0102", "", 3, 22.0 / 3)},
         {M(2, 22)},
         {},
         {},
         {{"select ShouldPay from PdtIncRecord", "0"}}},
        {"SaleBeyondStockLeavesANegativeCount",
         [](Dao& d) {
             // 2 worth 10, less 5 at cost 5, leaves -3 worth -15. Profit is 40 in goods, less 1
             // extra, less 25 at cost, which is 14. Since 40 - 1 - 39 leaves nothing open, a
             // walk-in buyer is accepted.
             d.AddPdtChange(Move("P0101", "", 2, 5, D(1, 5)));
             d.AddPdtDecRecord(Sell("P0101", "", 5, 8, 1, 39, WalkIn, D(1, 6)));
         },
         {S("P0101", "", -3, 5)},
         {M(1, -15)},
         {},
         {},
         {{"select PdtProfit from PdtDecRecord", "14"},
          {"select ShouldIncome from PdtDecRecord", "0"}}},
        {"ReceivableCreatesType42AndALaterReturnKeepsIt",
         [](Dao& d) {
             // The sale leaves 100 - 60 = 40 open, with profit 100 - 2 x 20 = 60. The return owes
             // the client 50 + 2 - 20 = 32, with profit -(50 - 20) - 2 = -32. The goods come back
             // at cost 20, so February is 160 + 20 = 180 and the balance is 40 - 32 = 8. The
             // balance row keeps type 42, while February's snapshot is written with 39.
             d.AddPdtChange(Move("P0102", "", 10, 20, D(1, 5)));
             d.AddPdtDecRecord(Sell("P0102", "", 2, 50, 0, 60, Client1, D(1, 20)));
             d.AddClientPdtReturn(TakeBack("P0102", 1, 50, 2, 20, Client1, D(2, 3)));
         },
         {S("P0102", "", 9, 20)},
         {M(1, 160), M(2, 180)},
         {B(Client1, -1, 8, 42)},
         {H(1, Client1, -1, 40, 42), H(2, Client1, -1, 8, 39)},
         {{"select ShouldIncome from PdtDecRecord", "40"},
          {"select PdtProfit from PdtDecRecord", "60"},
          {"select ShouldPay from ClientPdtReturn", "32"},
          {"select PdtProfit from ClientPdtReturn", "-32"}}},
        {"FirstPostingOfAMonthTakesTheWholeStockValue",
         [](Dao& d) {
             // January holds 30 + 10 = 40 over both codes. February's first posting starts from
             // that whole value, so losing 1 at 3 gives 37, not P0101's 27.
             d.AddPdtChange(Move("P0101", "", 10, 3, D(1, 10)));
             d.AddPdtChange(Move("P0102", "", 4, 2.5, D(1, 11)));
             d.AddPdtLoss(Lose("P0101", 1, 3, D(2, 2)));
         },
         {S("P0101", "", 9, 3), S("P0102", "", 4, 2.5)},
         {M(1, 40), M(2, 37)},
         {},
         {}},
        {"BackDatedPostingStartsItsMonthFromTheEarlierRowAndMovesTheLaterOnes",
         [](Dao& d) {
             // The sale is dated before the only month row. January is created from no earlier row
             // at -6, March moves from 30 to 24, and February gets no row.
             d.AddPdtChange(Move("P0101", "", 10, 3, D(3, 1)));
             d.AddPdtDecRecord(Sell("P0101", "", 2, 5, 0, 10, WalkIn, D(1, 15)));
         },
         {S("P0101", "", 8, 3)},
         {M(1, -6), M(3, 24)},
         {},
         {}},
        {"BackDatedPostingIntoAMonthWithARowMovesItAndEveryLaterMonth",
         [](Dao& d) {
             // Before the last sale: January holds 30, March holds 45 - 3 = 42, and the March
             // snapshot is 10. The January sale of 2 at cost 3 makes January 24, shifts March to
             // 36, and adds 20 to both the January snapshot and the later March one.
             d.AddPdtChange(Move("P0101", "", 10, 3, D(1, 2)));
             d.AddPdtChange(Move("P0101", "", 5, 3, D(3, 1)));
             d.AddPdtDecRecord(Sell("P0101", "", 1, 10, 0, 0, Client1, D(3, 5)));
             d.AddPdtDecRecord(Sell("P0101", "", 2, 10, 0, 0, Client1, D(1, 20)));
         },
         {S("P0101", "", 12, 3)},
         {M(1, 24), M(3, 36)},
         {B(Client1, -1, 30, 42)},
         {H(1, Client1, -1, 20, 42), H(3, Client1, -1, 30, 42)}},
        {"FreeGoodsLeaveTheMonthValue",
         [](Dao& d) {
             // The back-dated sale gives February -6 and March 24. Five units bought at 0 raise
             // the count to 13 but change neither the stock value nor March's month value.
             d.AddPdtChange(Move("P0101", "", 10, 3, D(3, 1)));
             d.AddPdtDecRecord(Sell("P0101", "", 2, 5, 0, 10, WalkIn, D(2, 15)));
             d.AddPdtIncRecord(Buy("P0101", "", 5, 0, 0, 0, Supplier1, D(3, 10)));
         },
         {S("P0101", "", 13, 24.0 / 13)},
         {M(2, -6), M(3, 24)},
         {},
         {}},
        {"OtherIncomeOfAnotherTypeWritesOnlyItsRow",
         [](Dao& d) { d.AddOtherIncome(Cash(1, -500, Client1, Supplier1, D(1, 31))); },
         {},
         {},
         {},
         {},
         {{"select count(*) from OtherIncome", "1"},
          {"select IncomeAmount, IncomeDate from OtherIncome", "-500 2026-01-31"}}},
        {"CorrectionOntoAnExistingPairReplacesIt",
         [](Dao& d) {
             // The correction names the 1:1 row by Id but moves it onto 1:2. Both old rows, worth
             // 74, go and one row of 7 at 9 remains, so February is 74 - 74 + 63 = 63.
             d.AddPdtChange(Move("P0101", "1:1", 5, 10, D(1, 3), "红"));
             d.AddPdtChange(Move("P0101", "1:2", 3, 8, D(1, 4), "蓝"));
             Dao::Correction c;
             c.Id = Scalar("select Id from PdtCount where PdtStyleString = '1:1'").toLongLong();
             c.PdtCode = "P0101";
             c.PdtStyleString = "1:2";
             c.PdtStyleStringName = "蓝色";
             c.PdtCount = 7;
             c.PdtPrice = 9;
             c.Date = D(2, 1);
             d.UpdatePdtCount(c);
         },
         {S("P0101", "1:2", 7, 9)},
         {M(1, 74), M(2, 63)},
         {},
         {},
         {{"select PdtStyleStringName from PdtStyleStringMap where PdtStyleString = '1:2'", "蓝色"},
          // Both rows went (50 + 24), the new one holds 63: a counting difference of -11.
          {"select CorrectDate, PdtCode, OldStyleString, PdtStyleString, OldCount, OldPrice, "
           "NewCount, NewPrice, DiffAmount from PdtCountCorrect",
           "2026-02-01 P0101 1:1 1:2 5 10 7 9 -11"}}},
        {"ReturnToSupplierLeavesTheCostPrice",
         [](Dao& d) {
             // Four units go back at 7 with 1 extra. The stock leaves at cost 6 (60 - 24 = 36),
             // profit is 4 x (7 - 6) - 1 = 3, and 28 - 1 - 20 = 7 stays open with Supplier2.
             d.AddPdtIncRecord(Buy("P0103", "", 10, 6, 0, 60, Supplier2, D(1, 3)));
             d.AddSupplierPdtReturn(SendBack("P0103", 4, 7, 1, 20, Supplier2, D(1, 9)));
         },
         {S("P0103", "", 6, 6)},
         {M(1, 36)},
         {B(-1, Supplier2, 7, 43)},
         {H(1, -1, Supplier2, 7, 43)},
         {{"select Profit from SupplierPdtReturn", "3"},
          {"select ShouldIncome from SupplierPdtReturn", "7"}}},
        {"TransferOutReaveragesWithItsUnitCost",
         [](Dao& d) {
             // The 4 going out leave at their own price 5, not the cost 4, so 40 - 20 = 20 is
             // spread over 6 units.
             d.AddPdtChange(Move("P0101", "", 10, 4, D(1, 3)));
             d.AddPdtChange(Move("P0101", "", -4, 5, D(1, 4)));
         },
         {S("P0101", "", 6, 20.0 / 6)},
         {M(1, 20)},
         {},
         {}},
        // The loss is the value that leaves the stock, not the rounded price shown.
        {"LossBooksTheStockCostPrice",
         [](Dao& d) {
             // Each unit costs 30.5 / 3 = 10.1666..., and the check rounds in SQL so the compared
             // text does not depend on how the driver prints a double.
             d.AddPdtIncRecord(Buy("P0101", "", 3, 10, 0.5, 30.5, Supplier1, D(1, 3)));
             d.AddPdtLoss(Lose("P0101", 1, 10.17, D(1, 4)));
         },
         {S("P0101", "", 2, 30.5 / 3)},
         {M(1, 2 * 30.5 / 3)},
         {},
         {},
         {{"select round(cast(PdtPrice as numeric), 6) from PdtLoss", "10.166667"}}},
        {"SettlementsMoveBalancesAndKeepTheirKinds",
         [](Dao& d) {
             // Client1 owes 100 after the sale and 40 after paying 60. Client2's unpaid return
             // leaves -30, which is settled to 0 in February. Snapshots exist only for months in
             // which a party posts, so Client1 has none for February. Within a month, ClientId -1
             // sorts before 2.
             d.AddPdtChange(Move("P0102", "", 10, 20, D(1, 2)));
             d.AddPdtDecRecord(Sell("P0102", "", 2, 50, 0, 0, Client1, D(1, 3)));
             d.AddOtherIncome(Cash(42, 60, Client1, -1, D(1, 4)));
             d.AddClientPdtReturn(TakeBack("P0102", 1, 30, 0, 0, Client2, D(1, 5)));
             d.AddOtherIncome(Cash(39, -30, Client2, -1, D(2, 6)));
             d.AddOtherIncome(Cash(40, -20, -1, Supplier2, D(2, 7)));
             d.AddOtherIncome(Cash(43, 5, -1, Supplier2, D(2, 8)));
         },
         {S("P0102", "", 9, 20)},
         {M(1, 180)},
         {B(Client1, -1, 40, 42), B(Client2, -1, 0, 39), B(-1, Supplier2, 15, 43)},
         {H(1, Client1, -1, 40, 42), H(1, Client2, -1, -30, 39), H(2, -1, Supplier2, 15, 43),
          H(2, Client2, -1, 0, 42)}},
    };
    return cases;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PostingCase : public LedgerFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(PostingCase, WritesExactlyTheExpectedRows) {
    BuildShop();
    // The party constants above are used as Ids, so a shop built with other Ids would make every
    // expectation wrong; ASSERT stops the case early.
    ASSERT_EQ(Clients, (QList<qint64>{Client1, Client2}));
    ASSERT_EQ(Suppliers, (QList<qint64>{Supplier1, Supplier2}));
    const Case& c = GetParam();
    c.postings(Dao());
    // Each table is compared whole and in a fixed order, so a missing or extra row fails. Balances
    // follow their Id, and snapshots follow year, month and parties.
    EXPECT_EQ(Rows("select PdtCode, PdtStyleString, PdtCount, PdtPrice from PdtCount "
                   "order by PdtCode, PdtStyleString"),
              c.stock);
    EXPECT_EQ(
        Rows("select CostYear, CostMonth, PdtPrice from PdtCost order by CostYear, CostMonth"),
        c.months);
    EXPECT_EQ(Rows("select ClientId, SupplierId, ShouldIncomeAmount, ShouldIncomeType "
                   "from ShouldIncomeAmount order by Id"),
              c.balances);
    EXPECT_EQ(Rows("select ShouldIncomeYear, ShouldIncomeMonth, ClientId, SupplierId, "
                   "ShouldIncomeAmount, ShouldIncomeType from ShouldIncomeHistory "
                   "order by ShouldIncomeYear, ShouldIncomeMonth, ClientId, SupplierId"),
              c.snapshots);
    // Each check reads only the first row, and a mismatch prints the statement.
    for (const auto& [sql, expected] : c.checks)
        EXPECT_EQ(FirstRow(sql), expected) << sql.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ledger, PostingCase, ::testing::ValuesIn(Cases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

// A trigger condition that makes one write statement fail, and whether the posting reaches that
// statement through a new row rather than an update.
struct Injection {
    std::string name;
    QString trigger;  // when the injected failure fires
    bool insertPaths; // the posting creates its month, balance and snapshot rows
};

void PrintTo(const Injection& i, std::ostream* os) {
    *os << i.name;
}

class FailingStatement : public LedgerFixture, public ::testing::WithParamInterface<Injection> {};

TEST_P(FailingStatement, LeavesEveryTableAsItWas) {
    BuildShop();
    // The seed purchase creates January's month value, the Supplier1 balance and its January
    // snapshot. A second January purchase from Supplier1 therefore updates them, while a February
    // one from Supplier2 inserts new ones. In both, 3 at 12 plus 1, with 5 paid, leaves 32 open,
    // so a balance is always written.
    Dao().AddPdtIncRecord(Buy("P0101", "1:1", 5, 10, 0, 20, Supplier1, D(1, 5)));
    const Injection& injection = GetParam();
    const Dao::Purchase purchase = injection.insertPaths
                                       ? Buy("P0101", "1:1", 3, 12, 1, 5, Supplier2, D(2, 6))
                                       : Buy("P0101", "1:1", 3, 12, 1, 5, Supplier1, D(1, 6));
    ASSERT_TRUE(InjectFailure(injection.trigger));
    // The dump is taken with the injection in place, so the comparison covers only what the failed
    // posting leaves behind.
    const QStringList before = DumpTables();

    EXPECT_THROW(Dao().AddPdtIncRecord(purchase), DbError);
    EXPECT_EQ(DumpTables(), before);

    // The connection is usable again and the posting goes through whole.
    ASSERT_TRUE(RemoveInjectedFailure(injection.trigger));
    Dao().AddPdtIncRecord(purchase);
    // 5 from the seed plus 3 shows the retried purchase was applied once, and the ledger check
    // must report nothing.
    EXPECT_EQ(Dao().GetPdtCount("P0101", "1:1").Count, 8);
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// A purchase writes: stock row (delete, insert), month value, balance, snapshot,
// record, variant name (delete, insert). The balance is its fourth statement
// that writes.
INSTANTIATE_TEST_SUITE_P(
    Ledger, FailingStatement,
    ::testing::Values(Injection{"StockDelete", "before delete on PdtCount", false},
                      Injection{"StockInsert", "before insert on PdtCount", false},
                      Injection{"MonthUpdate", "before update on PdtCost", false},
                      Injection{"MonthInsert", "before insert on PdtCost", true},
                      Injection{"BalanceUpdate", "before update on ShouldIncomeAmount", false},
                      Injection{"BalanceInsert", "before insert on ShouldIncomeAmount", true},
                      Injection{"SnapshotUpdate", "before update on ShouldIncomeHistory", false},
                      Injection{"SnapshotInsert", "before insert on ShouldIncomeHistory", true},
                      Injection{"RecordInsert", "before insert on PdtIncRecord", false},
                      Injection{"NameInsert", "before insert on PdtStyleStringMap", false}),
    [](const auto& testInfo) { return testInfo.param.name; });

// A posting the DAO must reject with DbError before anything is written.
struct Refusal {
    std::string name;
    std::function<void(Dao&)> post;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

const double Inf = std::numeric_limits<double>::infinity();

class RefusedPosting : public LedgerFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedPosting, ThrowsAndWritesNothing) {
    BuildShop();
    // The seed purchase gives P0101 a stock row, a month value and a supplier balance, so the dump
    // has rows that a partial write would change.
    Dao().AddPdtIncRecord(Buy("P0101", "", 5, 10, 0, 20, Supplier1, D(1, 5)));
    const QStringList before = DumpTables();
    EXPECT_THROW(GetParam().post(Dao()), DbError);
    EXPECT_EQ(DumpTables(), before);
}

// Targets row Id 1 of P0101 with no style. A negative count or infinite price is refused, while
// ACorrectionToZeroAndATransferOutAreBooked shows that 0 is accepted.
Dao::Correction Correct(double count, double price) {
    Dao::Correction c;
    c.Id = 1;
    c.PdtCode = "P0101";
    c.PdtCount = count;
    c.PdtPrice = price;
    c.Date = D(1, 6);
    return c;
}

// UnpaidPurchaseWithoutSupplier and UnpaidSaleWithoutClient leave 10 open with no party (-1) to
// hold it. Type 41 with no parties is accepted at a smaller amount in
// AmountsAboveAMillionKeepTheirCents, so IncomeBeyondRange is refused for its 2e11 alone.
INSTANTIATE_TEST_SUITE_P(
    Ledger, RefusedPosting,
    ::testing::Values(
        Refusal{
            "NegativePurchase",
            [](Dao& d) { d.AddPdtIncRecord(Buy("P0101", "", -5, 10, 0, 0, Supplier1, D(1, 6))); }},
        Refusal{
            "ZeroPurchase",
            [](Dao& d) { d.AddPdtIncRecord(Buy("P0101", "", 0, 10, 0, 0, Supplier1, D(1, 6))); }},
        Refusal{
            "InfinitePrice",
            [](Dao& d) { d.AddPdtIncRecord(Buy("P0101", "", 1, Inf, 0, 0, Supplier1, D(1, 6))); }},
        Refusal{
            "NaNCount",
            [](Dao& d) { d.AddPdtIncRecord(Buy("P0101", "", NAN, 1, 0, 0, Supplier1, D(1, 6))); }},
        Refusal{"HugePrice",
                [](Dao& d) {
                    d.AddPdtIncRecord(
                        Buy("P0101", "", 1, 99999999999999, 0, 0, Supplier1, D(1, 6)));
                }},
        Refusal{"GoodsValueBeyondRange",
                [](Dao& d) {
                    // 1e6 units at 1e6 make goods worth 1e12, while each value on its own is far
                    // smaller.
                    d.AddPdtIncRecord(Buy("P0101", "", 1e6, 1e6, 0, 0, Supplier1, D(1, 6)));
                }},
        Refusal{
            "CountBeyondRange",
            [](Dao& d) { d.AddPdtIncRecord(Buy("P0101", "", 2e9, 0, 0, 0, Supplier1, D(1, 6))); }},
        Refusal{"HugePaidAmount",
                [](Dao& d) {
                    // Count and price are 1, so only the paid amount is out of range.
                    d.AddPdtIncRecord(Buy("P0101", "", 1, 1, 0, -1e13, Supplier1, D(1, 6)));
                }},
        Refusal{
            "NegativePurchasePrice",
            [](Dao& d) { d.AddPdtIncRecord(Buy("P0101", "", 1, -1, 0, 0, Supplier1, D(1, 6))); }},
        Refusal{"UnpaidPurchaseWithoutSupplier",
                [](Dao& d) { d.AddPdtIncRecord(Buy("P0101", "", 1, 10, 0, 0, -1, D(1, 6))); }},
        Refusal{
            "NegativeSale",
            [](Dao& d) { d.AddPdtDecRecord(Sell("P0101", "", -2, 10, 0, -20, WalkIn, D(1, 6))); }},
        Refusal{"UnpaidSaleWithoutClient",
                [](Dao& d) { d.AddPdtDecRecord(Sell("P0101", "", 1, 10, 0, 0, WalkIn, D(1, 6))); }},
        Refusal{
            "SaleOfAnUnknownCode",
            [](Dao& d) { d.AddPdtDecRecord(Sell("P0999", "", 1, 10, 0, 10, WalkIn, D(1, 6))); }},
        Refusal{"SaleOfACategory",
                [](Dao& d) { d.AddPdtDecRecord(Sell("P01", "", 1, 10, 0, 10, WalkIn, D(1, 6))); }},
        Refusal{"NegativeClientReturn",
                [](Dao& d) {
                    d.AddClientPdtReturn(TakeBack("P0101", -1, 10, 0, -10, Client1, D(1, 6)));
                }},
        Refusal{
            "OpenClientReturnWithoutClient",
            [](Dao& d) { d.AddClientPdtReturn(TakeBack("P0101", 1, 10, 0, 0, WalkIn, D(1, 6))); }},
        Refusal{"NegativeSupplierReturn",
                [](Dao& d) {
                    d.AddSupplierPdtReturn(SendBack("P0101", -1, 10, 0, -10, Supplier1, D(1, 6)));
                }},
        Refusal{
            "OpenSupplierReturnWithoutSupplier",
            [](Dao& d) { d.AddSupplierPdtReturn(SendBack("P0101", 1, 10, 0, 0, -1, D(1, 6))); }},
        Refusal{"NegativeLoss", [](Dao& d) { d.AddPdtLoss(Lose("P0101", -1, 10, D(1, 6))); }},
        Refusal{"LossOfAnUnknownCode", [](Dao& d) { d.AddPdtLoss(Lose("X", 1, 10, D(1, 6))); }},
        Refusal{"ZeroTransfer", [](Dao& d) { d.AddPdtChange(Move("P0101", "", 0, 10, D(1, 6))); }},
        Refusal{"TransferAtANegativePrice",
                [](Dao& d) { d.AddPdtChange(Move("P0101", "", 1, -10, D(1, 6))); }},
        Refusal{"TransferIntoACategory",
                [](Dao& d) { d.AddPdtChange(Move("P01", "", 1, 10, D(1, 6))); }},
        Refusal{"NegativeCorrection", [](Dao& d) { d.UpdatePdtCount(Correct(-1, 10)); }},
        Refusal{"InfiniteCorrectionPrice", [](Dao& d) { d.UpdatePdtCount(Correct(1, Inf)); }},
        Refusal{"SettlementWithoutClient",
                [](Dao& d) { d.AddOtherIncome(Cash(42, 50, -1, -1, D(1, 6))); }},
        Refusal{"SettlementWithoutSupplier",
                [](Dao& d) { d.AddOtherIncome(Cash(40, -50, -1, -1, D(1, 6))); }},
        Refusal{"IncomeBeyondRange",
                [](Dao& d) { d.AddOtherIncome(Cash(41, 2e11, -1, -1, D(1, 6))); }}),
    [](const auto& testInfo) { return testInfo.param.name; });

// A zero count is refused for a purchase or transfer but accepted as a correction, and a negative
// transfer books stock out: 5 - 2 = 3, then corrected to 0.
TEST_F(LedgerFixture, ACorrectionToZeroAndATransferOutAreBooked) {
    BuildShop();
    Dao().AddPdtChange(Move("P0101", "", 5, 10, D(1, 5)));
    Dao().AddPdtChange(Move("P0101", "", -2, 10, D(1, 6)));
    EXPECT_EQ(Dao().GetPdtCount("P0101", "").Count, 3);
    Dao().UpdatePdtCount(Correct(0, 10));
    EXPECT_EQ(Dao().GetPdtCount("P0101", "").Count, 0);
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

using PdtStockDaoTest = LedgerFixture;

TEST_F(PdtStockDaoTest, AmountsAboveAMillionKeepTheirCents) {
    BuildShop();
    // Each column below must return the very double written, and MoneyText must show it with both
    // cents.
    const double amount = 1234567.89;
    Dao().AddPdtIncRecord(Buy("P0101", "", 1, amount, 0, 0, Supplier1, D(4, 1)));
    // Both postings leave the whole amount open, so the Supplier1 balance, the Client1 balance and
    // its snapshot all hold it.
    Dao().AddPdtDecRecord(Sell("P0102", "", 1, amount, 0, 0, Client1, D(4, 2)));
    Dao().AddOtherIncome(Cash(41, amount, -1, -1, D(4, 3)));

    EXPECT_EQ(Dao().GetPdtCount("P0101", "").Price, amount);
    // The supplier's balance is stored negative, hence the minus in its query.
    for (const char* sql :
         {"select IncPrice from PdtIncRecord", "select ShouldPay from PdtIncRecord",
          "select PdtPrice from PdtDecRecord", "select ShouldIncome from PdtDecRecord",
          "select IncomeAmount from OtherIncome", "select PdtPrice from PdtCost",
          "select -ShouldIncomeAmount from ShouldIncomeAmount where SupplierId = 1",
          "select ShouldIncomeAmount from ShouldIncomeAmount where ClientId = 1",
          "select ShouldIncomeAmount from ShouldIncomeHistory where ClientId = 1"}) {
        const double stored = Value(sql).toDouble();
        EXPECT_EQ(stored, amount) << sql;
        EXPECT_EQ(MoneyText(stored), QStringLiteral("1234567.89")) << sql;
    }
}

TEST_F(PdtStockDaoTest, MoneyIsRoundedToCentsWhileUnitAndCostPricesKeepFullPrecision) {
    BuildShop();
    // 1000 x 0.333333 is worth 333.33: paid in full, nothing is owed.
    Dao().AddPdtIncRecord(Buy("P0101", "", 1000, 0.333333, 0, 333.33, Supplier1, D(4, 1)));
    // The unit price keeps all six decimals, while the month value, 333.333, is kept to the cent.
    EXPECT_EQ(Value("select IncPrice from PdtIncRecord").toDouble(), 0.333333);
    EXPECT_EQ(Value("select ShouldPay from PdtIncRecord").toDouble(), 0.0);
    EXPECT_EQ(Value("select count(*) from ShouldIncomeAmount").toInt(), 0);
    EXPECT_EQ(Dao().GetPdtCount("P0101", "").Price, 0.333333);
    EXPECT_EQ(MoneyText(Value("select PdtPrice from PdtCost").toDouble()),
              QStringLiteral("333.33"));

    // Typed money is taken to the cent: 3 x 0.335 = 1.005 -> 1.01, + 0.01 - 1 = 0.02.
    Dao().AddPdtIncRecord(Buy("P0102", "", 3, 0.335, 0.005, 1, Supplier1, D(4, 1)));
    EXPECT_EQ(Value("select ShouldPay from PdtIncRecord where PdtCode = 'P0102'").toDouble(), 0.02);
    // The cost price uses the unrounded goods value 1.005 plus the extra taken to the cent, 0.01,
    // giving 1.015 / 3.
    EXPECT_DOUBLE_EQ(Dao().GetPdtCount("P0102", "").Price, 1.015 / 3);

    // An open amount below half a cent is 0: no balance move.
    Dao().AddPdtDecRecord(Sell("P0101", "", 1, 10, 0, 9.996, Client1, D(4, 2)));
    EXPECT_EQ(Value("select count(*) from ShouldIncomeAmount where ClientId = 1").toInt(), 0);
    EXPECT_EQ(Value("select ShouldIncome from PdtDecRecord").toDouble(), 0.0);
}

TEST_F(PdtStockDaoTest, AProfitJustBelowHalfACentIsRoundedOnce) {
    BuildShop();
    // Both purchases are paid in full, so only the sale's profit is rounded. The average cost over
    // the 42326 units decides its value.
    Dao().AddPdtIncRecord(Buy("P0101", "", 42307, 70.10, 0, 42307 * 70.10, Supplier1, D(4, 1)));
    Dao().AddPdtIncRecord(Buy("P0101", "", 19, 41.14, 0, 19 * 41.14, Supplier1, D(4, 1)));
    Dao().AddPdtDecRecord(Sell("P0101", "", 5, 8.61, 0, 5 * 8.61, WalkIn, D(4, 2)));
    // Exactly -307.3849997...: -307.38, not -307.39 by way of -307.385.
    EXPECT_EQ(Value("select PdtProfit from PdtDecRecord").toDouble(), -307.38);
}

TEST_F(PdtStockDaoTest, AFullyPaidAmountOfFractionalUnitsLeavesNothingOpen) {
    BuildShop();
    // 1.5 units at 0.99 are worth 1.49 (1.485 to the cent); paying that settles them.
    Dao().AddPdtIncRecord(Buy("P0101", "", 1.5, 0.99, 0, 1.49, Supplier1, D(4, 1)));
    Dao().AddSupplierPdtReturn(SendBack("P0101", 1.5, 0.99, 0, 1.49, Supplier1, D(4, 2)));
    Dao().AddPdtDecRecord(Sell("P0101", "", 1.5, 0.99, 0, 1.49, WalkIn, D(4, 3)));
    Dao().AddClientPdtReturn(TakeBack("P0101", 1.5, 0.99, 0, 1.49, Client1, D(4, 4)));
    // All four kinds of posting settle exactly, so no balance row exists.
    EXPECT_EQ(Count("ShouldIncomeAmount"), 0);
    EXPECT_EQ(Value("select ShouldPay from PdtIncRecord").toDouble(), 0.0);
    EXPECT_EQ(Value("select ShouldIncome from SupplierPdtReturn").toDouble(), 0.0);
    EXPECT_EQ(Value("select ShouldIncome from PdtDecRecord").toDouble(), 0.0);
    EXPECT_EQ(Value("select ShouldPay from ClientPdtReturn").toDouble(), 0.0);
    // A cent short is open.
    Dao().AddPdtDecRecord(Sell("P0101", "", 1.5, 0.99, 0, 1.48, Client1, D(4, 5)));
    // 1.49 - 1.48 leaves 0.01, held in the only balance row.
    EXPECT_EQ(Value("select ShouldIncomeAmount from ShouldIncomeAmount").toDouble(), 0.01);
}

TEST_F(PdtStockDaoTest, PostingsReuseTheirPreparedStatements) {
    BuildShop();
    // Round 1 moves to February, uses Client2, and swaps the two suppliers between the purchase
    // and the settlement.
    const auto postEveryKind = [this](int round) {
        const QDate date = D(1 + round, 10 + round);
        const double n = 1 + round;
        Dao().AddPdtIncRecord(Buy("P0101", "1:1", 5 * n, 10 + n, n, 0, Supplier1 + round, date));
        Dao().AddSupplierPdtReturn(SendBack("P0101", n, 9, 0, 0, Supplier1 + round, date));
        Dao().AddPdtDecRecord(Sell("P0101", "1:1", n, 20 + n, 0, 0, Client1 + round, date));
        Dao().AddClientPdtReturn(TakeBack("P0101", n, 20, 0, 0, Client1 + round, date));
        Dao().AddPdtLoss(Lose("P0102", n, 3, date));
        Dao().AddPdtChange(Move("P0103", QString::number(round), n, 4 + n, date));
        Dao::Correction c;
        // The correction targets the highest PdtCount Id, with P0103 at this round's style.
        c.Id = Scalar("select max(Id) from PdtCount").toLongLong();
        c.PdtCode = "P0103";
        c.PdtStyleString = QString::number(round);
        c.PdtCount = n;
        c.PdtPrice = n / 3;
        c.Date = date;
        Dao().UpdatePdtCount(c);
        Dao().AddOtherIncome(Cash(42, 5 * n, Client1 + round, -1, date));
        Dao().AddOtherIncome(Cash(40, -5 * n, -1, Supplier2 - round, date));
    };
    postEveryKind(0);
    // One round of every kind sets the baseline. The second round must add no prepared statement,
    // so statement texts must not embed amounts, parties or dates.
    const std::size_t statements = DBMgr::Instance().PreparedCount();
    postEveryKind(1); // other values, parties and month: the same statements
    EXPECT_EQ(DBMgr::Instance().PreparedCount(), statements);
}

TEST_F(PdtStockDaoTest, AnInvalidDateWritesNothing) {
    BuildShop();
    const QStringList before = DumpTables();
    // The sale would otherwise open a receivable for Client1; the null date alone must make it
    // throw.
    EXPECT_THROW(Dao().AddPdtDecRecord(Sell("P0101", "", 1, 10, 0, 0, Client1, QDate())), DbError);
    EXPECT_EQ(DumpTables(), before);
}

TEST_F(PdtStockDaoTest, InventoryListingsCoverTheRangeAndEndWithTheTotal) {
    BuildShop();
    // Within May, P0101 1:1 gets 10 in and 2 out at 2.5, and P0102 gets 4 in at 3. The June
    // transfer and the April loss fall outside the range.
    Dao().AddPdtChange(Move("P0101", "1:1", 10, 2.5, D(5, 1), "红"));
    Dao().AddPdtChange(Move("P0102", "", 4, 3, D(5, 31)));
    Dao().AddPdtChange(Move("P0101", "1:1", -2, 2.5, D(5, 10), "红"));
    Dao().AddPdtChange(Move("P0101", "1:1", 7, 1, D(6, 1), "红")); // outside the range
    // Books the cost the stock holds when it is entered: (20 + 7) / 15.
    Dao().AddPdtLoss(Lose("P0101", 1, 2.5, D(5, 15), "1:1"));
    Dao().AddPdtLoss(Lose("P0101", 1, 2.5, D(4, 30), "1:1")); // outside the range

    // Each listing ends with a total row. It has blank text columns and the summed count and
    // amount, and its last column is 1 where detail rows have 0.
    const struct {
        const char* name;
        SqlStatement statement;
        QStringList rows;
    } listings[] = {
        {"loss",
         Dao::GetPdtLossQrySql(D(5, 1), D(5, 31)),
         {"P0101 茶杯 红 1.000000 1.800000 1.800000 Admin  0", "   1.000000  1.800000   1"}},
        {"import",
         Dao::GetPdtImportQrySql(D(5, 1), D(5, 31)),
         {"P0101 茶杯 红 10.000000 2.500000 25.000000 Admin  0",
          "P0102 水壶  4.000000 3.000000 12.000000 Admin  0", "   14.000000  37.000000   1"}},
        {"export",
         Dao::GetPdtExportQrySql(D(5, 1), D(5, 31)),
         {"P0101 茶杯 红 2.000000 2.500000 5.000000 Admin  0", "   2.000000  5.000000   1"}},
    };
    // Nine columns are read per row, and Cell turns nulls into blank cells, which produces the
    // runs of spaces in the total rows.
    for (const auto& listing : listings) {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        Dao().OpenSql(query, listing.statement);
        QStringList rows;
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < 9; ++i)
                cells << Cell(query.value(i));
            rows << cells.join(' ');
        }
        EXPECT_EQ(rows, listing.rows) << listing.name;
    }
}

} // namespace
