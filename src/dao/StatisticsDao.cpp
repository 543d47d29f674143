/*
 * Builds the SQL behind the statistics charts and the financial statements as SqlStatement values:
 * statement text with "?" placeholders plus the bound values in the same order. Helpers in the
 * anonymous namespaces make fragments (a half-open date range, a month table, an at-or-before
 * condition, each party's latest balance) that are joined with +, so every fragment's values
 * follow its own placeholders. Only OpenChart runs anything; every other method returns a
 * statement for a caller to execute. The profit table is read either from the MonthSum summaries
 * or summed again from the records, and each balance sheet row nests the cash, receivable, stock
 * and payable selects as one-value sub-selects.
 */
#include "dao/StatisticsDao.h"

#include "dao/Money.h"
#include "dao/PdtStyleDao.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>
#include <QDate>

// --- charts

namespace {

// [first day, first day of the next period) of a year, or of one month of it
// when month is 1-12, as ISO texts for "DecDate >= ? and DecDate < ?".
QVariantList PeriodValues(int year, int month) {
    // Any month outside 1-12 (the callers pass 0) takes the whole year. For example, month 3 of
    // year Y gives [Y-03-01, Y-04-01).
    const QDate from = month >= 1 && month <= 12 ? QDate(year, month, 1) : QDate(year, 1, 1);
    // From December, addMonths(1) rolls into January of the next year, so the range still ends on
    // a first day. The end day itself is excluded because the condition uses "<".
    const QDate to = month >= 1 && month <= 12 ? from.addMonths(1) : from.addYears(1);
    // Lower bound first, then upper bound: the order of the two placeholders in InPeriod and in
    // GetMonthCondition.
    return {SqlDialect::DateText(from), SqlDialect::DateText(to)};
}

// The spaces on both sides let it sit between "where" and "group by" with no extra padding. Its
// two placeholders take the pair from PeriodValues.
const QString InPeriod = QStringLiteral(" DecDate >= ? and DecDate < ? ");

// Twelve rows, one per month, with the month's sum of `amount` or null.
SqlStatement ByMonth(const QString& amount, const QString& name, int year) {
    // The same month expression is both selected as Mon and grouped on, so the two texts must
    // match.
    const QString month = SqlDialect::Month(QStringLiteral("DecDate"));
    // MonthInc is left-joined on its Id, so each of its rows comes back even in a month without
    // sales. The sum is then null, which OpenChart reports as an empty value. The period is always
    // the whole year (month 0).
    return {QStringLiteral("select a.Id, b.%2 from MonthInc as a left join (select %3 as Mon, "
                           "sum(%1) as %2 from PdtDecRecord where")
                    .arg(amount, name, month) +
                InPeriod +
                QStringLiteral("group by %1) as b on a.Id = b.Mon order by a.Id;").arg(month),
            PeriodValues(year, 0)};
}

} // namespace

namespace {

// "sum(...) as Name" of a sales chart: the amount sold or the count.
QString SoldSum(bool counts) {
    // Each record's own count times its own price is summed, so sales of one product at different
    // prices are valued correctly.
    return counts ? QStringLiteral("sum(PdtCount) as SellCount")
                  : QStringLiteral("sum(PdtCount * PdtPrice) as SellAmount");
}
// The outer select and its order by refer to the inner sum by this alias, so it must match the
// alias SoldSum writes.
QString SoldColumn(bool counts) {
    return counts ? QStringLiteral("SellCount") : QStringLiteral("SellAmount");
}

} // namespace

// The inner join with ProductDefine drops codes that have no catalogue row. Products with equal
// totals are ordered by PdtCode, which keeps the row order stable.
SqlStatement StatisticsDao::GetSellByPdtSql(int year, int month, bool counts) {
    return {QStringLiteral("select b.Pdt_Name, a.%1 from (select PdtCode, %2 "
                           "from PdtDecRecord where")
                    .arg(SoldColumn(counts), SoldSum(counts)) +
                InPeriod +
                QStringLiteral("group by PdtCode) as a, ProductDefine as b "
                               "where a.PdtCode = b.PdtCode "
                               "order by a.%1 desc, b.PdtCode;")
                    .arg(SoldColumn(counts)),
            PeriodValues(year, month)};
}

