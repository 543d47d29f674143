// The month summaries against their records: every posting path, voids and
// back-dated postings in random order, the rebuild, and what one posting adds.
#include "dao/MonthSummary.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "dao/Money.h"
#include "dao/PdtStockDao.h"
#include "dao/SummaryRebuild.h"
#include "support/LedgerFixture.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <map>
#include <random>
#include <set>

// Records are written with their leading fields in braces and the rest set by
// name below them.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using Dao = PdtStockDao;

// "Table|year|month[|key|key]|column" → value.
using Cells = std::map<QString, double>;

// A statement that fails is reported as a test failure, but the query is still returned; a loop
// over it then sees no rows instead of stopping the test.
QSqlQuery Select(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    return query;
}

// "Table|year|month" of a record's ISO date.
QString Month(const QString& table, const QString& date) {
    // The year comes from the first four characters and the month from characters 5 and 6. For
    // example, "2026-03-05" gives "MonthSum|2026|3": toInt drops the leading zero, so the key
    // matches the integer SumMonth that FromSummaries reads back.
    return QStringLiteral("%1|%2|%3")
        .arg(table)
        .arg(date.left(4).toInt())
        .arg(date.mid(5, 2).toInt());
}

void Add(Cells& cells, const QString& row, const char* column, double value) {
    // The column is lower-cased because FromSummaries lower-cases field names. The += lets many
    // records add into one cell, and a new key starts at 0.0 because std::map value-initialises
    // it.
    cells[row + QLatin1Char('|') + QString::fromLatin1(column).toLower()] += value;
}

