// The money listings of FinanceDao: income, expenses, receivables, payables,
// the twelve-month summary and the account histories.
#include "dao/FinanceDao.h"

#include "dao/Money.h"
#include "dao/PdtStockDao.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>
#include <QList>

namespace {

// One table that feeds a listing: where its date, kind, partner, amount and
// handler come from.
struct Source {
    // Read under the alias a; DetailRows also names the derived table of its rows after it.
    QString Table;
    // ISO date column behind the range, the grouping keys, the period columns and the ordering.
    QString DateColumn;
    QString Kind;            // shown as it is (bound); empty: the Codes name of IncomeType
    QString PartnerTable;    // empty: no partner column
    QString PartnerIdColumn; // in Table
    QString PartnerName;     // in PartnerTable
    QString Amount;          // over the alias a
    QString HandlerColumn;   // SysUser id in Table
    QString Filter;          // a condition before the date range, or empty
};

const QString OtherIncome = QStringLiteral("OtherIncome");

// OtherIncome rows take their kind from the Codes name of IncomeType. Only with employee is the
// employee named as partner; otherwise PartnerTable stays empty and Partner shows ''. The filter
// picks the sign of IncomeAmount.
Source OtherSource(const QString& amount, const QString& filter, bool employee) {
    return {OtherIncome,
            QStringLiteral("IncomeDate"),
            QString(),
            employee ? QStringLiteral("EmployeeInfo") : QString(),
            QStringLiteral("EmployeeId"),
            QStringLiteral("EmployeeName"),
            amount,
            QStringLiteral("OperatorId"),
            filter};
}

// The two sales-side tables name the salesman in SaleId, the purchase side the operator in
// OperatorId; client picks the client or supplier table, id and name.
Source Trade(const QString& table, const QString& dateColumn, const QString& kind, bool client,
             const QString& amount) {
    const bool sales =
        table == QLatin1String("PdtDecRecord") || table == QLatin1String("ClientPdtReturn");
    return {table,
            dateColumn,
            kind,
            client ? QStringLiteral("ClientInfo") : QStringLiteral("SupplierInfo"),
            client ? QStringLiteral("ClientId") : QStringLiteral("SupplierId"),
            client ? QStringLiteral("ClientName") : QStringLiteral("SupplierName"),
            amount,
            sales ? QStringLiteral("SaleId") : QStringLiteral("OperatorId"),
            QString()};
}

Source Sales(const QString& kind, const QString& amount) {
    return Trade(QStringLiteral("PdtDecRecord"), QStringLiteral("DecDate"), kind, true, amount);
}
Source ClientReturns(const QString& kind, const QString& amount) {
    return Trade(QStringLiteral("ClientPdtReturn"), QStringLiteral("ReturnDate"), kind, true,
                 amount);
}
Source Purchases(const QString& kind, const QString& amount) {
    return Trade(QStringLiteral("PdtIncRecord"), QStringLiteral("IncDate"), kind, false, amount);
}
Source SupplierReturns(const QString& kind, const QString& amount) {
    return Trade(QStringLiteral("SupplierPdtReturn"), QStringLiteral("ReturnDate"), kind, false,
                 amount);
}

// Kind 1 gives 3 columns (year, month, day), 2 gives 2, 3 gives 1; 0 and any value outside 1-3
// give 0, which Listing treats as one row per record.
int PeriodColumnCount(int kind) {
    return kind >= 1 && kind <= 3 ? 4 - kind : 0;
}

// "[filter and] range" over the alias a.
SqlStatement Where(const Source& s, const QDate& start, const QDate& end, int kind) {
    // With OtherIncome's filter "a.IncomeAmount > 0" the result reads " where a.IncomeAmount > 0
    // and " followed by the range; an empty filter leaves just " where " and the range.
    const QString filter = s.Filter.isEmpty() ? QString() : s.Filter + QStringLiteral(" and ");
    return SqlStatement(QStringLiteral(" where ") + filter) +
           FinanceDao::GetPeriodCondition(start, end, QStringLiteral("a.") + s.DateColumn, kind);
}

// Kind and partner texts over `alias`, and the joins that give them.
QString KindText(const Source& s) {
    // A fixed kind is bound as a value and cast to text; KindValues must supply that value
    // wherever this expression is placed.
    return s.Kind.isEmpty() ? QStringLiteral("coalesce(k.FullName, '')")
                            : QStringLiteral("cast(? as text)");
}
// One value when Kind is set, none otherwise. Callers put these values ahead of the Where values
// because KindText comes earlier in the select text.
QVariantList KindValues(const Source& s) {
    return s.Kind.isEmpty() ? QVariantList() : QVariantList{s.Kind};
}
QString PartnerText(const Source& s) {
    return s.PartnerTable.isEmpty() ? QStringLiteral("''")
                                    : QStringLiteral("coalesce(p.%1, '')").arg(s.PartnerName);
}
// alias names the rows carrying the kind and partner ids: a over the records in DetailRows, g over
// the grouped sums in GroupedRows.
QString NameJoins(const Source& s, const QString& alias, const QString& kindColumn,
                  const QString& partnerColumn) {
    QString joins;
    if (s.Kind.isEmpty())
        joins += QStringLiteral(" left join Codes k on k.Id = %1.%2").arg(alias, kindColumn);
    if (!s.PartnerTable.isEmpty())
        joins += QStringLiteral(" left join %1 p on p.Id = %2.%3")
                     .arg(s.PartnerTable, alias, partnerColumn);
    return joins;
}

SqlStatement DetailRows(const Source& s, const QDate& start, const QDate& end) {
    // Seven columns shared by every source so the union lines up: date, kind, partner, amount as
    // SUMA, handler name, remark and IsSum '0'.
    const QString select =
        QStringLiteral("select %1 as fDate, %2 as Kind, %3 as Partner, %4 as SUMA, "
                       "coalesce(u.UserName, '') as Handler, a.Rem as Rem, '0' as IsSum from %5 a")
            .arg(QStringLiteral("a.") + s.DateColumn, KindText(s), PartnerText(s), s.Amount,
                 s.Table) +
        NameJoins(s, QStringLiteral("a"), QStringLiteral("IncomeType"), s.PartnerIdColumn) +
        QStringLiteral(" left join SysUser u on u.Id = a.%1").arg(s.HandlerColumn);
    // Each source's rows by date and booking order: the date index gives that
    // order, and a server keeps it only when asked.
    return SqlStatement(QStringLiteral("select * from (") + select, KindValues(s)) +
           Where(s, start, end, 0) +
           SqlStatement(QStringLiteral(" order by a.%1, a.Id) as %2").arg(s.DateColumn, s.Table));
}

// The sums of one source by period (and kind and partner), the names joined
// to the few grouped rows afterwards.
SqlStatement GroupedRows(const Source& s, int source, const QDate& start, const QDate& end,
                         int kind) {
    // The group keys depend on the period. By day the whole date is the key. By month it is the
    // year and month expressions, and by year the year expression alone.
    const QString date = QStringLiteral("a.") + s.DateColumn;
    QStringList keys;
    if (kind == 1)
        keys << date;
    else
        keys << SqlDialect::Year(date);
    if (kind == 2)
        keys << SqlDialect::Month(date);
    // min(date) gives each group one date, from which the outer select derives the period columns
    // and by which the final listing orders rows within a source.
    QString inner = QStringLiteral("select min(%1) as PDate, sum(%2) as SUMA").arg(date, s.Amount);
    // OtherIncome also splits by IncomeType, so each kind of other income gets its own row per
    // period.
    if (s.Kind.isEmpty()) {
        inner += QStringLiteral(", a.IncomeType as IncomeType");
        keys << QStringLiteral("a.IncomeType");
    }
    // A source with a partner splits by that partner, so each partner of a period gets its own
    // sum.
    if (!s.PartnerTable.isEmpty()) {
        inner += QStringLiteral(", a.%1 as PartnerId").arg(s.PartnerIdColumn);
        keys << QStringLiteral("a.") + s.PartnerIdColumn;
    }
    inner += QStringLiteral(" from %1 a").arg(s.Table);
    // The second arg fills %4 with the source number, which stays in the rows as Src and keeps the
    // sources apart in the ordering.
    const QString outer =
        QStringLiteral("select %1, %2 as Kind, %3 as Partner, g.SUMA as SUMA, %4 as Src, "
                       "g.PDate as PDate from (")
            .arg(FinanceDao::GetPeriodColumns(QStringLiteral("g.PDate"), kind), KindText(s),
                 PartnerText(s))
            .arg(source);
    // Text order: outer select with KindValues, inner select, the where with its values, group by,
    // close as g, then the name joins over g. Values are bound in that same order.
    return SqlStatement(outer + inner, KindValues(s)) + Where(s, start, end, kind) +
           SqlStatement(QStringLiteral(" group by ") + keys.join(QStringLiteral(", ")) +
                        QStringLiteral(") g") +
                        NameJoins(s, QStringLiteral("g"), QStringLiteral("IncomeType"),
                                  QStringLiteral("PartnerId")));
}

SqlStatement Listing(const QList<Source>& sources, const QDate& start, const QDate& end, int kind) {
    // Zero periods means one row per record; kinds 1-3 take the grouped path.
    const int periods = PeriodColumnCount(kind);
    SqlStatement statement;
    if (periods == 0) {
        // Each record: the rows stream in source order; the total comes from
        // one sum per source.
        SqlStatement sums;
        // Each source adds a union branch of detail rows and, in parallel, one sum branch with the
        // same Where, so the range values are bound twice per source.
        for (const Source& s : sources) {
            if (!statement.Text.isEmpty())
                statement += SqlStatement(QStringLiteral(" union all "));
            statement += DetailRows(s, start, end);
            sums += SqlStatement(
                        QStringLiteral("%1select sum(%2) as SUMA from %3 a")
                            .arg(sums.Text.isEmpty() ? QString() : QStringLiteral(" union all "),
                                 s.Amount, s.Table)) +
                    Where(s, start, end, 0);
        }
        // The total row: null date, blank kind and partner, SumOrZero over the per-source sums,
        // blank handler and remark, IsSum '1'.
        return statement +
               SqlStatement(QStringLiteral(" union all select null, '', '', %1, '', '', '1' "
                                           "from (")
                                .arg(BaseDao::SumOrZero(QStringLiteral("SUMA")))) +
               sums + SqlStatement(QStringLiteral(") as Sums"));
    }
    // By period: the grouped rows are computed once and summed for the total.
    statement = SqlStatement(QStringLiteral("with Grouped as materialized ("));
    int source = 0;
    for (const Source& s : sources) {
        if (source > 0)
            statement += SqlStatement(QStringLiteral(" union all "));
        // ++source numbers the sources 1, 2, 3 in list order; the total row uses Src 0 and comes
        // last only through IsSum.
        statement += GroupedRows(s, ++source, start, end, kind);
    }
    // Column names P1 to Pn; kind 2 gives "P1, P2".
    QStringList names;
    for (int i = 1; i <= periods; ++i)
        names << QStringLiteral("P%1").arg(i);
    const QString columns = names.join(QStringLiteral(", "));
    // Rows are ordered by IsSum so the total is last, then by source, date and partner, so each
    // source's periods stay together. The total row's period columns are the nulls of
    // GetPeriodColumns with an empty column.
    return statement +
           SqlStatement(
               QStringLiteral(") select %1, Kind, Partner, SUMA, IsSum from (select %1, Kind, "
                              "Partner, SUMA, '0' as IsSum, Src, PDate from Grouped union all "
                              "select %2, '', '', %3, '1', 0, '' from Grouped) as Listed order by "
                              "IsSum, Src, PDate, "
                              "Partner")
                   .arg(columns, FinanceDao::GetPeriodColumns(QString(), kind),
                        BaseDao::SumOrZero(QStringLiteral("SUMA"))));
}

// With YearValues, this range covers one calendar year.
QString YearRange(const QString& column) {
    return SqlDialect::DateRange(column);
}

// Both ends of the year: the first of January and the 31st of December.
QVariantList YearValues(int year) {
    return SqlDialect::DateRangeValues(QDate(year, 1, 1), QDate(year, 12, 31));
}

// Month sums of a year: "select Mon, sum(<name>) as <name> from (...) group by Mon".
SqlStatement MonthSums(const QString& name, const QList<Source>& sources, int year) {
    // Each source sums its rows by month inside the year, and the outer query adds the sources'
    // sums per month; a month with no rows in any source gets no row.
    SqlStatement statement(QStringLiteral("select Mon, sum(%1) as %1 from (").arg(name));
    bool first = true;
    for (const Source& s : sources) {
        const QString date = QStringLiteral("a.") + s.DateColumn;
        // The filter follows the range here, while Where puts it before the range; either way it
        // narrows the same rows.
        const QString filter = s.Filter.isEmpty() ? QString() : QStringLiteral(" and ") + s.Filter;
        // YearValues binds the same year pair for every branch, in branch order.
        statement += SqlStatement(QStringLiteral("%1select %2 as Mon, sum(%3) as %4 from %5 a "
                                                 "where %6%7 group by %2")
                                      .arg(first ? QString() : QStringLiteral(" union all "),
                                           SqlDialect::Month(date), s.Amount, name, s.Table,
                                           YearRange(date), filter),
                                  YearValues(year));
        first = false;
    }
    return statement + SqlStatement(QStringLiteral(") as Months group by Mon"));
}

// One source of an account history: the records of one partner, with a
// sort key. The money columns: the goods' value (returns negative), a
// settlement's amount, the money that moved (in the shop's direction for a
// client, out of it for a supplier), the shop's extra cost, and what the
// record left open. "null" for a column the source has nothing in.
struct HistorySource {
    QString Table;
    QString Date;
    QString Kind;
    // Goods, Paid, Extra and Open are expressions over the alias a, negated for returns so they
    // lower the balance.
    QString Goods;
    QString Paid;
    QString Extra;
    QString Open;
};

// The kind is bound first and the partner second, matching the cast placeholder and the where
// placeholder. fSettle is cast null in every record row, giving the column its type next to the
// settlement rows.
SqlStatement HistoryRows(const HistorySource& s, int source, const QString& partnerColumn,
                         qint64 partner) {
    return SqlStatement(
        QStringLiteral("select a.%1 as fDate, %2 as Src, a.Id as RowId, "
                       "a.PdtCode as PdtCode, coalesce(b.Pdt_Name, '') as PdtName, "
                       "coalesce(c.PdtStyleStringName, '') as StyleName, cast(? as "
                       "text) as Kind, %3 as fGoods, cast(null as double precision) as fSettle, "
                       "%4 as fPaid, %5 as "
                       "fExtra, %6 as fOpen, a.Rem as Rem from %7 a left join "
                       "ProductDefine b on b.PdtCode = a.PdtCode left join "
                       "PdtStyleStringMap c on c.PdtStyleString = "
                       "a.PdtStyleString where a.%8 = ?")
            .arg(s.Date)
            .arg(source)
            .arg(s.Goods, s.Paid, s.Extra, s.Open, s.Table, partnerColumn),
        {s.Kind, partner});
}

// Settlements of one partner: `sign` turns the amount into the history's
// direction of money.
SqlStatement SettlementRows(const QString& kind, const QString& sign, const QString& partnerColumn,
                            qint64 partner, int in, int out) {
    // Src 3 puts settlements after the records of the same date. With sign '' (client), settle and
    // paid take +IncomeAmount and open -IncomeAmount; with '-' (supplier) the reverse. Only rows
    // of the two IncomeType ids in and out are read.
    return SqlStatement(
        QStringLiteral(
            "select IncomeDate, 3, Id, '', '', '', cast(? as text), null, %1IncomeAmount, "
            "%1IncomeAmount, null, %2IncomeAmount, Rem from OtherIncome where %3 = ? "
            "and IncomeType in (?, ?)")
            .arg(sign, sign.isEmpty() ? QStringLiteral("-") : QString(), partnerColumn),
        {kind, partner, in, out});
}

// Balance is a running sum of fOpen in date, source and id order; for a client, a sale leaving 50
// open and then a settlement of 30 give balances 50 and 20. The total row has a null balance and
// '' as remark.
SqlStatement History(const SqlStatement& rows) {
    return SqlStatement(QStringLiteral("with h as (")) + rows +
           SqlStatement(
               QStringLiteral(
                   ") select fDate, PdtCode, PdtName, StyleName, Kind, fGoods, fSettle, fPaid, "
                   "fExtra, fOpen, Balance, Rem, IsSum from (select h.*, sum(fOpen) over (order "
                   "by fDate, Src, RowId rows unbounded preceding) as Balance, '0' as IsSum from "
                   "h union all select null, 0, 0, '', '', '', '', %1, %2, %3, %4, %5, '', "
                   "null, '1' from h) as Listed order by IsSum, fDate, Src, RowId")
                   .arg(BaseDao::SumOrZero(QStringLiteral("fGoods")),
                        BaseDao::SumOrZero(QStringLiteral("fSettle")),
                        BaseDao::SumOrZero(QStringLiteral("fPaid")),
                        BaseDao::SumOrZero(QStringLiteral("fExtra")),
                        BaseDao::SumOrZero(QStringLiteral("fOpen"))));
}

} // namespace