// The amount has no ExtraPay term, unlike the Sell column of GetMonthSellSql, so the two totals
// can differ.
SqlStatement StatisticsDao::GetSellByMonthSql(int year) {
    return ByMonth(QStringLiteral("PdtCount * PdtPrice"), QStringLiteral("SellAmount"), year);
}

// The inner join with Codes drops sales whose ClientFromType has no row there. Equal totals are
// ordered by Codes Id.
SqlStatement StatisticsDao::GetSellByClientFromSql(int year, int month, bool counts) {
    return {QStringLiteral("select b.FullName, a.%1 from (select ClientFromType, %2 "
                           "from PdtDecRecord where")
                    .arg(SoldColumn(counts), SoldSum(counts)) +
                InPeriod +
                QStringLiteral("group by ClientFromType) as a, Codes as b "
                               "where a.ClientFromType = b.Id "
                               "order by a.%1 desc, b.Id;")
                    .arg(SoldColumn(counts)),
            PeriodValues(year, month)};
}

// The condition comes straight after "where". Its bound values therefore follow those of the
// select text: none in the SortFlg branch, and the product name in the other branch.
SqlStatement StatisticsDao::GetPdtCountDistSql(bool byCount, const PdtDefineInfo& record,
                                               const QStringList& chosenIds) {
    // Both sums are always computed inside. `value` only chooses which one the outer select
    // returns and orders by.
    const QString value = byCount ? QStringLiteral("PdtCount") : QStringLiteral("PdtCost");
    const SqlStatement condition = PdtStyleDao::GetPdtCondition(record, chosenIds);
    const QString sums = QStringLiteral(", sum(a.PdtCount) as PdtCount, "
                                        "sum(a.PdtCount * a.PdtPrice) as PdtCost "
                                        "from PdtCount a where");
    // With SortFlg set, rows are grouped by product code and named from ProductDefine. Without it,
    // rows are grouped by PdtStyleString and named from PdtStyleStringMap through a left join, so
    // a variant with no map row is still listed.
    if (record.SortFlg) {
        return SqlStatement(
                   QStringLiteral("select b.Pdt_Name, aa.%1 from (select a.PdtCode").arg(value) +
                   sums) +
               condition +
               SqlStatement(QStringLiteral(" group by a.PdtCode) as aa, ProductDefine as b "
                                           "where aa.PdtCode = b.PdtCode "
                                           "order by aa.%1 desc, b.PdtCode;")
                                .arg(value));
    }
    // A product without specification groups keeps its stock under the empty
    // string, whose map row (a purchase writes one) has an empty name: that
    // slice carries the product's name.
    return SqlStatement(
               QStringLiteral(
                   "select coalesce(nullif(b.PdtStyleStringName, ''), ?) as Pdt_Name, aa.%1 "
                   "from (select a.PdtStyleString")
                       .arg(value) +
                   sums,
               {record.Pdt_Name}) +
           condition +
           SqlStatement(QStringLiteral(" group by a.PdtStyleString) as aa left join "
                                       "PdtStyleStringMap as b "
                                       "on aa.PdtStyleString = b.PdtStyleString "
                                       "order by aa.%1 desc, aa.PdtStyleString;")
                            .arg(value));
}

// Rows are read in order until next() returns false, so the list keeps the statement's ordering.
// Only the first two columns are read.
QList<StatisticsDao::ChartRow> StatisticsDao::OpenChart(const SqlStatement& statement, bool money) {
    QList<ChartRow> rows;
    QSqlQuery& query = OpenSql(statement);
    while (query.next()) {
        // The value starts empty and is set only for a non-null column.
        ChartRow row{query.value(0).toString(), std::nullopt};
        const QVariant value = query.value(1);
        // A null stays empty, so a chart can tell a month without records apart from a real zero.
        if (!value.isNull())
            row.Value = money ? RoundMoney(value.toDouble()) : value.toDouble();
        rows.append(row);
    }
    return rows;
}

