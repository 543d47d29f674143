/*
 * Cross-checks stored running totals against the posted records they come from, and reports each
 * mismatch as a Difference with its kind, period, party or product, expected and found amounts,
 * and a translated text. Run calls five checks in a fixed order, each appending to one shared
 * list. Each query opened with OpenSql is finished before the next is opened. Amounts are compared
 * through IsZeroMoney on their difference, except in the equity check, which allows a cent per
 * posting.
 */
#include "dao/LedgerCheck.h"

#include "dao/BooksDao.h"
#include "dao/Money.h"
#include "dao/MonthSummary.h"
#include "dao/PdtStockDao.h"
#include "dao/SqlDialect.h"
#include "dao/StatisticsDao.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

#include <map>
#include <set>
#include <utility>

namespace {

using Party = std::pair<qint64, qint64>; // ClientId, SupplierId

// A client id other than -1 wins over a supplier id; with both at -1 the third text is used,
// matching rows whose party columns hold -1.
QString PartyText(const Party& party) {
    if (party.first != -1)
        return QCoreApplication::translate("LedgerCheck", "客户(编号 %1)").arg(party.first);
    if (party.second != -1)
        return QCoreApplication::translate("LedgerCheck", "供应商(编号 %1)").arg(party.second);
    return QCoreApplication::translate("LedgerCheck", "散客");
}

// Two amounts match when IsZeroMoney accepts their difference; the stock, balance, snapshot and
// cash comparisons all go through here.
bool SameMoney(double a, double b) {
    return IsZeroMoney(a - b);
}

// Sum of the balance moves per party, as the postings make them.
SqlStatement MovesStatement() {
    // Each branch fills the party column it lacks with -1, so the groups are keyed the same way as
    // ShouldIncomeAmount rows. Sales and supplier returns raise the figure, while client returns
    // and purchases lower it. OtherIncome rows of the first two types lower a client's figure, and
    // rows of the last two types lower a supplier's. Example: a sale with ShouldIncome 100 and an
    // OtherIncome of 40 of the sale type give that client 60. The bound values follow the order of
    // the four question marks.
    const int sale = PdtStockDao::SaleReceivable, clientReturn = PdtStockDao::ClientReturnPayable,
              purchase = PdtStockDao::PurchasePayable,
              supplierReturn = PdtStockDao::SupplierReturnReceivable;
    return SqlStatement(
        QStringLiteral("select ClientId, SupplierId, sum(Move) from ("
                       "select ClientId, -1 as SupplierId, ShouldIncome as Move from PdtDecRecord "
                       "union all select ClientId, -1, -ShouldPay from ClientPdtReturn "
                       "union all select -1, SupplierId, -ShouldPay from PdtIncRecord "
                       "union all select -1, SupplierId, ShouldIncome from SupplierPdtReturn "
                       "union all select ClientId, -1, -IncomeAmount from OtherIncome "
                       "where IncomeType in (?, ?) "
                       "union all select -1, SupplierId, -IncomeAmount from OtherIncome "
                       "where IncomeType in (?, ?)) as Moves group by ClientId, SupplierId"),
        {sale, clientReturn, supplierReturn, purchase});
}

// Every dated row that a posting writes: its table and date column.
const char* const PostedRows[][2] = {
    {"PdtIncRecord", "IncDate"},
    {"SupplierPdtReturn", "ReturnDate"},
    {"PdtDecRecord", "DecDate"},
    {"ClientPdtReturn", "ReturnDate"},
    {"PdtLoss", "LossDate"},
    {"PdtChange", "ChangeDate"},
    {"OtherIncome", "IncomeDate"},
    {"PdtCostAdjust", "AdjustDate"},
    {"PdtCountCorrect", "CorrectDate"},
};

// Per month (year * 100 + month): the rows posted, and the value of transfers.
struct MonthFigures {
    // Number of rows posted in the month; each one widens the equity tolerance by a cent.
    int Postings = 0;
    // Value of the month's PdtChange rows, count times price, which is added to the profit that
    // the equity change should equal.
    double Transfers = 0;
};

// Keys sort in calendar order because the month never exceeds 99, and they split back with / 100
// and % 100.
int MonthKey(const QDate& date) {
    return date.year() * 100 + date.month();
}

} // namespace