// Builds the year, month and day expressions, tags the first count of them as P1 onwards and keeps
// only those. Kind 2 gives "year as P1, month as P2"; kind 0 gives an empty text.
QString FinanceDao::GetPeriodColumns(const QString& dateColumn, int periodKind) {
    const int count = PeriodColumnCount(periodKind);
    QStringList columns;
    if (dateColumn.isEmpty()) {
        // The total row: the grid names it.
        columns << QStringLiteral("null") << QStringLiteral("null") << QStringLiteral("null");
    } else {
        columns << SqlDialect::Year(dateColumn) << SqlDialect::Month(dateColumn)
                << SqlDialect::Day(dateColumn);
    }
    for (int i = 0; i < count; ++i)
        columns[i] += QStringLiteral(" as P%1").arg(i + 1);
    return QStringList(columns.mid(0, count)).join(QStringLiteral(", "));
}

SqlStatement FinanceDao::GetPeriodCondition(const QDate& start, const QDate& end,
                                            const QString& dateColumn, int periodKind) {
    QDate from = start;
    QDate to = end;
    // Kind 2 widens to whole months: the 15th of one month to the 10th of the next becomes the
    // first day of the first month to the last day of the second. Kinds 0 and 1 keep the dates as
    // given.
    if (periodKind == 2) {
        from = QDate(start.year(), start.month(), 1);
        to = QDate(end.year(), end.month(), end.daysInMonth());
    } else if (periodKind == 3) {
        from = QDate(start.year(), 1, 1);
        to = QDate(end.year(), 12, 31);
    }
    return SqlStatement(SqlDialect::DateRange(dateColumn), SqlDialect::DateRangeValues(from, to));
}