// --- financial statements

namespace {

// One month table: "select <month of D> as Mon, <sums> from <table> where D in
// the year [and extra] group by Mon". The date range lets the index serve.
SqlStatement YearMonthTable(const QString& table, const QString& dateColumn, const QString& sums,
                            int year, const QString& extra = {}) {
    // The range is on the raw date column, not on the month expression, which is why the header
    // says the index can serve it.
    const QString month = SqlDialect::Month(dateColumn);
    // %4 appears twice because the column is bounded on both sides. `extra` is pasted right after
    // the range, so it must begin with " and". The statement's two values are the year's bounds.
    return {QStringLiteral("select %1 as Mon, %2 from %3 where %4 >= ? and %4 < ?%5 group by %1")
                .arg(month, sums, table, dateColumn, extra),
            PeriodValues(year, 0)};
}

// Wraps a statement as a joined sub-select "left join (...) as alias on a.Id = alias.Mon".
SqlStatement JoinMonth(const SqlStatement& table, const QString& alias) {
    // The inner table's text and values sit between the two pieces, so chained joins keep their
    // values in join order. Each alias must differ; ProfitMonthsFromRecords uses b to i.
    return SqlStatement(QStringLiteral(" left join (")) + table +
           SqlStatement(QStringLiteral(") as %1 on a.Id = %1.Mon").arg(alias));
}

// "(YearColumn < ? or (YearColumn = ? and MonthColumn <= ?))": at or before a month.
SqlStatement AtOrBefore(const QString& yearColumn, const QString& monthColumn, int year,
                        int month) {
    // The values year, year, month follow the placeholders in text order. With month 3 of year Y,
    // rows from earlier years match, and so do rows of Y up to month 3.
    return {QStringLiteral("(%1 < ? or (%1 = ? and %2 <= ?))").arg(yearColumn, monthColumn),
            {year, year, month}};
}

// The latest balance snapshot of every party at or before a month, summed
// over the positive (receivable) or negative (payable, sign turned) ones.
SqlStatement LatestBalances(int year, int month, bool receivable, const QString& column) {
    // For each distinct (ClientId, SupplierId) pair, a correlated sub-select takes the newest
    // snapshot at or before the month by ordering on year and month descending with limit 1. A
    // pair with no such row yields null and fails both filters, and a zero balance also fails
    // both. For payables the sign is turned: a latest balance of -120 passes "< 0" and adds 120.
    // With no matching pair the sum is null, which BalanceRow turns into 0.
    return SqlStatement(
               QStringLiteral(
                   "select %1sum(Amount) as %2 from (select (select h.ShouldIncomeAmount from "
                   "ShouldIncomeHistory h where h.ClientId = p.ClientId and "
                   "h.SupplierId = p.SupplierId and ")
                   .arg(receivable ? QString() : QStringLiteral("-"), column)) +
           AtOrBefore(QStringLiteral("h.ShouldIncomeYear"), QStringLiteral("h.ShouldIncomeMonth"),
                      year, month) +
           SqlStatement(
               QStringLiteral(" order by h.ShouldIncomeYear desc, h.ShouldIncomeMonth desc limit 1)"
                              " as Amount from (select distinct ClientId, SupplierId from "
                              "ShouldIncomeHistory) as p) as Latest where Amount %1 0")
                   .arg(receivable ? QStringLiteral(">") : QStringLiteral("<")));
}

} // namespace