// Every check appends to the same list, so the differences come out grouped by check, in this
// order.
QList<LedgerCheck::Difference> LedgerCheck::Run() {
    QList<Difference> out;
    CheckStockValue(out);
    CheckBalances(out);
    CheckCashMonths(out);
    CheckEquity(out);
    CheckSummaries(out);
    return out;
}

QStringList LedgerCheck::Texts(const QList<Difference>& differences) {
    QStringList texts;
    for (const Difference& d : differences)
        texts << d.Text;
    return texts;
}

// Compares the present stock value, the sum of count times price over PdtCount, with the price
// column of the latest PdtCost month.
void LedgerCheck::CheckStockValue(QList<Difference>& out) {
    const double stock =
        Scalar(SqlStatement("select coalesce(sum(PdtCount * PdtPrice), 0) from PdtCount"), 0.0)
            .toDouble();
    QSqlQuery& query = OpenSql(SqlStatement("select CostYear, CostMonth, PdtPrice from PdtCost "
                                            "order by CostYear desc, CostMonth desc limit 1"));
    Difference d;
    d.kind = Difference::Kind::StockValue;
    d.Expected = stock;
    d.RowMissing = !query.next();
    if (!d.RowMissing) {
        d.Year = query.value(0).toInt();
        d.Month = query.value(1).toInt();
        d.Found = query.value(2).toDouble();
    }
    query.finish();
    // Having no cost month and no stock value is consistent, so nothing is reported.
    if (d.RowMissing && IsZeroMoney(stock))
        return;
    if (!d.RowMissing && SameMoney(d.Found, stock))
        return;
    d.Text =
        d.RowMissing
            ? QCoreApplication::translate("LedgerCheck", "没有库存金额的月份记录，现库存合计为 %1")
                  .arg(MoneyText(stock))
            : QCoreApplication::translate("LedgerCheck", "%1年%2月的库存金额为 %3，现库存合计为 %4")
                  .arg(d.Year)
                  .arg(d.Month)
                  .arg(MoneyText(d.Found), MoneyText(stock));
    out << d;
}