// Only positive other income counts, without a partner; sales and returns to suppliers count with
// the money actually received.
SqlStatement FinanceDao::GetIncomeQrySql(const QDate& start, const QDate& end, int periodKind) {
    return Listing(
        {OtherSource(QStringLiteral("a.IncomeAmount"), QStringLiteral("a.IncomeAmount > 0"), false),
         Sales(QCoreApplication::translate("FinanceDao", "销售收入"),
               QStringLiteral("a.ActuallyIncome")),
         SupplierReturns(QCoreApplication::translate("FinanceDao", "采购退货回款"),
                         QStringLiteral("a.ActuallyIncome"))},
        start, end, periodKind);
}

// Negative other income turned positive, naming the employee paid; purchases and client returns
// count with the money actually paid.
SqlStatement FinanceDao::GetExpensesQrySql(const QDate& start, const QDate& end, int periodKind) {
    return Listing(
        {OtherSource(QStringLiteral("-a.IncomeAmount"), QStringLiteral("a.IncomeAmount < 0"), true),
         Purchases(QCoreApplication::translate("FinanceDao", "采购支出"),
                   QStringLiteral("a.ActuallyPay")),
         ClientReturns(QCoreApplication::translate("FinanceDao", "销售退货支出"),
                       QStringLiteral("a.ActuallyPay"))},
        start, end, periodKind);
}

