// The trade-record listings of FinanceDao: purchases, returns to suppliers,
// sales and client returns of a product choice and a date range.

#include "dao/FinanceDao.h"

#include "dao/PdtStyleDao.h"
#include "dao/SqlDialect.h"

namespace {

// What sets one listing apart from the others.
struct Shape {
    // The record table; Listing also writes it into the TradeDocLine join as the RecordTable
    // value, which finds the document a row was posted in.
    QString Table;
    // Listing qualifies it with the alias a for the condition, the RecordDate column and the order
    // by.
    QString DateColumn;
    // Its column count must equal that of Totals, since the detail and total selects are joined by
    // union all.
    QString Columns; // the detail columns after date, code, name and specification
    QString Joins;   // the partner's and the operator's names
    QString Totals;  // the total row's columns after the four label columns
};

// Wraps each expression in BaseDao::SumOrZero and joins them with commas; two expressions give
// "SumOrZero(x), SumOrZero(y)".
QString Sums(const QStringList& expressions) {
    QStringList sums;
    for (const QString& expression : expressions)
        sums << BaseDao::SumOrZero(expression);
    return sums.join(QStringLiteral(", "));
}

// The detail rows by date (and booking order within a day), each with the
// document it was posted in (none for a single-line entry), then the total
// row. Both parts carry the same condition; the date or the (code, date)
// index serves it.
SqlStatement Listing(const Shape& shape, const PdtDefineInfo& record, const QStringList& chosenIds,
                     const QDate& start, const QDate& end) {
    const QString date = QStringLiteral("a.") + shape.DateColumn;
    // Built once and appended twice, after the detail where and after the total where, so its
    // bound values occur twice in the final statement, in that order.
    const SqlStatement condition =
        FinanceDao::GetTradeQryCondition(date, record, chosenIds, start, end);
    // The detail select sits in a derived table named Detail, so its order by can stand before the
    // union all; left joins keep a record whose product, specification, partner or document row is
    // missing.
    const QString detail =
        QStringLiteral("select * from (select %1 as RecordDate, a.PdtCode as PdtCode, "
                       "b.Pdt_Name as PdtName, c.PdtStyleStringName as StyleName, "
                       "%2, g.DocNo as DocNo, g.DocState as DocState, g.Id as DocId, "
                       "'0' as IsSum from %3 a "
                       "left join ProductDefine b on a.PdtCode = b.PdtCode "
                       "left join PdtStyleStringMap c on a.PdtStyleString = c.PdtStyleString "
                       "%4 left join TradeDocLine h on h.RecordTable = '%3' and h.RecordId = a.Id "
                       "left join TradeDoc g on g.Id = h.DocId where ")
            .arg(date, shape.Columns, shape.Table, shape.Joins);
    // Lines up with the detail columns: a null date, three empty labels, the Totals, an empty
    // document number, null state and id, and IsSum '1'.
    const QString total =
        QStringLiteral(" union all select null, '', '', '', %1, '', null, null, '1' as IsSum "
                       "from %2 a where ")
            .arg(shape.Totals, shape.Table);
    // SqlStatement addition joins texts and values in order: detail text, condition, closing order
    // by, total text, condition again.
    return SqlStatement(detail) + condition +
           SqlStatement(QStringLiteral(" order by %1, a.Id) as Detail").arg(date)) +
           SqlStatement(total) + condition;
}

// Supplier listings name the supplier as d and the operator as e; Shape columns refer to these
// aliases.
const QString SupplierJoins = QStringLiteral("left join SupplierInfo d on a.SupplierId = d.Id "
                                             "left join SysUser e on a.OperatorId = e.Id");
// Client listings also join f, the Codes row of the client's source, read as ClientFrom.
const QString ClientJoins = QStringLiteral("left join ClientInfo d on a.ClientId = d.Id "
                                           "left join SysUser e on a.SaleId = e.Id "
                                           "left join Codes f on a.ClientFromType = f.Id");

// Sales and client returns differ only in their table, date and amount columns.
Shape ClientShape(const QString& table, const QString& dateColumn, const QString& paid,
                  const QString& open) {
    // Totals match the eleven detail columns: summed count, null for the price, five sums (amount,
    // extra, profit, paid, open), then four blanks for party, source, operator and remark.
    return {table, dateColumn,
            QStringLiteral("a.PdtCount as Count, a.PdtPrice as Price, a.PdtCount * a.PdtPrice as "
                           "Amount, a.ExtraPay as ExtraPay, a.PdtProfit as Profit, a.%1 as Paid, "
                           "a.%2 as Open, d.ClientName as Party, f.FullName as ClientFrom, "
                           "e.UserName as Operator, a.Rem as Rem")
                .arg(paid, open),
            ClientJoins,
            Sums({QStringLiteral("a.PdtCount")}) + QStringLiteral(", null, ") +
                Sums({QStringLiteral("a.PdtCount * a.PdtPrice"), QStringLiteral("a.ExtraPay"),
                      QStringLiteral("a.PdtProfit"), QStringLiteral("a.") + paid,
                      QStringLiteral("a.") + open}) +
                QStringLiteral(", '', '', '', ''")};
}

} // namespace