// Checks each party in two ways: its stored balance against the sum of its moves, and its latest
// monthly snapshot against that balance.
void LedgerCheck::CheckBalances(QList<Difference>& out) {
    std::map<Party, double> moves;
    QSqlQuery& moveQuery = OpenSql(MovesStatement());
    while (moveQuery.next())
        moves[{moveQuery.value(0).toLongLong(), moveQuery.value(1).toLongLong()}] =
            moveQuery.value(2).toDouble();
    moveQuery.finish();

    std::map<Party, double> balances;
    QSqlQuery& balanceQuery = OpenSql(
        SqlStatement("select ClientId, SupplierId, ShouldIncomeAmount from ShouldIncomeAmount"));
    while (balanceQuery.next())
        balances[{balanceQuery.value(0).toLongLong(), balanceQuery.value(1).toLongLong()}] =
            balanceQuery.value(2).toDouble();
    balanceQuery.finish();

    struct Snapshot {
        int Year, Month;
        double Amount;
    };
    std::map<Party, Snapshot> latest; // rows come in month order: the last one stays
    QSqlQuery& historyQuery = OpenSql(SqlStatement(
        "select ClientId, SupplierId, ShouldIncomeYear, ShouldIncomeMonth, ShouldIncomeAmount "
        "from ShouldIncomeHistory order by ShouldIncomeYear, ShouldIncomeMonth"));
    while (historyQuery.next())
        latest[{historyQuery.value(0).toLongLong(), historyQuery.value(1).toLongLong()}] = {
            historyQuery.value(2).toInt(), historyQuery.value(3).toInt(),
            historyQuery.value(4).toDouble()};
    historyQuery.finish();

    // Parties come from the union of the three maps, so a party found in only one source is still
    // checked, and its absent figures count as 0.
    std::set<Party> parties;
    for (const auto* amounts : {&moves, &balances})
        for (const auto& entry : *amounts)
            parties.insert(entry.first);
    for (const auto& entry : latest)
        parties.insert(entry.first);

    for (const Party& party : parties) {
        const auto balanceIt = balances.find(party);
        const bool hasBalance = balanceIt != balances.end();
        const double balance = hasBalance ? balanceIt->second : 0;
        const auto moveIt = moves.find(party);
        const double moved = moveIt != moves.end() ? moveIt->second : 0;

        Difference d;
        d.ClientId = party.first;
        d.SupplierId = party.second;
        // With no balance row the balance is 0, and RowMissing records that the row itself is
        // absent, not merely zero.
        if (!SameMoney(balance, moved)) {
            d.kind = Difference::Kind::Balance;
            d.Expected = moved;
            d.Found = balance;
            d.RowMissing = !hasBalance;
            d.Text = hasBalance ? QCoreApplication::translate("LedgerCheck",
                                                              "%1的余额为 %2，往来记录合计为 %3")
                                      .arg(PartyText(party), MoneyText(balance), MoneyText(moved))
                                : QCoreApplication::translate("LedgerCheck",
                                                              "%1没有余额记录，往来记录合计为 %2")
                                      .arg(PartyText(party), MoneyText(moved));
            out << d;
        }

        // d keeps its party ids from above and is refilled, so one party can add both a Balance
        // and a Snapshot difference.
        const auto snapshotIt = latest.find(party);
        if (snapshotIt == latest.end()) {
            // A party with neither a balance row nor a snapshot has nothing to compare here; any
            // nonzero moves were already reported above.
            if (!hasBalance)
                continue;
            d.kind = Difference::Kind::Snapshot;
            d.Expected = balance;
            d.Found = 0;
            d.RowMissing = true;
            d.Text = QCoreApplication::translate("LedgerCheck", "%1没有月度余额记录，当前余额为 %2")
                         .arg(PartyText(party), MoneyText(balance));
            out << d;
        } else if (!SameMoney(snapshotIt->second.Amount, balance)) {
            d.kind = Difference::Kind::Snapshot;
            d.Year = snapshotIt->second.Year;
            d.Month = snapshotIt->second.Month;
            d.Expected = balance;
            d.Found = snapshotIt->second.Amount;
            d.RowMissing = false;
            d.Text =
                QCoreApplication::translate("LedgerCheck", "%1在%2年%3月的余额为 %4，当前余额为 %5")
                    .arg(PartyText(party))
                    .arg(d.Year)
                    .arg(d.Month)
                    .arg(MoneyText(d.Found), MoneyText(balance));
            out << d;
        }
    }
}