// Only the open amounts count here, so records settled in full add 0.
SqlStatement FinanceDao::GetShouldIncomeQrySql(const QDate& start, const QDate& end,
                                               int periodKind) {
    return Listing({SupplierReturns(QCoreApplication::translate("FinanceDao", "采购退货应收款"),
                                    QStringLiteral("a.ShouldIncome")),
                    Sales(QCoreApplication::translate("FinanceDao", "销售应收款"),
                          QStringLiteral("a.ShouldIncome"))},
                   start, end, periodKind);
}

SqlStatement FinanceDao::GetShouldPayQrySql(const QDate& start, const QDate& end, int periodKind) {
    return Listing({ClientReturns(QCoreApplication::translate("FinanceDao", "销售退货应付款"),
                                  QStringLiteral("a.ShouldPay")),
                    Purchases(QCoreApplication::translate("FinanceDao", "采购应付款"),
                              QStringLiteral("a.ShouldPay"))},
                   start, end, periodKind);
}

// The same money as the expenses listing, but other expenses carry no employee join; MonthSums
// reads only date, amount, table and filter.
SqlStatement FinanceDao::GetMonthPaySql(int year) {
    return MonthSums(QStringLiteral("Pay"),
                     {Purchases(QString(), QStringLiteral("a.ActuallyPay")),
                      ClientReturns(QString(), QStringLiteral("a.ActuallyPay")),
                      OtherSource(QStringLiteral("-a.IncomeAmount"),
                                  QStringLiteral("a.IncomeAmount < 0"), false)},
                     year);
}