SqlStatement StatisticsDao::GetMonthSellSql(int year) {
    // SellCost is the negated cost, so Sell + SellCost equals PdtProfit. Example: count 2, price
    // 10, ExtraPay 1, profit 5 gives Sell 19 and SellCost -14, which add up to 5.
    return YearMonthTable(QStringLiteral("PdtDecRecord"), QStringLiteral("DecDate"),
                          QStringLiteral("sum(PdtCount * PdtPrice - ExtraPay) as Sell, "
                                         "sum(-(PdtCount * PdtPrice - ExtraPay - PdtProfit)) "
                                         "as SellCost"),
                          year);
}

SqlStatement StatisticsDao::GetMonthClientReturnSql(int year) {
    // Return is negative and ReturnCost positive. For each record they add up to its PdtProfit:
    // (-cP - E) + (cP + E + Profit).
    return YearMonthTable(QStringLiteral("ClientPdtReturn"), QStringLiteral("ReturnDate"),
                          QStringLiteral("sum(-PdtCount * PdtPrice - ExtraPay) as Return, "
                                         "sum(PdtCount * PdtPrice + ExtraPay + PdtProfit) "
                                         "as ReturnCost"),
                          year);
}

SqlStatement StatisticsDao::GetMonthSupplierReturnSql(int year) {
    // As with client returns, the pair adds up to each record's Profit: (cP - E) + (-cP + E +
    // Profit).
    return YearMonthTable(QStringLiteral("SupplierPdtReturn"), QStringLiteral("ReturnDate"),
                          QStringLiteral("sum(ReturnCount * ReturnPrice - ExtraPay) as "
                                         "SupplierReturn, sum(-ReturnCount * ReturnPrice + "
                                         "ExtraPay + Profit) as SupplierReturnCost"),
                          year);
}

// Only positive amounts count as income here, and GetMonthOtherPaySql takes only negative ones
// from the same table, so a zero amount falls in neither.
SqlStatement StatisticsDao::GetMonthOtherIncomeSql(int year) {
    return YearMonthTable(QStringLiteral("OtherIncome"), QStringLiteral("IncomeDate"),
                          QStringLiteral("sum(IncomeAmount) as OtherIncome"), year,
                          QStringLiteral(" and IncomeAmount > 0 and IncomeType <> 42 and "
                                         "IncomeType <> 43"));
}

// The amounts keep their negative sign, so they lower the profit column's sum without any extra
// negation.
SqlStatement StatisticsDao::GetMonthOtherPaySql(int year) {
    return YearMonthTable(QStringLiteral("OtherIncome"), QStringLiteral("IncomeDate"),
                          QStringLiteral("sum(IncomeAmount) as OtherPay"), year,
                          QStringLiteral(" and IncomeAmount < 0 and IncomeType <> 39 and "
                                         "IncomeType <> 40"));
}

// Losses are valued at count times price and negated, so they reduce profit.
SqlStatement StatisticsDao::GetMonthPdtLossSql(int year) {
    return YearMonthTable(QStringLiteral("PdtLoss"), QStringLiteral("LossDate"),
                          QStringLiteral("sum(-PdtCount * PdtPrice) as PdtLoss"), year);
}

// AdjustAmount is summed as stored, with whatever sign each row carries.
SqlStatement StatisticsDao::GetMonthCostAdjustSql(int year) {
    return YearMonthTable(QStringLiteral("PdtCostAdjust"), QStringLiteral("AdjustDate"),
                          QStringLiteral("sum(AdjustAmount) as CostAdjust"), year);
}

// DiffAmount is also summed with its own sign.
SqlStatement StatisticsDao::GetMonthCountDiffSql(int year) {
    return YearMonthTable(QStringLiteral("PdtCountCorrect"), QStringLiteral("CorrectDate"),
                          QStringLiteral("sum(DiffAmount) as CountDiff"), year);
}