// What the records say every summary cell must hold, summed here, apart from
// the statements that keep and check the summaries.
Cells FromRecords() {
    // Void rows sit in the same tables and are read like any others. Their negative counts
    // subtract in the void's own month, as in the hand-worked test at the end.
    Cells cells;
    auto product = [](const QSqlQuery& q, const QString& date) {
        return Month(QStringLiteral("PdtMonthSum"), date) + QLatin1Char('|') +
               q.value(QStringLiteral("PdtCode")).toString() + QLatin1Char('|') +
               q.value(QStringLiteral("PdtStyleString")).toString();
    };
    // The side that does not apply is -1, so a sale to client 7 in March 2026 goes to
    // "PartyMonthSum|2026|3|7|-1". A walk-in sale (client -1) lands on "|-1|-1".
    auto party = [](qint64 client, qint64 supplier, const QString& date) {
        return Month(QStringLiteral("PartyMonthSum"), date) +
               QStringLiteral("|%1|%2").arg(client).arg(supplier);
    };
    auto month = [](const QString& date) { return Month(QStringLiteral("MonthSum"), date); };
    auto number = [](const QSqlQuery& q, const char* column) {
        return q.value(QLatin1String(column)).toDouble();
    };
    auto id = [](const QSqlQuery& q, const char* column) {
        return q.value(QLatin1String(column)).toLongLong();
    };

    for (QSqlQuery q = Select("select * from PdtDecRecord"); q.next();) {
        const QString date = q.value(QStringLiteral("DecDate")).toString();
        // The product is not rounded here. Differences allows up to half a cent, so summaries kept
        // in rounded cents still match.
        const double amount = number(q, "PdtCount") * number(q, "PdtPrice");
        const double extra = number(q, "ExtraPay"), profit = number(q, "PdtProfit");
        const QString p = product(q, date), c = party(id(q, "ClientId"), -1, date);
        Add(cells, p, "SellCount", number(q, "PdtCount"));
        Add(cells, p, "SellAmount", amount);
        Add(cells, p, "SellExtra", extra);
        // The cost is what remains after extra and profit. In the hand-worked test this is 18 - 1
        // - 9 = 8, the two units at 4.
        Add(cells, p, "SellCost", amount - extra - profit);
        Add(cells, p, "SellProfit", profit);
        Add(cells, c, "SellAmount", amount);
        Add(cells, c, "SellProfit", profit);
        // Paid and left open: in the hand-worked test, 10 paid of the 17 due leaves 7 as OpenMove.
        Add(cells, c, "MoneyIn", number(q, "ActuallyIncome"));
        Add(cells, c, "OpenMove", number(q, "ShouldIncome"));
        // Income net of extra (18 - 1 = 17) plus the cost taken negative (-8) adds up to the
        // sale's profit, 9.
        Add(cells, month(date), "SellIncome", amount - extra);
        Add(cells, month(date), "SellCost", -(amount - extra - profit));
        Add(cells, month(date), "SellAmount", amount);
        Add(cells, month(date), "MoneyIn", number(q, "ActuallyIncome"));
        Add(cells, month(date), "ProfitRows", 1);
        Add(cells, month(date), "Postings", 1);
    }
    for (QSqlQuery q = Select("select * from ClientPdtReturn"); q.next();) {
        const QString date = q.value(QStringLiteral("ReturnDate")).toString();
        const double amount = number(q, "PdtCount") * number(q, "PdtPrice");
        const double extra = number(q, "ExtraPay"), profit = number(q, "PdtProfit");
        const QString p = product(q, date), c = party(id(q, "ClientId"), -1, date);
        Add(cells, p, "ReturnCount", number(q, "PdtCount"));
        Add(cells, p, "ReturnAmount", amount);
        Add(cells, p, "ReturnExtra", extra);
        // For returns the signs flip. On MonthSum, -amount - extra plus amount + extra + profit
        // still sums to the return's profit.
        Add(cells, p, "ReturnCost", amount + extra + profit);
        Add(cells, p, "ReturnProfit", profit);
        Add(cells, c, "ReturnAmount", amount);
        Add(cells, c, "MoneyOut", number(q, "ActuallyPay"));
        // What is owed back to the client lowers the open balance, hence the minus sign.
        Add(cells, c, "OpenMove", -number(q, "ShouldPay"));
        Add(cells, month(date), "ReturnIncome", -amount - extra);
        Add(cells, month(date), "ReturnCost", amount + extra + profit);
        Add(cells, month(date), "MoneyOut", number(q, "ActuallyPay"));
        Add(cells, month(date), "ProfitRows", 1);
        Add(cells, month(date), "Postings", 1);
    }
    // Purchases carry no profit, so they add to Postings but not to ProfitRows.
    for (QSqlQuery q = Select("select * from PdtIncRecord"); q.next();) {
        const QString date = q.value(QStringLiteral("IncDate")).toString();
        const double amount = number(q, "IncCount") * number(q, "IncPrice");
        const QString p = product(q, date), s = party(-1, id(q, "SupplierId"), date);
        Add(cells, p, "BuyCount", number(q, "IncCount"));
        Add(cells, p, "BuyAmount", amount);
        Add(cells, p, "BuyExtra", number(q, "ExtraPay"));
        Add(cells, s, "BuyAmount", amount);
        Add(cells, s, "MoneyOut", number(q, "ActuallyPay"));
        Add(cells, s, "OpenMove", -number(q, "ShouldPay"));
        Add(cells, month(date), "MoneyOut", number(q, "ActuallyPay"));
        Add(cells, month(date), "Postings", 1);
    }
    for (QSqlQuery q = Select("select * from SupplierPdtReturn"); q.next();) {
        const QString date = q.value(QStringLiteral("ReturnDate")).toString();
        const double amount = number(q, "ReturnCount") * number(q, "ReturnPrice");
        const double extra = number(q, "ExtraPay"), profit = number(q, "Profit");
        const QString p = product(q, date), s = party(-1, id(q, "SupplierId"), date);
        Add(cells, p, "BackCount", number(q, "ReturnCount"));
        Add(cells, p, "BackAmount", amount);
        Add(cells, p, "BackExtra", extra);
        Add(cells, p, "BackCost", amount - extra - profit);
        Add(cells, p, "BackProfit", profit);
        Add(cells, s, "BackAmount", amount);
        Add(cells, s, "MoneyIn", number(q, "ActuallyIncome"));
        Add(cells, s, "OpenMove", number(q, "ShouldIncome"));
        Add(cells, month(date), "BackIncome", amount - extra);
        Add(cells, month(date), "BackCost", -(amount - extra - profit));
        Add(cells, month(date), "MoneyIn", number(q, "ActuallyIncome"));
        Add(cells, month(date), "ProfitRows", 1);
        Add(cells, month(date), "Postings", 1);
    }
    for (QSqlQuery q = Select("select * from PdtLoss"); q.next();) {
        const QString date = q.value(QStringLiteral("LossDate")).toString();
        const double value = number(q, "PdtCount") * number(q, "PdtPrice");
        Add(cells, product(q, date), "LossCount", number(q, "PdtCount"));
        Add(cells, product(q, date), "LossValue", value);
        // A loss enters MonthSum as a negative value, like a cost.
        Add(cells, month(date), "LossValue", -value);
        Add(cells, month(date), "ProfitRows", 1);
        Add(cells, month(date), "Postings", 1);
    }
    for (QSqlQuery q = Select("select * from PdtChange"); q.next();) {
        const QString date = q.value(QStringLiteral("ChangeDate")).toString();
        const double count = number(q, "PdtCount"), price = number(q, "PdtPrice");
        const QString p = product(q, date);
        // The product row gets absolute amounts split by direction, while MonthSum gets the signed
        // value. A count of -3 at 5 gives OutCount 3, OutValue 15 and TransferValue -15.
        Add(cells, p, count > 0 ? "InCount" : "OutCount", std::abs(count));
        Add(cells, p, count > 0 ? "InValue" : "OutValue", std::abs(count) * price);
        Add(cells, month(date), "TransferValue", count * price);
        Add(cells, month(date), "Postings", 1);
    }
    for (QSqlQuery q = Select("select * from OtherIncome"); q.next();) {
        const QString date = q.value(QStringLiteral("IncomeDate")).toString();
        const double amount = number(q, "IncomeAmount");
        const int type = q.value(QStringLiteral("IncomeType")).toInt();
        // Client settlements put -1 in the supplier slot, and supplier settlements put -1 in the
        // client slot. Other kinds keep both ids as stored.
        const bool client = type == Dao::SaleReceivable || type == Dao::ClientReturnPayable;
        const bool supplier = type == Dao::SupplierReturnReceivable || type == Dao::PurchasePayable;
        const QString row =
            party(supplier ? -1 : id(q, "ClientId"), client ? -1 : id(q, "SupplierId"), date);
        Add(cells, row, amount > 0 ? "MoneyIn" : "MoneyOut", std::abs(amount));
        Add(cells, month(date), amount > 0 ? "MoneyIn" : "MoneyOut", std::abs(amount));
        // Only settlement kinds move the open balance, by -amount: receiving 100 against a
        // receivable gives OpenMove -100.
        if (client || supplier)
            Add(cells, row, "OpenMove", -amount);
        // Receiving a receivable or paying a payable is not other income or expense. Every other
        // non-zero amount counts toward OtherIn or OtherOut and as a profit row.
        const bool in =
            amount > 0 && type != Dao::SaleReceivable && type != Dao::SupplierReturnReceivable;
        const bool out =
            amount < 0 && type != Dao::ClientReturnPayable && type != Dao::PurchasePayable;
        // A settlement still adds 0 to OtherOut, and Differences treats that the same as an absent
        // cell.
        Add(cells, month(date), in ? "OtherIn" : "OtherOut", in || out ? amount : 0);
        Add(cells, month(date), "ProfitRows", in || out ? 1 : 0);
        Add(cells, month(date), "Postings", 1);
    }
    for (QSqlQuery q = Select("select * from PdtCostAdjust"); q.next();) {
        const QString date = q.value(QStringLiteral("AdjustDate")).toString();
        Add(cells, product(q, date), "CostAdjust", number(q, "AdjustAmount"));
        Add(cells, month(date), "CostAdjust", number(q, "AdjustAmount"));
        Add(cells, month(date), "ProfitRows", 1);
        Add(cells, month(date), "Postings", 1);
    }
    // Count corrections reach only MonthSum, not the product or party rows.
    for (QSqlQuery q = Select("select * from PdtCountCorrect"); q.next();) {
        const QString date = q.value(QStringLiteral("CorrectDate")).toString();
        Add(cells, month(date), "CountDiff", number(q, "DiffAmount"));
        Add(cells, month(date), "ProfitRows", 1);
        Add(cells, month(date), "Postings", 1);
    }
    return cells;
}