// Mirrors GetIncomeQrySql's sources, summed by month.
SqlStatement FinanceDao::GetMonthIncomeSql(int year) {
    return MonthSums(QStringLiteral("Income"),
                     {Sales(QString(), QStringLiteral("a.ActuallyIncome")),
                      SupplierReturns(QString(), QStringLiteral("a.ActuallyIncome")),
                      OtherSource(QStringLiteral("a.IncomeAmount"),
                                  QStringLiteral("a.IncomeAmount > 0"), false)},
                     year);
}

SqlStatement FinanceDao::GetMonthBalanceSql(int year, int fromMonth, int toMonth) {
    // Each partner's balance points of the year: the latest snapshot before
    // it (as month 0) and the year's own snapshots. A point holds from its
    // month up to the month before the partner's next point.
    static const QString sql = QStringLiteral(
        "select m.Id as Mon, "
        "coalesce(sum(case when b.Amount < 0 then -b.Amount end), 0) as ShouldPay, "
        "coalesce(sum(case when b.Amount > 0 then b.Amount end), 0) as ShouldIncome "
        "from (select Amount, case when Mon < 1 then 1 else Mon end as ValidFrom, "
        "coalesce(lead(Mon) over (partition by ClientId, SupplierId order by Mon) - 1, 12) "
        "as ValidTo from ("
        "select h.ClientId, h.SupplierId, 0 as Mon, h.ShouldIncomeAmount as Amount "
        "from (select distinct ClientId, SupplierId from ShouldIncomeHistory) p "
        "join ShouldIncomeHistory h on h.Id = (select s.Id from ShouldIncomeHistory s "
        "where s.ClientId = p.ClientId and s.SupplierId = p.SupplierId and "
        "s.ShouldIncomeYear < ? order by s.ShouldIncomeYear desc, s.ShouldIncomeMonth desc "
        "limit 1) "
        "union all select ClientId, SupplierId, ShouldIncomeMonth, ShouldIncomeAmount "
        "from ShouldIncomeHistory where ShouldIncomeYear = ?) as Points) b "
        "join MonthInc m on m.Id >= b.ValidFrom and m.Id <= b.ValidTo "
        "where m.Id >= ? and m.Id <= ? group by m.Id");
    // The year is bound twice, once for the snapshot before the year and once for the year's own
    // snapshots, then the month bounds. A partner with an earlier snapshot and snapshots in months
    // 3 and 7 holds points 0, 3 and 7, covering months 1-2, 3-6 and 7-12. Negative amounts sum as
    // ShouldPay, positive ones as ShouldIncome.
    return SqlStatement(sql, {year, year, fromMonth, toMonth});
}