namespace {

// The profit table's rows with `first` as the first column (the month's label
// or its number) from the month summaries, a row per month; the inner row's
// Active is null for a month without records of the table.
SqlStatement ProfitMonths(int year, const QString& first) {
    // The only bound value is the year, which selects the MonthSum rows. A month with no summary
    // row gets zeros from coalesce. Profit is recomputed as the sum of the eleven columns rather
    // than read from the summary. Active is the month number only when ProfitRows > 0, and null
    // otherwise.
    return SqlStatement(
        QStringLiteral(
            "select %1, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, "
            "c1 + c2 + c3 + c4 + c5 + c6 + c7 + c8 + c9 + c10 + c11 as Profit "
            "from (select a.Id, "
            "coalesce(s.SellIncome, 0) as c1, coalesce(s.SellCost, 0) as c2, "
            "coalesce(s.ReturnIncome, 0) as c3, coalesce(s.ReturnCost, 0) as c4, "
            "coalesce(s.BackIncome, 0) as c5, coalesce(s.BackCost, 0) as c6, "
            "coalesce(s.OtherIn, 0) as c7, coalesce(s.OtherOut, 0) as c8, "
            "coalesce(s.LossValue, 0) as c9, coalesce(s.CostAdjust, 0) as c10, "
            "coalesce(s.CountDiff, 0) as c11, "
            "case when s.ProfitRows > 0 then a.Id end as Active from MonthInc as a "
            "left join MonthSum as s on s.SumYear = ? and s.SumMonth = a.Id) as a order by a.Id")
            .arg(first),
        {year});
}

// The same rows summed from the records of the year, month table by month
// table.
SqlStatement ProfitMonthsFromRecords(int year, const QString& first) {
    // Each of the eight month tables adds its own pair of year bounds, so the statement binds 16
    // values in join order. Active takes the first non-null Mon and is null only when none of the
    // eight tables has rows in that month.
    return SqlStatement(
               QStringLiteral(
                   "select %1, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, "
                   "c1 + c2 + c3 + c4 + c5 + c6 + c7 + c8 + c9 + c10 + c11 as Profit "
                   "from (select a.Id, "
                   "coalesce(b.Sell, 0) as c1, coalesce(b.SellCost, 0) as c2, "
                   "coalesce(c.Return, 0) as c3, coalesce(c.ReturnCost, 0) as c4, "
                   "coalesce(d.SupplierReturn, 0) as c5, coalesce(d.SupplierReturnCost, 0) as c6, "
                   "coalesce(e.OtherIncome, 0) as c7, coalesce(f.OtherPay, 0) as c8, "
                   "coalesce(g.PdtLoss, 0) as c9, coalesce(h.CostAdjust, 0) as c10, "
                   "coalesce(i.CountDiff, 0) as c11, coalesce(b.Mon, c.Mon, d.Mon, e.Mon, f.Mon, "
                   "g.Mon, h.Mon, i.Mon) as Active from MonthInc as a")
                   .arg(first)) +
           JoinMonth(StatisticsDao::GetMonthSellSql(year), QStringLiteral("b")) +
           JoinMonth(StatisticsDao::GetMonthClientReturnSql(year), QStringLiteral("c")) +
           JoinMonth(StatisticsDao::GetMonthSupplierReturnSql(year), QStringLiteral("d")) +
           JoinMonth(StatisticsDao::GetMonthOtherIncomeSql(year), QStringLiteral("e")) +
           JoinMonth(StatisticsDao::GetMonthOtherPaySql(year), QStringLiteral("f")) +
           JoinMonth(StatisticsDao::GetMonthPdtLossSql(year), QStringLiteral("g")) +
           JoinMonth(StatisticsDao::GetMonthCostAdjustSql(year), QStringLiteral("h")) +
           JoinMonth(StatisticsDao::GetMonthCountDiffSql(year), QStringLiteral("i")) +
           SqlStatement(QStringLiteral(") as a order by a.Id"));
}

} // namespace

SqlStatement StatisticsDao::GetProfitTblSql(int year) {
    // "a.Id as Mon" yields the Mon column the header describes, followed by c1..c11 and Profit.
    return ProfitMonths(year, QStringLiteral("a.Id as Mon"));
}