// Checks, for each month, the net cash in the records (receipts minus payments) against what
// CashMonth stores for that month.
void LedgerCheck::CheckCashMonths(QList<Difference>& out) {
    // The column expression, table and date column come from this fixed table; a leading minus
    // turns payments into outflows.
    static const char* const moves[][3] = {
        {"ActuallyIncome", "PdtDecRecord", "DecDate"},
        {"ActuallyIncome", "SupplierPdtReturn", "ReturnDate"},
        {"IncomeAmount", "OtherIncome", "IncomeDate"},
        {"-ActuallyPay", "PdtIncRecord", "IncDate"},
        {"-ActuallyPay", "ClientPdtReturn", "ReturnDate"},
    };
    std::map<int, double> records, kept;
    for (const auto& move : moves) {
        const QString date = QLatin1String(move[2]);
        // "group by 1" groups by the first output column, which is the year * 100 + month key
        // built by the dialect.
        QSqlQuery& query =
            OpenSql(SqlStatement(QStringLiteral("select %1 * 100 + %2, sum(%3) from %4 group by 1")
                                     .arg(SqlDialect::Year(date), SqlDialect::Month(date),
                                          QLatin1String(move[0]), QLatin1String(move[1]))));
        while (query.next())
            records[query.value(0).toInt()] += query.value(1).toDouble();
        query.finish();
    }
    QSqlQuery& query = OpenSql(SqlStatement(
        QStringLiteral("select CashYear * 100 + CashMonth, CashAmount from CashMonth")));
    while (query.next())
        kept[query.value(0).toInt()] += query.value(1).toDouble();
    query.finish();
    std::set<int> months;
    for (const auto* sums : {&records, &kept})
        for (const auto& entry : *sums)
            months.insert(entry.first);
    for (int key : months) {
        // A month known on only one side counts as 0 on the other; RowMissing is set only when
        // CashMonth lacks it. Example: records of 500 and a CashMonth of 480 report expected 500,
        // found 480.
        const double expected = records.count(key) ? records[key] : 0;
        const double found = kept.count(key) ? kept[key] : 0;
        if (SameMoney(expected, found))
            continue;
        Difference d;
        d.kind = Difference::Kind::Cash;
        d.Year = key / 100;
        d.Month = key % 100;
        d.Expected = expected;
        d.Found = found;
        d.RowMissing = !kept.count(key);
        d.Text = QCoreApplication::translate("LedgerCheck",
                                             "%1年%2月的收付款合计为 %3，收付款记录合计为 %4")
                     .arg(d.Year)
                     .arg(d.Month)
                     .arg(MoneyText(found), MoneyText(expected));
        out << d;
    }
}

// Checks, for each month, that the change in owner's equity on the balance sheet equals the
// month's profit plus the value of PdtChange transfers.
void LedgerCheck::CheckEquity(QList<Difference>& out) {
    std::map<int, MonthFigures> months;
    for (const auto& rows : PostedRows) {
        const QString date = QLatin1String(rows[1]);
        const bool transfers = qstrcmp(rows[0], "PdtChange") == 0;
        // The third column is the transfer value for PdtChange and 0 for every other table, so one
        // query shape serves all nine tables.
        QSqlQuery& query = OpenSql(SqlStatement(
            QStringLiteral("select %1 * 100 + %2, count(*), %3 from %4 group by 1")
                .arg(SqlDialect::Year(date), SqlDialect::Month(date),
                     transfers ? QStringLiteral("sum(PdtCount * PdtPrice)") : QStringLiteral("0"),
                     QLatin1String(rows[0]))));
        while (query.next()) {
            MonthFigures& month = months[query.value(0).toInt()];
            month.Postings += query.value(1).toInt();
            month.Transfers += query.value(2).toDouble();
        }
        query.finish();
    }
    // With no posted rows at all there is no month range to walk.
    if (months.empty())
        return;

    // A LedgerCheckFrom setting that parses to a valid date skips the months before it; otherwise
    // the whole range is checked.
    const QDate from = SqlDialect::DateFromText(
        Scalar(SqlStatement(QStringLiteral("select SettingValue from SysSetting "
                                           "where SettingType = ?"),
                            {QStringLiteral("LedgerCheckFrom")}),
               QString())
            .toString());
    const OpeningCashInfo opening = BooksDao().GetOpeningCash();
    // The walk covers every calendar month from the first to the last posting month. Months
    // without postings are included, with zero transfers and a one-cent tolerance.
    const int firstKey = months.begin()->first, lastKey = months.rbegin()->first;
    std::map<int, double> profits; // per month key, read a year at a time
    for (QDate month(firstKey / 100, firstKey % 100, 1); MonthKey(month) <= lastKey;
         month = month.addMonths(1)) {
        if (from.isValid() && month < from)
            continue;
        // When the month has no profit yet, that year's whole profit table is read, and its rows
        // are taken in order as months 1, 2, and so on under that year.
        if (!profits.count(MonthKey(month))) {
            QSqlQuery& table = OpenSql(StatisticsDao::GetProfitTblFromRecordsSql(month.year()));
            const int profit = table.record().indexOf(QStringLiteral("Profit"));
            for (int m = 1; table.next(); ++m)
                profits[month.year() * 100 + m] = table.value(profit).toDouble();
            table.finish();
        }
        // The balance sheet is asked for the previous month and the current month. Its first row
        // gives the opening equity and its second the closing equity; a missing row leaves 0.
        const QDate before = month.addMonths(-1);
        QSqlQuery& sheet = OpenSql(StatisticsDao::GetAssetsLiabilitiesSql(
            before.year(), before.month(), month.year(), month.month(), opening));
        const int equity = sheet.record().indexOf(QStringLiteral("Equity"));
        double start = 0, end = 0;
        if (sheet.next())
            start = sheet.value(equity).toDouble();
        if (sheet.next())
            end = sheet.value(equity).toDouble();
        sheet.finish();

        const auto figures = months.find(MonthKey(month));
        const MonthFigures quiet;
        const MonthFigures& f = figures != months.end() ? figures->second : quiet;
        const double expected = profits[MonthKey(month)] + f.Transfers;
        const double found = end - start;
        // Each posting rounds its money to the cent once, its profit once.
        const double tolerance = 0.01 * std::max(1, f.Postings) + 1e-6;
        // Example: a month with 12 postings allows a gap of 0.12 plus 1e-6, and a month with none
        // still allows 0.01.
        if (std::abs(found - expected) <= tolerance)
            continue;
        Difference d;
        d.kind = Difference::Kind::Equity;
        d.Year = month.year();
        d.Month = month.month();
        d.Expected = expected;
        d.Found = found;
        d.Text = QCoreApplication::translate("LedgerCheck",
                                             "%1年%2月所有者权益变动 %3，利润加调入减调出为 %4")
                     .arg(d.Year)
                     .arg(d.Month)
                     .arg(MoneyText(found), MoneyText(expected));
        out << d;
    }
}