SqlStatement FinanceDao::GetMonthShouldPaySql(int year) {
    // Keeps only ShouldPay of the balance query; its statement and values pass through unchanged.
    return SqlStatement(QStringLiteral("select Mon, ShouldPay from (")) + GetMonthBalanceSql(year) +
           SqlStatement(QStringLiteral(") as Balances"));
}

SqlStatement FinanceDao::GetMonthShouldIncomeSql(int year) {
    // Keeps only ShouldIncome of the balance query, with its values unchanged.
    return SqlStatement(QStringLiteral("select Mon, ShouldIncome from (")) +
           GetMonthBalanceSql(year) + SqlStatement(QStringLiteral(") as Balances"));
}

// One row per MonthInc id; months without a summary or balance row get 0 through coalesce. The
// year for MonthSum is bound first, then the four values of the balance query.
SqlStatement FinanceDao::GetSumIncomeExpenseSql(int year) {
    // The money of each month from its summary row, not from a year of records.
    return SqlStatement(QStringLiteral("select MonthInc.Id as MonthName, "
                                       "coalesce(Moved.MoneyOut, 0) as Pay, "
                                       "coalesce(Moved.MoneyIn, 0) as Income, "
                                       "coalesce(ShouldPay, 0) as ShouldPay, "
                                       "coalesce(ShouldIncome, 0) as ShouldIncome from MonthInc "
                                       "left join MonthSum as Moved on Moved.SumYear = ? and "
                                       "Moved.SumMonth = MonthInc.Id left join ("),
                        {year}) +
           GetMonthBalanceSql(year) +
           SqlStatement(QStringLiteral(") as AllBalance on AllBalance.Mon = MonthInc.Id "
                                       "order by MonthInc.Id"));
}