SqlStatement StatisticsDao::GetProfitTblFromRecordsSql(int year) {
    return ProfitMonthsFromRecords(year, QStringLiteral("a.Id as Mon"));
}

// The inner rows carry Active as a second column so this outer select can blank Profit. OpenChart
// then shows that month with an empty value.
SqlStatement StatisticsDao::GetProfitByMonthSql(int year) {
    // A month without any record has no bar, as in the other month charts.
    return SqlStatement(QStringLiteral("select Id, case when Active is null then null "
                                       "else Profit end as Profit from (")) +
           ProfitMonths(year, QStringLiteral("a.Id as Id, a.Active as Active")) +
           SqlStatement(QStringLiteral(") as Months order by Id"));
}

// The column appears twice and takes the two values from MonthValues, lower bound first.
QString StatisticsDao::GetMonthCondition(const QString& dateColumn) {
    return QStringLiteral("%1 >= ? and %1 < ?").arg(dateColumn);
}

// The same half-open pair as the chart periods; a month outside 1-12 gives the whole year.
QVariantList StatisticsDao::MonthValues(int year, int month) {
    return PeriodValues(year, month);
}

namespace {

// Every movement of money: what was received and what was paid, with its date.
struct MoneySource {
    const char* Amount;
    const char* Table;
    const char* Date;
};
// Each Amount is an expression: paid amounts are negated, so adding every source gives money in
// minus money out.
const MoneySource MoneySources[] = {{"ActuallyIncome", "PdtDecRecord", "DecDate"},
                                    {"ActuallyIncome", "SupplierPdtReturn", "ReturnDate"},
                                    {"IncomeAmount", "OtherIncome", "IncomeDate"},
                                    {"-ActuallyPay", "PdtIncRecord", "IncDate"},
                                    {"-ActuallyPay", "ClientPdtReturn", "ReturnDate"}};

} // namespace

// Each source yields one sum row, and union all keeps all five even when two are equal. The outer
// sum skips the null sums of sources with no rows in the month. If every source is null, Income is
// null.
SqlStatement StatisticsDao::GetMonthNetIncomeSql(int year, int month) {
    SqlStatement statement(QStringLiteral("select sum(Income) as Income from ("));
    // The flag puts " union all " only between parts and never before the first.
    bool first = true;
    for (const MoneySource& source : MoneySources) {
        if (!first)
            statement += SqlStatement(QStringLiteral(" union all "));
        first = false;
        // Each part binds its own MonthValues pair right after its text, so the ten values stay in
        // placeholder order.
        statement +=
            SqlStatement(QStringLiteral("select sum(%1) as Income from %2 where ")
                                 .arg(QLatin1String(source.Amount), QLatin1String(source.Table)) +
                             GetMonthCondition(QLatin1String(source.Date)),
                         MonthValues(year, month));
    }
    return statement + SqlStatement(QStringLiteral(") as Moved"));
}