// Every cell of the summary tables, in the same form; `rows` gets each row's key.
Cells FromSummaries(QStringList* rows = nullptr) {
    Cells cells;
    // Rows of tables other than PdtMonthSum and PartyMonthSum are keyed by year and month alone.
    for (const QString& table : MonthSummary::Tables()) {
        for (QSqlQuery q = Select(QStringLiteral("select * from %1").arg(table)); q.next();) {
            const QSqlRecord record = q.record();
            QString row = QStringLiteral("%1|%2|%3")
                              .arg(table)
                              .arg(q.value(QStringLiteral("SumYear")).toInt())
                              .arg(q.value(QStringLiteral("SumMonth")).toInt());
            if (table == QLatin1String("PdtMonthSum"))
                row += QLatin1Char('|') + q.value(QStringLiteral("PdtCode")).toString() +
                       QLatin1Char('|') + q.value(QStringLiteral("PdtStyleString")).toString();
            if (table == QLatin1String("PartyMonthSum"))
                row += QStringLiteral("|%1|%2")
                           .arg(q.value(QStringLiteral("ClientId")).toLongLong())
                           .arg(q.value(QStringLiteral("SupplierId")).toLongLong());
            if (rows)
                *rows << row;
            // Only identity columns are skipped. Every other column, whatever its name, is summed
            // as a double, so a summary column that FromRecords does not produce shows up as a
            // difference.
            static const QSet<QString> keys = {
                "id", "sumyear", "summonth", "pdtcode", "pdtstylestring", "clientid", "supplierid"};
            for (int i = 0; i < record.count(); ++i) {
                const QString column = record.fieldName(i).toLower();
                if (!keys.contains(column))
                    cells[row + QLatin1Char('|') + column] += q.value(i).toDouble();
            }
        }
    }
    return cells;
}