// Sales are source 1 and client returns source 2, with goods, received and open negated but extra
// pay kept positive; settlements are source 3. The running balance is what the client owes.
SqlStatement FinanceDao::GetClientHistorySql(qint64 clientId) {
    const QString client = QStringLiteral("ClientId");
    return History(
        HistoryRows({QStringLiteral("PdtDecRecord"), QStringLiteral("DecDate"),
                     QCoreApplication::translate("FinanceDao", "销售收入"),
                     QStringLiteral("a.PdtCount * a.PdtPrice"), QStringLiteral("a.ActuallyIncome"),
                     QStringLiteral("a.ExtraPay"), QStringLiteral("a.ShouldIncome")},
                    1, client, clientId) +
        SqlStatement(QStringLiteral(" union all ")) +
        HistoryRows({QStringLiteral("ClientPdtReturn"), QStringLiteral("ReturnDate"),
                     QCoreApplication::translate("FinanceDao", "顾客退货支出"),
                     QStringLiteral("-(a.PdtCount * a.PdtPrice)"), QStringLiteral("-a.ActuallyPay"),
                     QStringLiteral("a.ExtraPay"), QStringLiteral("-a.ShouldPay")},
                    2, client, clientId) +
        SqlStatement(QStringLiteral(" union all ")) +
        // Only the settlement kinds move the balance.
        SettlementRows(QCoreApplication::translate("FinanceDao", "收销售欠款"), QString(), client,
                       clientId, PdtStockDao::SaleReceivable, PdtStockDao::ClientReturnPayable));
}