// Turns each mismatch from MonthSummary::Compare on this connection into a Summary difference,
// with Expected taken from the records and Found from the stored summary.
void LedgerCheck::CheckSummaries(QList<Difference>& out) {
    for (const MonthSummary::Mismatch& m : MonthSummary::Compare(*this)) {
        Difference d;
        d.kind = Difference::Kind::Summary;
        d.Summary = m.Table;
        d.Column = m.Column;
        d.Year = m.Year;
        d.Month = m.Month;
        d.PdtCode = m.PdtCode;
        d.PdtStyleString = m.PdtStyleString;
        d.ClientId = m.ClientId;
        d.SupplierId = m.SupplierId;
        d.Expected = m.Records;
        d.Found = m.Kept;
        QString row;
        // PdtMonthSum rows name the product, adding its style string when one is set, and
        // PartyMonthSum rows name the party. Other tables get no row text and the shorter message.
        if (m.Table == QLatin1String("PdtMonthSum"))
            row = m.PdtStyleString.isEmpty()
                      ? QCoreApplication::translate("LedgerCheck", "商品 %1").arg(m.PdtCode)
                      : QCoreApplication::translate("LedgerCheck", "商品 %1(规格 %2)")
                            .arg(m.PdtCode, m.PdtStyleString);
        else if (m.Table == QLatin1String("PartyMonthSum"))
            row = PartyText({m.ClientId, m.SupplierId});
        d.Text = row.isEmpty()
                     ? QCoreApplication::translate("LedgerCheck",
                                                   "%1年%2月的月度汇总 %3.%4 为 %5，记录合计为 %6")
                           .arg(d.Year)
                           .arg(d.Month)
                           .arg(m.Table, m.Column, MoneyText(m.Kept), MoneyText(m.Records))
                     : QCoreApplication::translate(
                           "LedgerCheck", "%1年%2月%3的月度汇总 %4.%5 为 %6，记录合计为 %7")
                           .arg(d.Year)
                           .arg(d.Month)
                           .arg(row, m.Table, m.Column, MoneyText(m.Kept), MoneyText(m.Records));
        out << d;
    }
}