SqlStatement FinanceDao::GetTradeQryCondition(const QString& dateColumn,
                                              const PdtDefineInfo& record,
                                              const QStringList& chosenIds, const QDate& start,
                                              const QDate& end) {
    // The date range and " and" come first, then the product condition; the values are the two
    // dates followed by those of GetPdtCondition.
    return SqlStatement(SqlDialect::DateRange(dateColumn) + QStringLiteral(" and"),
                        SqlDialect::DateRangeValues(start, end)) +
           PdtStyleDao::GetPdtCondition(record, chosenIds);
}

SqlStatement FinanceDao::GetPdtIncRecordQrySql(const PdtDefineInfo& record,
                                               const QStringList& chosenIds, const QDate& start,
                                               const QDate& end) {
    // Cost is count times price plus extra pay, so 3 units at 10 with extra 2 give 32. Totals:
    // summed count, null price, four sums, then three blanks for party, operator and remark.
    const Shape shape{
        QStringLiteral("PdtIncRecord"), QStringLiteral("IncDate"),
        QStringLiteral("a.IncCount as Count, a.IncPrice as Price, a.ExtraPay as ExtraPay, "
                       "a.IncCount * a.IncPrice + a.ExtraPay as Cost, a.ActuallyPay as Paid, "
                       "a.ShouldPay as Open, d.SupplierName as Party, e.UserName as Operator, "
                       "a.Rem as Rem"),
        SupplierJoins,
        Sums({QStringLiteral("a.IncCount")}) + QStringLiteral(", null, ") +
            Sums({QStringLiteral("a.ExtraPay"),
                  QStringLiteral("a.IncCount * a.IncPrice + a.ExtraPay"),
                  QStringLiteral("a.ActuallyPay"), QStringLiteral("a.ShouldPay")}) +
            QStringLiteral(", '', '', ''")};
    return Listing(shape, record, chosenIds, start, end);
}

SqlStatement FinanceDao::GetSupplierReturnQrySql(const PdtDefineInfo& record,
                                                 const QStringList& chosenIds, const QDate& start,
                                                 const QDate& end) {
    // The return's Profit stands where purchases show Cost; the nine detail columns again match
    // the count, null, four sums and three blanks of Totals.
    const Shape shape{
        QStringLiteral("SupplierPdtReturn"), QStringLiteral("ReturnDate"),
        QStringLiteral("a.ReturnCount as Count, a.ReturnPrice as Price, a.ExtraPay as ExtraPay, "
                       "a.Profit as Profit, a.ActuallyIncome as Paid, a.ShouldIncome as Open, "
                       "d.SupplierName as Party, e.UserName as Operator, a.Rem as Rem"),
        SupplierJoins,
        Sums({QStringLiteral("a.ReturnCount")}) + QStringLiteral(", null, ") +
            Sums({QStringLiteral("a.ExtraPay"), QStringLiteral("a.Profit"),
                  QStringLiteral("a.ActuallyIncome"), QStringLiteral("a.ShouldIncome")}) +
            QStringLiteral(", '', '', ''")};
    return Listing(shape, record, chosenIds, start, end);
}

SqlStatement FinanceDao::GetPdtDecRecordQrySql(const PdtDefineInfo& record,
                                               const QStringList& chosenIds, const QDate& start,
                                               const QDate& end) {
    // Sales fill Paid and Open with the money received and still receivable.
    return Listing(ClientShape(QStringLiteral("PdtDecRecord"), QStringLiteral("DecDate"),
                               QStringLiteral("ActuallyIncome"), QStringLiteral("ShouldIncome")),
                   record, chosenIds, start, end);
}

SqlStatement FinanceDao::GetClientReturnQrySql(const PdtDefineInfo& record,
                                               const QStringList& chosenIds, const QDate& start,
                                               const QDate& end) {
    // Client returns fill Paid and Open with the money paid back and still payable.
    return Listing(ClientShape(QStringLiteral("ClientPdtReturn"), QStringLiteral("ReturnDate"),
                               QStringLiteral("ActuallyPay"), QStringLiteral("ShouldPay")),
                   record, chosenIds, start, end);
}

double FinanceDao::SoldToClient(qint64 clientId, const QString& pdtCode,
                                const QString& styleString) {
    // "+ClientId" keeps the planner on the (code, date) index: walk-in sales
    // (ClientId -1) are most of the table.
    const QString sql = QStringLiteral("select coalesce(sum(PdtCount), 0) from PdtDecRecord "
                                       "where PdtCode = ? and PdtStyleString = ? and %1 = ?")
                            .arg(Dialect().WithoutIndex(QStringLiteral("ClientId")));
    // Null texts are bound as empty strings. coalesce turns "no matching sales" into 0, and
    // Scalar's default 0.0 covers a result without a value.
    return Scalar(SqlStatement(sql,
                               {pdtCode.isNull() ? QStringLiteral("") : pdtCode,
                                styleString.isNull() ? QStringLiteral("") : styleString, clientId}),
                  0.0)
        .toDouble();
}