// Purchases are source 1 and returns to the supplier source 2, negated in the same way;
// settlements use sign '-'. The balance is what the shop owes the supplier.
SqlStatement FinanceDao::GetSupplierHistorySql(qint64 supplierId) {
    const QString supplier = QStringLiteral("SupplierId");
    return History(
        HistoryRows({QStringLiteral("PdtIncRecord"), QStringLiteral("IncDate"),
                     QCoreApplication::translate("FinanceDao", "采购支出"),
                     QStringLiteral("a.IncCount * a.IncPrice"), QStringLiteral("a.ActuallyPay"),
                     QStringLiteral("a.ExtraPay"), QStringLiteral("a.ShouldPay")},
                    1, supplier, supplierId) +
        SqlStatement(QStringLiteral(" union all ")) +
        HistoryRows({QStringLiteral("SupplierPdtReturn"), QStringLiteral("ReturnDate"),
                     QCoreApplication::translate("FinanceDao", "采购退货收入"),
                     QStringLiteral("-(a.ReturnCount * a.ReturnPrice)"),
                     QStringLiteral("-a.ActuallyIncome"), QStringLiteral("a.ExtraPay"),
                     QStringLiteral("-a.ShouldIncome")},
                    2, supplier, supplierId) +
        SqlStatement(QStringLiteral(" union all ")) +
        SettlementRows(QCoreApplication::translate("FinanceDao", "付采购欠款"), QStringLiteral("-"),
                       supplier, supplierId, PdtStockDao::SupplierReturnReceivable,
                       PdtStockDao::PurchasePayable));
}

SqlStatement FinanceDao::GetOpenBalancesSql(bool receivable) {
    // Balances are kept to the cent: a settled party's is 0.
    const QString sign = receivable ? QString() : QStringLiteral("-");
    // For payables the sign turns the stored amount so a payable is positive. The 0.004 bound
    // drops balances that round to zero cents, e.g. -0.003.
    const QString open = QStringLiteral("%1s.ShouldIncomeAmount > 0.004").arg(sign);
    // Side 1 holds clients (ClientId not -1), 2 suppliers and 3 the total row. Party comes from
    // whichever of the two names is joined.
    return SqlStatement(
        QStringLiteral(
            "select Party, Amount, IsSum from (select coalesce(c.ClientName, p.SupplierName, '') "
            "as Party, %1s.ShouldIncomeAmount as Amount, '0' as IsSum, "
            "case when s.ClientId <> -1 then 1 else 2 end as Side from ShouldIncomeAmount s "
            "left join ClientInfo c on s.ClientId <> -1 and c.Id = s.ClientId "
            "left join SupplierInfo p on s.SupplierId <> -1 and p.Id = s.SupplierId where %2 "
            "union all select null, %3, '1', 3 from ShouldIncomeAmount s where %2) as Listed "
            "order by IsSum, Side, Party")
            .arg(sign, open, BaseDao::SumOrZero(sign + QStringLiteral("s.ShouldIncomeAmount"))));
}

bool FinanceDao::HasOpenBalance(qint64 clientId, qint64 supplierId) {
    // A partner without a row gets Scalar's default 0, which reads as no open balance; IsZeroMoney
    // decides which amounts count as zero.
    const QVariant balance = Scalar(
        {QStringLiteral("select ShouldIncomeAmount from ShouldIncomeAmount where ClientId = ? "
                        "and SupplierId = ?"),
         {clientId, supplierId}},
        0);
    return !IsZeroMoney(balance.toDouble());
}