// The cells where the two differ by half a cent or more, "cell: a / b".
QStringList Differences(const Cells& a, const Cells& b) {
    // Taking the union of both key sets means a cell present on only one side is still compared.
    std::set<QString> names;
    for (const Cells* cells : {&a, &b})
        for (const auto& [name, value] : *cells)
            names.insert(name);
    QStringList out;
    for (const QString& name : names) {
        // A missing cell counts as 0.
        const double x = a.count(name) ? a.at(name) : 0, y = b.count(name) ? b.at(name) : 0;
        // Half a cent is the tolerance, so unrounded sums of products pass while a one-cent error
        // fails.
        if (std::abs(x - y) >= 0.005)
            out << QStringLiteral("%1: %2 / %3").arg(name).arg(x, 0, 'f', 4).arg(y, 0, 'f', 4);
    }
    return out;
}

class MonthSummaryTest : public LedgerFixture {
protected:
    // This is uniform over 0 to n-1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    // The result is a whole number of cents: Cents(100, 9000) gives 1.00 to 90.00.
    double Cents(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng) / 100.0;
    }
    // One time in five the count is a half-unit count from 0.5 to 10.0 ((1 + 0..19) / 2);
    // otherwise it is a whole count from 1 to 9.
    double Count() { return Pick(5) == 0 ? (1 + Pick(20)) / 2.0 : 1 + Pick(9); }
    // A third of the time nothing is paid; otherwise a whole percentage from 0 to 100 of the
    // amount due, rounded to cents.
    double Paid(double due) { return Pick(3) == 0 ? 0 : RoundMoney(due * Pick(101) / 100.0); }
    // Any of the 270 days from 1 January 2026. All of them are later than the opening stock dated
    // 20 December 2025.
    QDate Day() { return QDate(2026, 1, 1).addDays(Pick(270)); }

    // Postings of every kind on random days (so most are back-dated), with
    // voids of earlier trade records; refused ones (a closed month, too
    // little stock) write nothing and are counted.
    void PostRandomLedger(int postings) {
        BuildShop();
        // Code and style pairs, one of them with an empty style. Each is stocked with 30 at 12.5
        // before the first posting day.
        static const char* const pairs[][2] = {
            {"P0101", "1:1"}, {"P0101", "1:2"}, {"P0102", ""}, {"P0103", "2:1"}};
        for (const auto& pair : pairs)
            Stock(pair[0], pair[1], 30, 12.5, QDate(2025, 12, 20));
        for (int i = 0; i < postings; ++i) {
            const auto& pair = pairs[Pick(int(std::size(pairs)))];
            const QString code = QString::fromLatin1(pair[0]), style = QString::fromLatin1(pair[1]);
            const QDate date = Day();
            const qint64 client = Pick(4) == 0 ? -1 : Clients.at(Pick(int(Clients.size())));
            const qint64 supplier = Suppliers.at(Pick(int(Suppliers.size())));
            try {
                // Pick(10) sets the mix: sales two in ten (cases 1 and 2), voids one in ten
                // (default), and every other kind one in ten.
                switch (Pick(10)) {
                case 0: {
                    Dao::Purchase p{code, style, QStringLiteral("规格"), Count(), Cents(100, 9000)};
                    p.ExtraPay = Pick(3) == 0 ? Cents(0, 500) : 0;
                    p.ActuallyPay = Paid(p.IncCount * p.IncPrice);
                    p.SupplierId = supplier;
                    p.IncDate = date;
                    Dao().AddPdtIncRecord(p);
                    break;
                }
                case 1:
                case 2: {
                    Dao::Sale s{code, style, Count(), Cents(100, 12000)};
                    s.ExtraPay = Pick(4) == 0 ? Cents(0, 300) : 0;
                    s.ClientId = client;
                    const double due = s.PdtCount * s.PdtPrice - s.ExtraPay;
                    s.ActuallyIncome = client == -1 ? RoundMoney(due) : Paid(due);
                    s.DecDate = date;
                    Dao().AddPdtDecRecord(s);
                    break;
                }
                case 3: {
                    Dao::ClientReturn r{code, style, Count(), Cents(100, 12000)};
                    r.ExtraPay = Pick(4) == 0 ? Cents(0, 300) : 0;
                    r.ClientId = Clients.at(Pick(int(Clients.size())));
                    r.ActuallyPay = Paid(r.PdtCount * r.PdtPrice);
                    r.ReturnDate = date;
                    Dao().AddClientPdtReturn(r);
                    break;
                }
                case 4: {
                    Dao::SupplierReturn r{code, style, Count(), Cents(100, 9000)};
                    r.ExtraPay = Pick(4) == 0 ? Cents(0, 300) : 0;
                    r.SupplierId = supplier;
                    r.ActuallyIncome = Paid(r.ReturnCount * r.ReturnPrice);
                    r.ReturnDate = date;
                    Dao().AddSupplierPdtReturn(r);
                    break;
                }
                case 5: {
                    Dao::Loss l{code, style, Count(),
                                RoundMoney(Dao().GetPdtCount(code, style).Price)};
                    l.LossDate = date;
                    Dao().AddPdtLoss(l);
                    break;
                }
                case 6: {
                    Dao::Transfer t{code, style, QStringLiteral("规格"),
                                    Pick(2) == 0 ? Count() : -Count(), Cents(100, 9000)};
                    t.ChangeDate = date;
                    Dao().AddPdtChange(t);
                    break;
                }
                case 7: {
                    // A count of a variant, sometimes of the whole stock row down to 0.
                    const QVariant row = BaseDao().Scalar(SqlStatement(
                        QStringLiteral(
                            "select Id from PdtCount where PdtCode = ? and PdtStyleString = ?"),
                        {code, style}));
                    Dao::Correction c;
                    // The Id is -1 when there is no stock row yet for this code and style.
                    c.Id = row.isValid() ? row.toLongLong() : -1;
                    c.PdtCode = code;
                    c.PdtStyleString = style;
                    c.PdtCount = Pick(4) == 0 ? 0 : Count();
                    // Dividing by 3 gives prices that are not whole cents.
                    c.PdtPrice = Cents(100, 9000) / 3;
                    c.Date = date;
                    Dao().UpdatePdtCount(c);
                    break;
                }
                case 8: {
                    static const int types[] = {42, 39, 43, 40, 10, 1, 41};
                    Dao::OtherIncomeItem item;
                    item.IncomeType = types[Pick(7)];
                    // Settlements received (42, 43) are income, those paid (39, 40)
                    // expenses; other kinds either.
                    const int type = item.IncomeType;
                    const bool in = type == 42 || type == 43   ? true
                                    : type == 39 || type == 40 ? false
                                                               : Pick(2) == 0;
                    item.IncomeAmount = in ? Cents(100, 50000) : -Cents(100, 50000);
                    // Only these four types get a party; the other types are posted with neither a
                    // client nor a supplier.
                    if (item.IncomeType == 42 || item.IncomeType == 39)
                        item.ClientId = Clients.at(Pick(int(Clients.size())));
                    if (item.IncomeType == 43 || item.IncomeType == 40)
                        item.SupplierId = supplier;
                    item.IncomeDate = date;
                    Dao().AddOtherIncome(item);
                    break;
                }
                default:
                    VoidOne();
                }
            } catch (const DbError&) {
                // A refused posting throws DbError. The loop goes on, so the comparison also
                // checks that a refusal left nothing behind.
                ++refused;
            }
        }
    }

    // Voids a random trade record (not itself a reversal) on its day or later.
    void VoidOne() {
        // Each entry names a table, its date column and its count column.
        static const char* const tables[][3] = {{"PdtDecRecord", "DecDate", "PdtCount"},
                                                {"PdtIncRecord", "IncDate", "IncCount"},
                                                {"ClientPdtReturn", "ReturnDate", "PdtCount"},
                                                {"SupplierPdtReturn", "ReturnDate", "ReturnCount"}};
        const auto& t = tables[Pick(4)];
        // Only rows with a positive count are offered, so the negative rows written by earlier
        // voids are not voided again.
        QSqlQuery q =
            Select(QStringLiteral("select Id, %1 from %2 where %3 > 0 order by Id")
                       .arg(QLatin1String(t[1]), QLatin1String(t[0]), QLatin1String(t[2])));
        QList<std::pair<qint64, QDate>> records;
        while (q.next())
            records.append(
                {q.value(0).toLongLong(), QDate::fromString(q.value(1).toString(), Qt::ISODate)});
        if (records.isEmpty())
            return;
        const auto& [id, day] = records.at(Pick(int(records.size())));
        // The void is dated from the record's day up to 39 days later, so many voids land in a
        // later month than their record.
        Dao().ReverseRecord(QLatin1String(t[0]), id, day.addDays(Pick(40)), QStringLiteral("作废"));
        ++voids;
    }

    // A fixed seed makes every run post the same ledger, which keeps the bounds on voids and
    // refusals steady.
    std::mt19937 rng{20261214};
    int refused = 0;
    int voids = 0;
};