// The first value is the opening amount, cast so the engine adds it as a number. Next come
// AtOrBefore's three values. With no CashMonth rows up to the month, the sum becomes 0 and the
// opening amount alone is left.
SqlStatement StatisticsDao::GetCashPositionSql(int year, int month,
                                               const OpeningCashInfo& opening) {
    // The months' sums of money moved up to this month, from the opening cash.
    SqlStatement statement =
        SqlStatement(QStringLiteral("select cast(? as double precision) + coalesce((select "
                                    "sum(CashAmount) from CashMonth where "),
                     {opening.Amount}) +
        AtOrBefore(QStringLiteral("CashYear"), QStringLiteral("CashMonth"), year, month) +
        SqlStatement(QStringLiteral("), 0)"));
    // With an invalid date nothing is subtracted. With a valid date, each of the five sources
    // binds the date text once, giving five more values after the first four.
    if (opening.Date.isValid()) {
        // Movements before the opening cash's day are in it already.
        statement += SqlStatement(QStringLiteral(" - coalesce((select sum(Amount) from ("));
        bool first = true;
        for (const MoneySource& source : MoneySources) {
            // Each part's leading " union all " is chosen through the first flag, like the loop in
            // GetMonthNetIncomeSql.
            statement +=
                SqlStatement(QStringLiteral("%1select %2 as Amount from %3 where %4 < ?")
                                 .arg(first ? QString() : QStringLiteral(" union all "),
                                      QLatin1String(source.Amount), QLatin1String(source.Table),
                                      QLatin1String(source.Date)),
                             {SqlDialect::DateText(opening.Date)});
            first = false;
        }
        statement += SqlStatement(QStringLiteral(") as Earlier), 0)"));
    }
    // The alias Cash names the single column that BalanceRow nests as c1.
    return statement + SqlStatement(QStringLiteral(" as Cash"));
}

SqlStatement StatisticsDao::GetMonthReceivableSql(int year, int month) {
    return LatestBalances(year, month, true, QStringLiteral("ShouldIncome"));
}

SqlStatement StatisticsDao::GetMonthPayableSql(int year, int month) {
    return LatestBalances(year, month, false, QStringLiteral("ShouldPay"));
}

// The newest PdtCost row at or before the month. With none, the select is empty, and BalanceRow's
// coalesce gives 0.
SqlStatement StatisticsDao::GetMonthStockValueSql(int year, int month) {
    return SqlStatement(QStringLiteral("select PdtPrice as PdtCost from PdtCost where ")) +
           AtOrBefore(QStringLiteral("CostYear"), QStringLiteral("CostMonth"), year, month) +
           SqlStatement(QStringLiteral(" order by CostYear desc, CostMonth desc limit 1"));
}

namespace {

// The label is the first bound value; the nested statements follow in text order: cash,
// receivables, stock value, payables. Each is coalesced to 0. Assets adds c1 to c3, Equity
// subtracts c4, and Total repeats Assets.
SqlStatement BalanceRow(const QString& label, int year, int month, const OpeningCashInfo& opening) {
    return SqlStatement(QStringLiteral(
                            "select cast(? as text) as Period, c1, c2, c3, c1 + c2 + c3 as Assets, "
                            "c4, c1 + c2 + c3 - c4 as Equity, c1 + c2 + c3 as Total "
                            "from (select coalesce(("),
                        {label}) +
           StatisticsDao::GetCashPositionSql(year, month, opening) +
           SqlStatement(QStringLiteral("), 0) as c1, coalesce((")) +
           StatisticsDao::GetMonthReceivableSql(year, month) +
           SqlStatement(QStringLiteral("), 0) as c2, coalesce((")) +
           StatisticsDao::GetMonthStockValueSql(year, month) +
           SqlStatement(QStringLiteral("), 0) as c3, coalesce((")) +
           StatisticsDao::GetMonthPayableSql(year, month) +
           // The limit keeps the parts a row of their own, worked out once:
           // merged into the outer select, each would be worked out again
           // for every column that adds it up.
           SqlStatement(QStringLiteral("), 0) as c4 limit 1) as Parts"));
}

} // namespace

SqlStatement StatisticsDao::GetAssetsLiabilitiesSql(int openYear, int openMonth, int closeYear,
                                                    int closeMonth,
                                                    const OpeningCashInfo& opening) {
    // The two rows are joined with union all, so the opening row comes before the closing one.
    // Both labels go through translation under the "StatisticsDao" context, and both rows use the
    // same opening cash.
    return BalanceRow(QCoreApplication::translate("StatisticsDao", "期初"), openYear, openMonth,
                      opening) +
           SqlStatement(QStringLiteral(" union all ")) +
           BalanceRow(QCoreApplication::translate("StatisticsDao", "期末"), closeYear, closeMonth,
                      opening);
}