TEST_F(MonthSummaryTest, ARandomLedgerInRandomDateOrderIsSummedToTheCent) {
    PostRandomLedger(400);
    // The run must include real voids, and refusals must stay a small share of the 400 postings.
    EXPECT_GT(voids, 20);
    EXPECT_LT(refused, 40);
    // Each source table must have rows, so that every loop in FromRecords is exercised.
    for (const char* table :
         {"PdtIncRecord", "PdtDecRecord", "ClientPdtReturn", "SupplierPdtReturn", "PdtLoss",
          "PdtChange", "OtherIncome", "PdtCountCorrect"})
        ASSERT_TRUE(Select(QStringLiteral("select 1 from %1").arg(QLatin1String(table))).next())
            << table;

    const Cells records = FromRecords();
    // More than 500 distinct cells, so the comparison covers a wide spread of months, products and
    // parties.
    EXPECT_GT(records.size(), 500u);
    EXPECT_EQ(Differences(records, FromSummaries()), QStringList());
    // The program's own ledger check must agree with this independent sum.
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

TEST_F(MonthSummaryTest, ARebuildOfWipedSummariesGivesTheSameRows) {
    PostRandomLedger(150);
    QStringList kept;
    // The cells and row keys are taken before the wipe, to compare against the rebuild.
    const Cells posted = FromSummaries(&kept);
    ASSERT_GT(kept.size(), 50);
    for (const QString& table : MonthSummary::Tables())
        Select(QStringLiteral("delete from %1").arg(table));
    // Wiped summaries are found, month by month and row by row.
    const QList<LedgerCheck::Difference> found = LedgerCheck().Run();
    ASSERT_FALSE(found.isEmpty());
    // Every stored value is gone, so each difference must be a summary difference that found 0.
    for (const LedgerCheck::Difference& d : found) {
        EXPECT_EQ(d.kind, LedgerCheck::Difference::Kind::Summary) << d.Text.toStdString();
        EXPECT_EQ(d.Found, 0);
    }

    SummaryRebuild().Run();
    QStringList rebuilt;
    EXPECT_EQ(Differences(posted, FromSummaries(&rebuilt)), QStringList());
    kept.sort();
    rebuilt.sort();
    // Row order is not fixed, hence the sort. Comparing keys also catches extra all-zero rows,
    // which Differences alone would accept.
    EXPECT_EQ(rebuilt, kept);
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// What one sale and its void add, worked out by hand: 10 in stock at 4,
// 2 sold at 9 with 1 of extra cost, 10 paid, 7 left open.
TEST_F(MonthSummaryTest, ASaleAndItsVoidInALaterMonth) {
    BuildShop();
    Stock("P0101", "", 10, 4, QDate(2026, 3, 1));
    // The fields are count 2, price 9, extra 1 and paid 10, in the struct's leading order.
    Dao::Sale sale{"P0101", "", 2, 9, 1, 10};
    sale.ClientId = Clients.at(0);
    sale.DecDate = QDate(2026, 3, 5);
    Dao().AddPdtDecRecord(sale);
    const qint64 id = Dao().LastRecordId();
    // The void is dated in April, so its negatives land in April while March keeps the sale.
    Dao().ReverseRecord(QStringLiteral("PdtDecRecord"), id, QDate(2026, 4, 2), QString());

    const QString client = QString::number(Clients.at(0));
    // March has two postings (the opening stock transfer and the sale) but only one profit row,
    // since the transfer is not one. April has the void alone.
    const Cells expected = {
        {"PdtMonthSum|2026|3|P0101||incount", 10},
        {"PdtMonthSum|2026|3|P0101||invalue", 40},
        {"PdtMonthSum|2026|3|P0101||sellcount", 2},
        {"PdtMonthSum|2026|3|P0101||sellamount", 18},
        {"PdtMonthSum|2026|3|P0101||sellextra", 1},
        {"PdtMonthSum|2026|3|P0101||sellcost", 8},
        {"PdtMonthSum|2026|3|P0101||sellprofit", 9},
        {"PdtMonthSum|2026|4|P0101||sellcount", -2},
        {"PdtMonthSum|2026|4|P0101||sellamount", -18},
        {"PdtMonthSum|2026|4|P0101||sellextra", -1},
        {"PdtMonthSum|2026|4|P0101||sellcost", -8},
        {"PdtMonthSum|2026|4|P0101||sellprofit", -9},
        {"PartyMonthSum|2026|3|" + client + "|-1|sellamount", 18},
        {"PartyMonthSum|2026|3|" + client + "|-1|sellprofit", 9},
        {"PartyMonthSum|2026|3|" + client + "|-1|moneyin", 10},
        {"PartyMonthSum|2026|3|" + client + "|-1|openmove", 7},
        {"PartyMonthSum|2026|4|" + client + "|-1|sellamount", -18},
        {"PartyMonthSum|2026|4|" + client + "|-1|sellprofit", -9},
        {"PartyMonthSum|2026|4|" + client + "|-1|moneyin", -10},
        {"PartyMonthSum|2026|4|" + client + "|-1|openmove", -7},
        {"MonthSum|2026|3|sellincome", 17},
        {"MonthSum|2026|3|sellcost", -8},
        {"MonthSum|2026|3|sellamount", 18},
        {"MonthSum|2026|3|moneyin", 10},
        {"MonthSum|2026|3|transfervalue", 40},
        {"MonthSum|2026|3|profitrows", 1},
        {"MonthSum|2026|3|postings", 2},
        {"MonthSum|2026|4|sellincome", -17},
        {"MonthSum|2026|4|sellcost", 8},
        {"MonthSum|2026|4|sellamount", -18},
        {"MonthSum|2026|4|moneyin", -10},
        {"MonthSum|2026|4|profitrows", 1},
        {"MonthSum|2026|4|postings", 1},
    };
    // Differences also reports any non-zero summary cell missing from this list, so the summaries
    // may hold nothing else.
    EXPECT_EQ(Differences(expected, FromSummaries()), QStringList());
}

} // namespace
