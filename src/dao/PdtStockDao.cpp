/*
 * Posts inventory and money movements for one stock row, the pair of a product code and its
 * specification string: purchases, returns either way, sales, losses, transfers, count
 * corrections, other income and reversals, plus listings of losses and transfers. Each posting
 * first checks its typed values, then inside one Transaction checks that the month is open and the
 * code is a product, reads the pair's StockPosition and passes the new count and average cost to
 * SetStock, which rewrites the PdtCount row and moves the monthly cost series. Party balances with
 * their monthly history and the monthly cash total follow, then InsertPosted stores the record and
 * hands it to MonthSummary. The record's id is kept in recordId_, which BookCostAdjust reads, so
 * the record insert must come before the cost adjustment.
 */
#include "dao/PdtStockDao.h"

#include "dao/BooksDao.h"
#include "dao/DbError.h"
#include "dao/LedgerRules.h"
#include "dao/Money.h"
#include "dao/MonthSummary.h"
#include "dao/SqlDialect.h"
#include "dao/StyleStrings.h"
#include "dao/Transaction.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

QString DateText(const QDate& date) {
    return SqlDialect::DateText(date);
}

// Text columns are NOT NULL: a null QString (a product without specifications,
// no remark) is stored as empty text, not as NULL.
QString NotNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The open amounts: goods value and extra cost to the cent (as the entry
// forms show them), less what was paid; the balance moves by exactly what the
// record shows.
double PurchaseOpen(const PdtStockDao::Purchase& p) {
    // A purchase of 3 at 10 with extra cost 2 and 20 paid leaves 30 + 2 − 20 = 12 owed to the
    // supplier.
    return RoundMoney(TradeAmount(p.IncCount, p.IncPrice, p.ExtraPay) - RoundMoney(p.ActuallyPay));
}

// A return to the supplier passes the extra cost negated, so it is deducted from what the supplier
// owes back, as a sale deducts it from what the client owes.
double SupplierReturnOpen(const PdtStockDao::SupplierReturn& r) {
    return RoundMoney(TradeAmount(r.ReturnCount, r.ReturnPrice, -r.ExtraPay) -
                      RoundMoney(r.ActuallyIncome));
}

// A sale of 2 at 15 with extra 5 and 20 received leaves 30 − 5 − 20 = 5 owed by the client.
double SaleOpen(const PdtStockDao::Sale& s) {
    return RoundMoney(TradeAmount(s.PdtCount, s.PdtPrice, -s.ExtraPay) -
                      RoundMoney(s.ActuallyIncome));
}

// A client return adds the extra cost to what the shop owes the client, as a purchase adds it for
// a supplier.
double ClientReturnOpen(const PdtStockDao::ClientReturn& r) {
    return RoundMoney(TradeAmount(r.PdtCount, r.PdtPrice, r.ExtraPay) - RoundMoney(r.ActuallyPay));
}

// Listing of an inventory record table: detail rows with product, variant
// name and operator, then one total row over every record of the range. The
// joins are outer: a record whose variant was never named, or whose product or
// operator is gone, is still listed, as the total counts it.
SqlStatement InventoryListing(const QString& table, const QString& dateColumn, const QString& sign,
                              const QString& condition, const QDate& from, const QDate& to) {
    // The range values are bound twice, once for the detail select and once for the total, because
    // each carries its own date-range placeholders.
    const QVariantList range = SqlDialect::DateRangeValues(from, to);
    // sign is either empty or "-". With "-", the count, and so the value, is negated in both the
    // detail rows and the total.
    const QString count = sign + QStringLiteral("a.PdtCount");
    // The detail sits in a sub-select so its own order by can stand inside the union all with the
    // total row. condition is appended right after the date range, so it must begin with " and "
    // or be empty.
    const QString detail =
        QStringLiteral("select * from (select a.PdtCode as PdtCode, "
                       "coalesce(b.Pdt_Name, '') as PdtName, "
                       "coalesce(c.PdtStyleStringName, '') as StyleName, %1 as Count, "
                       "a.PdtPrice as Price, %1 * a.PdtPrice as Value, "
                       "coalesce(d.UserName, '') as Operator, a.Rem as Rem, '0' as IsSum from %2 a "
                       "left join ProductDefine b on b.PdtCode = a.PdtCode "
                       "left join PdtStyleStringMap c on c.PdtStyleString = a.PdtStyleString "
                       "left join SysUser d on d.Id = a.OperatorId where %3%4 "
                       // By date and booking order, as the date index reads them.
                       "order by a.%5, a.Id) as Detail")
            .arg(count, table, SqlDialect::DateRange(QStringLiteral("a.") + dateColumn), condition,
                 dateColumn);
    // The total row has a null code and price and IsSum '1'. Its count and value go through
    // SumOrZero over the same range and condition as the detail rows.
    const QString total =
        QStringLiteral(" union all select null, '', '', %1, null, %2, '', '', '1' as IsSum "
                       "from %3 a where %4%5")
            .arg(BaseDao::SumOrZero(count),
                 BaseDao::SumOrZero(count + QStringLiteral(" * a.PdtPrice")), table,
                 SqlDialect::DateRange(QStringLiteral("a.") + dateColumn), condition);
    return SqlStatement(detail, range) + SqlStatement(total, range);
}

} // namespace

// The new average spreads the old value, the added value and the extra cost over the new count: 10
// at 5 plus 10 at 7 with extra 20 gives (50 + 70 + 20) / 20 = 7. When the counts cancel, as −5
// plus 5, the result is 0 instead of a division by zero.
double GetAveragePrice(double oldCount, double oldPrice, double addCount, double addPrice,
                       double extraCost) {
    const double count = oldCount + addCount;
    // A count that small is no stock, not a divisor.
    if (IsZeroCount(count))
        return 0;
    return (oldCount * oldPrice + addCount * addPrice + extraCost) / count;
}

// Reads the count and average cost of the pair. A null code or style string binds as empty text,
// matching how rows are stored. When no row holds the pair, the position is returned as
// StockPosition constructs it.
PdtStockDao::StockPosition PdtStockDao::GetPdtCount(const QString& pdtCode,
                                                    const QString& pdtStyleString) {
    static const QString sql = QStringLiteral(
        "select PdtCount, PdtPrice from PdtCount where PdtCode = ? and PdtStyleString = ?");
    QSqlQuery& query = OpenSql(SqlStatement(sql, {NotNull(pdtCode), NotNull(pdtStyleString)}));
    StockPosition position;
    if (query.next()) {
        position.Count = query.value(0).toDouble();
        position.Price = query.value(1).toDouble();
    }
    query.finish();
    return position;
}

// Replaces rather than updates. The delete removes every row of the pair, so afterwards exactly
// one row holds it, under a new Id. UpdatePdtCount relies on this when the corrected row moves to
// a pair that already has stock.
void PdtStockDao::SetPdtCount(const QString& pdtCode, const QString& pdtStyleString, double count,
                              double price) {
    static const QString remove =
        QStringLiteral("delete from PdtCount where PdtCode = ? and PdtStyleString = ?");
    ExecSql(remove, {NotNull(pdtCode), NotNull(pdtStyleString)});
    InsertRecord(QStringLiteral("PdtCount"),
                 {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
                  QStringLiteral("PdtCount"), QStringLiteral("PdtPrice")},
                 {NotNull(pdtCode), NotNull(pdtStyleString), count, price});
}

// The value of the whole stock, or 0 when PdtCount is empty. UpdatePdtCount compares it before and
// after a correction.
double PdtStockDao::StockValue() {
    static const QString whole =
        QStringLiteral("select coalesce(sum(PdtCount * PdtPrice), 0) from PdtCount");
    return Scalar(SqlStatement(whole), 0.0).toDouble();
}

// PdtCost holds a running stock value per month. A posting changes the row for its own month,
// creating that row from the latest earlier month when it is missing, and then shifts every later
// month by the same amount. With January at 100 and March at 150, +20 posted in February inserts
// February at 120 and moves March to 170.
void PdtStockDao::AddMonthCost(double amount, int year, int month) {
    static const QString find =
        QStringLiteral("select Id, PdtPrice from PdtCost where CostYear = ? and CostMonth = ?");
    static const QString earlier = QStringLiteral(
        "select PdtPrice from PdtCost where CostYear < ? or (CostYear = ? and CostMonth < ?) "
        "order by CostYear desc, CostMonth desc limit 1");
    static const QString update = QStringLiteral("update PdtCost set PdtPrice = ? where Id = ?");
    static const QString later =
        QStringLiteral("update PdtCost set PdtPrice = PdtPrice + ? "
                       "where CostYear > ? or (CostYear = ? and CostMonth > ?)");

    QSqlQuery& query = OpenSql(SqlStatement(find, {year, month}));
    const bool found = query.next();
    const qint64 id = found ? query.value(0).toLongLong() : -1;
    const double old = found ? query.value(1).toDouble() : 0;
    // The values are read into locals and the query is finished before any write runs.
    query.finish();

    if (found) {
        ExecSql(update, {old + amount, id});
    } else {
        // A new month row starts where the series stood before that month.
        const double start = Scalar(SqlStatement(earlier, {year, year, month}), 0.0).toDouble();
        InsertRecord(
            QStringLiteral("PdtCost"),
            {QStringLiteral("PdtPrice"), QStringLiteral("CostYear"), QStringLiteral("CostMonth")},
            {start + amount, year, month});
    }
    // A back-dated posting moves every later month too.
    if (amount != 0)
        ExecSql(later, {amount, year, year, month});
}

// Stores the display name of a specification string, overwriting any earlier name. An empty string
// is stored as a key of its own. Purchases, transfers and corrections pass the name typed on the
// form.
void PdtStockDao::SetPdtStyleStringName(const QString& pdtStyleString, const QString& name) {
    static const QString remove =
        QStringLiteral("delete from PdtStyleStringMap where PdtStyleString = ?");
    ExecSql(remove, {NotNull(pdtStyleString)});
    InsertRecord(QStringLiteral("PdtStyleStringMap"),
                 {QStringLiteral("PdtStyleString"), QStringLiteral("PdtStyleStringName")},
                 {NotNull(pdtStyleString), NotNull(name)});
}

// Unlike SetPdtStyleStringName, this never overwrites. It names a string only when the string is
// non-empty, has no stored name yet, and at least one of its values still has an AllStyle row.
void PdtStockDao::NameVariant(const QString& pdtStyleString) {
    static const QString known =
        QStringLiteral("select count(*) from PdtStyleStringMap where PdtStyleString = ?");
    if (pdtStyleString.isEmpty() || Scalar(SqlStatement(known, {pdtStyleString})).toInt() > 0)
        return;
    const QString name = StyleNameOf(pdtStyleString);
    if (!name.isEmpty())
        SetPdtStyleStringName(pdtStyleString, name);
}

// "3:12,5:20" names the values 12 and 20: their names joined as the entry
// forms join them ("红 XL"); a value that is gone adds nothing.
QString PdtStockDao::StyleNameOf(const QString& pdtStyleString) {
    static const QString item = QStringLiteral("select ItemName from AllStyle where Id = ?");
    QStringList ids;
    QStringList names;
    for (const QString& pair : pdtStyleString.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // The id is the text after the colon. A pair without a colon, or with a non-number there,
        // fails toLongLong and is skipped, as is an id that no AllStyle row has.
        const qint64 id = pair.section(QLatin1Char(':'), 1).toLongLong(&ok);
        const QVariant name = ok ? Scalar(SqlStatement(item, {id})) : QVariant();
        if (name.isValid()) {
            ids << QString::number(id);
            names << name.toString();
        }
    }
    return StyleStrings::PdtStyleStringName(ids, names);
}

// The running balance is kept per (ClientId, SupplierId) pair, with −1 on the side that does not
// apply. The move is rounded to the cent before it is added, and the rounded move goes to the
// monthly history. The type is written only when the balance row is first created. With a balance
// of 120.50 and an amount of −20.456, the move is −20.46 and the balance becomes 100.04.
void PdtStockDao::AddShouldIncomeAmount(int year, int month, qint64 clientId, qint64 supplierId,
                                        double amount, int type) {
    static const QString find = QStringLiteral("select Id, ShouldIncomeAmount from "
                                               "ShouldIncomeAmount where ClientId = ? and "
                                               "SupplierId = ?");
    const double move = RoundMoney(amount);
    QSqlQuery& query = OpenSql(SqlStatement(find, {clientId, supplierId}));
    const bool found = query.next();
    const qint64 id = found ? query.value(0).toLongLong() : -1;
    const double balance = RoundMoney((found ? query.value(1).toDouble() : 0) + move);
    query.finish();

    if (found)
        UpdateRecordById(QStringLiteral("ShouldIncomeAmount"),
                         {QStringLiteral("ShouldIncomeAmount")}, {balance}, QStringLiteral("Id"),
                         id);
    else
        InsertRecord(QStringLiteral("ShouldIncomeAmount"),
                     {QStringLiteral("ClientId"), QStringLiteral("SupplierId"),
                      QStringLiteral("ShouldIncomeAmount"), QStringLiteral("ShouldIncomeType")},
                     {clientId, supplierId, balance, type});
    AddShouldIncomeHistory(year, month, clientId, supplierId, move, type);
}

// Keeps one balance snapshot per party and month, the way AddMonthCost keeps the cost series. The
// posting month is updated, or created from the party's latest earlier snapshot, and then every
// later snapshot is shifted. AddShouldIncomeAmount passes an amount already rounded to the cent.
void PdtStockDao::AddShouldIncomeHistory(int year, int month, qint64 clientId, qint64 supplierId,
                                         double amount, int type) {
    static const QString find = QStringLiteral(
        "select Id, ShouldIncomeAmount from ShouldIncomeHistory where ClientId = ? and "
        "SupplierId = ? and ShouldIncomeYear = ? and ShouldIncomeMonth = ?");
    static const QString earlier = QStringLiteral(
        "select ShouldIncomeAmount from ShouldIncomeHistory where ClientId = ? and "
        "SupplierId = ? and (ShouldIncomeYear < ? or (ShouldIncomeYear = ? and "
        "ShouldIncomeMonth < ?)) order by ShouldIncomeYear desc, ShouldIncomeMonth desc limit 1");
    static const QString later = QStringLiteral(
        "select Id, ShouldIncomeAmount from ShouldIncomeHistory where ClientId = ? and "
        "SupplierId = ? and (ShouldIncomeYear > ? or (ShouldIncomeYear = ? and "
        "ShouldIncomeMonth > ?))");

    QSqlQuery& query = OpenSql(SqlStatement(find, {clientId, supplierId, year, month}));
    const bool found = query.next();
    const qint64 id = found ? query.value(0).toLongLong() : -1;
    const double old = found ? query.value(1).toDouble() : 0;
    query.finish();

    if (found) {
        UpdateRecordById(QStringLiteral("ShouldIncomeHistory"),
                         {QStringLiteral("ShouldIncomeAmount")}, {RoundMoney(old + amount)},
                         QStringLiteral("Id"), id);
    } else {
        // A new snapshot starts from the party's latest earlier one.
        const double start =
            Scalar(SqlStatement(earlier, {clientId, supplierId, year, year, month}), 0.0)
                .toDouble();
        InsertRecord(QStringLiteral("ShouldIncomeHistory"),
                     {QStringLiteral("ShouldIncomeYear"), QStringLiteral("ShouldIncomeMonth"),
                      QStringLiteral("ClientId"), QStringLiteral("SupplierId"),
                      QStringLiteral("ShouldIncomeAmount"), QStringLiteral("ShouldIncomeType")},
                     {year, month, clientId, supplierId, RoundMoney(start + amount), type});
    }

    // A back-dated posting moves every later snapshot of the party too.
    QList<std::pair<qint64, double>> moved;
    // Later rows are collected first and updated only after the query is finished, so no update
    // runs while its result is still being read.
    QSqlQuery& next = OpenSql(SqlStatement(later, {clientId, supplierId, year, year, month}));
    while (next.next())
        moved.append({next.value(0).toLongLong(), RoundMoney(next.value(1).toDouble() + amount)});
    next.finish();
    for (const auto& [rowId, value] : moved)
        UpdateRecordById(QStringLiteral("ShouldIncomeHistory"),
                         {QStringLiteral("ShouldIncomeAmount")}, {value}, QStringLiteral("Id"),
                         rowId);
}

// The column and value lists pair up by position. ShouldPay stores the open amount from
// PurchaseOpen, and the extra cost and payment are rounded as the balance saw them.
qint64 PdtStockDao::InsertPdtIncRecord(const Purchase& p) {
    return InsertPosted(
        QStringLiteral("PdtIncRecord"),
        {QStringLiteral("IncDate"), QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
         QStringLiteral("IncCount"), QStringLiteral("IncPrice"), QStringLiteral("ExtraPay"),
         QStringLiteral("ActuallyPay"), QStringLiteral("ShouldPay"), QStringLiteral("SupplierId"),
         QStringLiteral("OperatorId"), QStringLiteral("Rem")},
        {DateText(p.IncDate), NotNull(p.PdtCode), NotNull(p.PdtStyleString), p.IncCount, p.IncPrice,
         RoundMoney(p.ExtraPay), RoundMoney(p.ActuallyPay), PurchaseOpen(p), p.SupplierId,
         p.OperatorId, NotNull(p.Rem)});
}

// profit comes from the caller, computed against the cost price before the return. ShouldIncome
// stores the open amount that SupplierReturnOpen gives.
qint64 PdtStockDao::InsertSupplierPdtReturn(const SupplierReturn& r, double profit) {
    return InsertPosted(
        QStringLiteral("SupplierPdtReturn"),
        {QStringLiteral("ReturnDate"), QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
         QStringLiteral("ReturnCount"), QStringLiteral("ReturnPrice"), QStringLiteral("ExtraPay"),
         QStringLiteral("Profit"), QStringLiteral("ActuallyIncome"), QStringLiteral("ShouldIncome"),
         QStringLiteral("SupplierId"), QStringLiteral("OperatorId"), QStringLiteral("Rem")},
        {DateText(r.ReturnDate), NotNull(r.PdtCode), NotNull(r.PdtStyleString), r.ReturnCount,
         r.ReturnPrice, RoundMoney(r.ExtraPay), RoundMoney(profit), RoundMoney(r.ActuallyIncome),
         SupplierReturnOpen(r), r.SupplierId, r.OperatorId, NotNull(r.Rem)});
}

// The record keeps the typed sale price and the caller's profit but not the cost behind that
// profit. ReverseRecord rebuilds the cost from price, extra cost and profit.
qint64 PdtStockDao::InsertPdtDecRecord(const Sale& s, double profit) {
    return InsertPosted(
        QStringLiteral("PdtDecRecord"),
        {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"), QStringLiteral("PdtCount"),
         QStringLiteral("PdtPrice"), QStringLiteral("PdtProfit"), QStringLiteral("ExtraPay"),
         QStringLiteral("ActuallyIncome"), QStringLiteral("ShouldIncome"),
         QStringLiteral("DecDate"), QStringLiteral("SaleId"), QStringLiteral("ClientId"),
         QStringLiteral("ClientFromType"), QStringLiteral("Rem")},
        {NotNull(s.PdtCode), NotNull(s.PdtStyleString), s.PdtCount, s.PdtPrice, RoundMoney(profit),
         RoundMoney(s.ExtraPay), RoundMoney(s.ActuallyIncome), SaleOpen(s), DateText(s.DecDate),
         s.SaleId, s.ClientId, s.ClientFromType, NotNull(s.Rem)});
}

// Same columns as a sale. ShouldPay holds what the shop still owes the client.
qint64 PdtStockDao::InsertClientPdtReturn(const ClientReturn& r, double profit) {
    return InsertPosted(
        QStringLiteral("ClientPdtReturn"),
        {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"), QStringLiteral("PdtCount"),
         QStringLiteral("PdtPrice"), QStringLiteral("PdtProfit"), QStringLiteral("ExtraPay"),
         QStringLiteral("ActuallyPay"), QStringLiteral("ShouldPay"), QStringLiteral("ReturnDate"),
         QStringLiteral("SaleId"), QStringLiteral("ClientId"), QStringLiteral("ClientFromType"),
         QStringLiteral("Rem")},
        {NotNull(r.PdtCode), NotNull(r.PdtStyleString), r.PdtCount, r.PdtPrice, RoundMoney(profit),
         RoundMoney(r.ExtraPay), RoundMoney(r.ActuallyPay), ClientReturnOpen(r),
         DateText(r.ReturnDate), r.SaleId, r.ClientId, r.ClientFromType, NotNull(r.Rem)});
}

// The stored price is the cost passed in (AddPdtLoss passes the stock's average), not the price on
// the Loss.
qint64 PdtStockDao::InsertPdtLoss(const Loss& l, double price) {
    return InsertPosted(QStringLiteral("PdtLoss"),
                        {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
                         QStringLiteral("PdtCount"), QStringLiteral("PdtPrice"),
                         QStringLiteral("LossDate"), QStringLiteral("OperatorId"),
                         QStringLiteral("Rem")},
                        {NotNull(l.PdtCode), NotNull(l.PdtStyleString), l.PdtCount, price,
                         DateText(l.LossDate), l.OperatorId, NotNull(l.Rem)});
}

// PdtCount keeps its sign, negative for a transfer out. The import and export listings pick rows
// by that sign.
qint64 PdtStockDao::InsertPdtChange(const Transfer& t) {
    return InsertPosted(QStringLiteral("PdtChange"),
                        {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
                         QStringLiteral("PdtCount"), QStringLiteral("PdtPrice"),
                         QStringLiteral("ChangeDate"), QStringLiteral("OperatorId"),
                         QStringLiteral("Rem")},
                        {NotNull(t.PdtCode), NotNull(t.PdtStyleString), t.PdtCount, t.PdtPrice,
                         DateText(t.ChangeDate), t.OperatorId, NotNull(t.Rem)});
}

qint64 PdtStockDao::InsertPosted(const QString& table, const QStringList& fieldNames,
                                 const QVariantList& values) {
    InsertRecord(table, fieldNames, values);
    // The id is read right after the insert, before any other statement runs, so it is the new
    // record's id.
    const qint64 id = LastInsertId();
    MonthSummary::Add(*this, table, id);
    return id;
}

// Splits the column-value pairs into the parallel lists the other overload takes, keeping their
// order.
qint64 PdtStockDao::InsertPosted(const QString& table, const ColumnValues& row) {
    QStringList fieldNames;
    QVariantList values;
    for (const ColumnValue& column : row) {
        fieldNames << column.Column;
        values << column.Value;
    }
    return InsertPosted(table, fieldNames, values);
}

// Accepts only a code whose ProductDefine row exists and has SortFlg 0. A missing code and a
// category each throw a DbError naming the code.
void PdtStockDao::RequireProduct(const QString& pdtCode) {
    static const QString find =
        QStringLiteral("select SortFlg from ProductDefine where PdtCode = ?");
    const QVariant sortFlg = Scalar(SqlStatement(find, {NotNull(pdtCode)}));
    if (!sortFlg.isValid())
        throw DbError(
            QCoreApplication::translate("PdtStockDao", "商品编号 %1 不存在！").arg(pdtCode));
    if (sortFlg.toInt() != 0)
        throw DbError(
            QCoreApplication::translate("PdtStockDao", "%1 是商品类别，不是商品！").arg(pdtCode));
}

// Each posting's stock change goes through here. It checks the result, writes the pair's row and
// moves the month's cost by the change in held value. added is the value the posting meant to add.
double PdtStockDao::SetStock(const QString& pdtCode, const QString& pdtStyleString,
                             const StockPosition& before, double added, double count, double price,
                             const QDate& date) {
    // A near-zero count after a purchase into negative stock divides the
    // average into nonsense; refuse it rather than store it for ever.
    if (!IsSaneCount(count) || !IsSaneMoney(price))
        throw DbError(QCoreApplication::translate(
            "PdtStockDao", "过账后的库存数量或成本价超出允许范围，未保存！"));
    // Negative stock is refused only when all of these hold: the count falls, it ends below zero
    // by more than the zero tolerance, and the books forbid negative stock. A purchase into
    // negative stock, say from −5 to −3, is still let through.
    if (count < before.Count && count < 0 && !IsZeroCount(count) &&
        !BooksDao::ReadAllowsNegativeStock(*this))
        throw DbError(QCoreApplication::translate(
                          "PdtStockDao", "库存不足(当前库存 %1)，系统设置不允许负库存，未保存！")
                          .arg(QString::number(before.Count, 'g', 12)));
    // Example of the amount given up below: −2 held at 5 (value −10) and a purchase of 2 at 6 that
    // adds 12. The count becomes 0, the average 0 and the value 0, so 0 − (−10 + 12) = −2 is
    // returned. Any non-zero count returns 0.
    SetPdtCount(pdtCode, pdtStyleString, count, price);
    const double value = count * price;
    const double held = before.Count * before.Price;
    // value − held is the change in stock value, posted to the cost series for the record's month.
    AddMonthCost(value - held, date.year(), date.month());
    // A count of 0 holds no value whatever was left: what the row should have
    // held after the posting is given up (positive: the books gain it).
    return IsZeroCount(count) ? RoundMoney(value - (held + added)) : 0;
}

// Books the value SetStock gave up as a PdtCostAdjust row, linked to the posting through
// PostingTable and PostingId. A zero amount books nothing.
void PdtStockDao::BookCostAdjust(const QDate& date, const QString& pdtCode,
                                 const QString& pdtStyleString, double amount,
                                 const QString& table) {
    if (IsZeroMoney(amount))
        return;
    // recordId_ holds the id the caller's record insert has just stored. Called before that
    // insert, it would link the adjustment to the previous posting.
    const qint64 posting = recordId_;
    InsertPosted(QStringLiteral("PdtCostAdjust"),
                 {{QStringLiteral("AdjustDate"), DateText(date)},
                  {QStringLiteral("PdtCode"), NotNull(pdtCode)},
                  {QStringLiteral("PdtStyleString"), NotNull(pdtStyleString)},
                  {QStringLiteral("AdjustAmount"), RoundMoney(amount)},
                  {QStringLiteral("PostingTable"), table},
                  {QStringLiteral("PostingId"), posting}});
}

// Adds a cash movement to its month's CashMonth row, creating the row when the month has none. A
// zero move creates no row.
void PdtStockDao::AddCashMonth(const QDate& date, double amount) {
    if (IsZeroMoney(amount))
        return;
    static const QString find =
        QStringLiteral("select Id from CashMonth where CashYear = ? and CashMonth = ?");
    static const QString move =
        QStringLiteral("update CashMonth set CashAmount = CashAmount + ? where Id = ?");
    const QVariant id = Scalar(SqlStatement(find, {date.year(), date.month()}));
    if (id.isValid()) {
        ExecSql(move, {amount, id});
        return;
    }
    InsertRecord(QStringLiteral("CashMonth"), {{QStringLiteral("CashYear"), date.year()},
                                               {QStringLiteral("CashMonth"), date.month()},
                                               {QStringLiteral("CashAmount"), amount}});
}

void PdtStockDao::RequireOpenMonth(const QDate& date) {
    // The closed-through date is read inside the caller's transaction, together with the posting's
    // other reads.
    LedgerRules::RequireOpenMonth(date, BooksDao::ReadClosedThrough(*this));
}

// The checks that need no database run before the transaction opens. Inside it, stock of 10 at 5
// plus a purchase of 10 at 7 with extra 20 gives the pair 20 at (50 + 70 + 20) / 20 = 7.
void PdtStockDao::AddPdtIncRecord(const Purchase& p) {
    using namespace LedgerRules;
    const QDate& date =
        RequireDate(p.IncDate, QCoreApplication::translate("PdtStockDao", "进货日期"));
    RequireCount(p.IncCount, QCoreApplication::translate("PdtStockDao", "进货数量"));
    RequirePrice(p.IncPrice, QCoreApplication::translate("PdtStockDao", "进货单价"));
    RequireMoney(p.IncCount * p.IncPrice, QCoreApplication::translate("PdtStockDao", "进货金额"));
    RequireMoney(p.ExtraPay, QCoreApplication::translate("PdtStockDao", "额外费用"));
    RequireMoney(p.ActuallyPay, QCoreApplication::translate("PdtStockDao", "实付金额"));
    const double unpaid = PurchaseOpen(p);
    RequireParty(unpaid, p.SupplierId, QCoreApplication::translate("PdtStockDao", "供应商"));
    Transaction transaction;
    RequireOpenMonth(date);
    RequireProduct(p.PdtCode);
    const StockPosition stock = GetPdtCount(p.PdtCode, p.PdtStyleString);
    const double extra = RoundMoney(p.ExtraPay);
    // The extra cost enters the average rounded, the same rounded amount that the record and the
    // balance see.
    const double price = GetAveragePrice(stock.Count, stock.Price, p.IncCount, p.IncPrice, extra);
    const double given =
        SetStock(p.PdtCode, p.PdtStyleString, stock, p.IncCount * p.IncPrice + extra,
                 stock.Count + p.IncCount, price, date);
    // The unpaid part lowers the supplier's balance: buying 32 worth and paying 20 moves it by
    // −12.
    if (!IsZeroMoney(unpaid))
        AddShouldIncomeAmount(date.year(), date.month(), -1, p.SupplierId, -unpaid,
                              PurchasePayable);
    // Cash paid leaves the month's cash as a negative move.
    AddCashMonth(date, -RoundMoney(p.ActuallyPay));
    // recordId_ must be set here, before BookCostAdjust reads it.
    recordId_ = InsertPdtIncRecord(p);
    BookCostAdjust(date, p.PdtCode, p.PdtStyleString, given, QStringLiteral("PdtIncRecord"));
    // The name typed on the form overwrites any stored name of the specification string.
    SetPdtStyleStringName(p.PdtStyleString, p.PdtStyleStringName);
    transaction.Commit();
}

void PdtStockDao::AddSupplierPdtReturn(const SupplierReturn& r) {
    using namespace LedgerRules;
    const QDate& date =
        RequireDate(r.ReturnDate, QCoreApplication::translate("PdtStockDao", "退货日期"));
    RequireCount(r.ReturnCount, QCoreApplication::translate("PdtStockDao", "退货数量"));
    RequirePrice(r.ReturnPrice, QCoreApplication::translate("PdtStockDao", "退货单价"));
    RequireMoney(r.ReturnCount * r.ReturnPrice,
                 QCoreApplication::translate("PdtStockDao", "退货金额"));
    RequireMoney(r.ExtraPay, QCoreApplication::translate("PdtStockDao", "额外费用"));
    RequireMoney(r.ActuallyIncome, QCoreApplication::translate("PdtStockDao", "实收金额"));
    const double owed = SupplierReturnOpen(r);
    RequireParty(owed, r.SupplierId, QCoreApplication::translate("PdtStockDao", "供应商"));
    Transaction transaction;
    RequireOpenMonth(date);
    RequireProduct(r.PdtCode);
    const StockPosition stock = GetPdtCount(r.PdtCode, r.PdtStyleString);
    // A return does not change the pair's cost price, and profit is measured against it. With cost
    // 5, 4 returned at 6 and extra 1: (6 − 5) × 4 − 1 = 3.
    const double profit = (r.ReturnPrice - stock.Price) * r.ReturnCount - RoundMoney(r.ExtraPay);
    // added is the value leaving at cost, the count times the average.
    const double given = SetStock(r.PdtCode, r.PdtStyleString, stock, -r.ReturnCount * stock.Price,
                                  stock.Count - r.ReturnCount, stock.Price, date);
    // owed raises the supplier's balance, because the supplier now owes the shop.
    if (!IsZeroMoney(owed))
        AddShouldIncomeAmount(date.year(), date.month(), -1, r.SupplierId, owed,
                              SupplierReturnReceivable);
    AddCashMonth(date, RoundMoney(r.ActuallyIncome));
    recordId_ = InsertSupplierPdtReturn(r, profit);
    BookCostAdjust(date, r.PdtCode, r.PdtStyleString, given, QStringLiteral("SupplierPdtReturn"));
    // NameVariant fills in a name only when the string has none.
    NameVariant(r.PdtStyleString);
    transaction.Commit();
}

void PdtStockDao::AddPdtDecRecord(const Sale& s) {
    using namespace LedgerRules;
    const QDate& date =
        RequireDate(s.DecDate, QCoreApplication::translate("PdtStockDao", "销售日期"));
    RequireCount(s.PdtCount, QCoreApplication::translate("PdtStockDao", "销售数量"));
    RequirePrice(s.PdtPrice, QCoreApplication::translate("PdtStockDao", "销售单价"));
    RequireMoney(s.PdtCount * s.PdtPrice, QCoreApplication::translate("PdtStockDao", "销售金额"));
    RequireMoney(s.ExtraPay, QCoreApplication::translate("PdtStockDao", "额外费用"));
    RequireMoney(s.ActuallyIncome, QCoreApplication::translate("PdtStockDao", "实收金额"));
    const double owed = SaleOpen(s);
    RequireParty(owed, s.ClientId, QCoreApplication::translate("PdtStockDao", "客户"));
    Transaction transaction;
    RequireOpenMonth(date);
    RequireProduct(s.PdtCode);
    const StockPosition stock = GetPdtCount(s.PdtCode, s.PdtStyleString);
    // With cost 5, 3 sold at 8 and extra 2: profit is (8 − 5) × 3 − 2 = 7, and 15 worth of stock
    // leaves at cost.
    const double profit = (s.PdtPrice - stock.Price) * s.PdtCount - RoundMoney(s.ExtraPay);
    const double given = SetStock(s.PdtCode, s.PdtStyleString, stock, -s.PdtCount * stock.Price,
                                  stock.Count - s.PdtCount, stock.Price, date);
    // The part not received raises the client's balance.
    if (!IsZeroMoney(owed))
        AddShouldIncomeAmount(date.year(), date.month(), s.ClientId, -1, owed, SaleReceivable);
    AddCashMonth(date, RoundMoney(s.ActuallyIncome));
    recordId_ = InsertPdtDecRecord(s, profit);
    BookCostAdjust(date, s.PdtCode, s.PdtStyleString, given, QStringLiteral("PdtDecRecord"));
    NameVariant(s.PdtStyleString);
    transaction.Commit();
}

void PdtStockDao::AddClientPdtReturn(const ClientReturn& r) {
    using namespace LedgerRules;
    const QDate& date =
        RequireDate(r.ReturnDate, QCoreApplication::translate("PdtStockDao", "退货日期"));
    RequireCount(r.PdtCount, QCoreApplication::translate("PdtStockDao", "退货数量"));
    RequirePrice(r.PdtPrice, QCoreApplication::translate("PdtStockDao", "退货单价"));
    RequireMoney(r.PdtCount * r.PdtPrice, QCoreApplication::translate("PdtStockDao", "退货金额"));
    RequireMoney(r.ExtraPay, QCoreApplication::translate("PdtStockDao", "额外费用"));
    RequireMoney(r.ActuallyPay, QCoreApplication::translate("PdtStockDao", "实付金额"));
    const double owed = ClientReturnOpen(r);
    RequireParty(owed, r.ClientId, QCoreApplication::translate("PdtStockDao", "客户"));
    Transaction transaction;
    RequireOpenMonth(date);
    RequireProduct(r.PdtCode);
    const StockPosition stock = GetPdtCount(r.PdtCode, r.PdtStyleString);
    // The loss the return causes, counted like a sale's profit with the prices exchanged.
    const double profit = (stock.Price - r.PdtPrice) * r.PdtCount - RoundMoney(r.ExtraPay);
    // The goods come back at the current average, which leaves the average unchanged.
    const double given = SetStock(r.PdtCode, r.PdtStyleString, stock, r.PdtCount * stock.Price,
                                  stock.Count + r.PdtCount, stock.Price, date);
    // What the shop still owes the client lowers the client's balance.
    if (!IsZeroMoney(owed))
        AddShouldIncomeAmount(date.year(), date.month(), r.ClientId, -1, -owed,
                              ClientReturnPayable);
    AddCashMonth(date, -RoundMoney(r.ActuallyPay));
    recordId_ = InsertClientPdtReturn(r, profit);
    BookCostAdjust(date, r.PdtCode, r.PdtStyleString, given, QStringLiteral("ClientPdtReturn"));
    NameVariant(r.PdtStyleString);
    transaction.Commit();
}

void PdtStockDao::AddPdtLoss(const Loss& l) {
    using namespace LedgerRules;
    const QDate& date =
        RequireDate(l.LossDate, QCoreApplication::translate("PdtStockDao", "报损日期"));
    RequireCount(l.PdtCount, QCoreApplication::translate("PdtStockDao", "报损数量"));
    // The shown cost price, not a typed one: an average over negative stock may be below 0.
    RequireMoney(l.PdtPrice, QCoreApplication::translate("PdtStockDao", "成本价"));
    RequireMoney(l.PdtCount * l.PdtPrice, QCoreApplication::translate("PdtStockDao", "报损金额"));
    Transaction transaction;
    RequireOpenMonth(date);
    RequireProduct(l.PdtCode);
    const StockPosition stock = GetPdtCount(l.PdtCode, l.PdtStyleString);
    // Stock leaves at the pair's average, and the stored loss uses that average too. A loss moves
    // no party balance and no cash.
    const double given = SetStock(l.PdtCode, l.PdtStyleString, stock, -l.PdtCount * stock.Price,
                                  stock.Count - l.PdtCount, stock.Price, date);
    recordId_ = InsertPdtLoss(l, stock.Price);
    BookCostAdjust(date, l.PdtCode, l.PdtStyleString, given, QStringLiteral("PdtLoss"));
    NameVariant(l.PdtStyleString);
    transaction.Commit();
}

void PdtStockDao::AddPdtChange(const Transfer& t) {
    using namespace LedgerRules;
    const QDate& date =
        RequireDate(t.ChangeDate, QCoreApplication::translate("PdtStockDao", "调拨日期"));
    // A transfer out arrives with its count negated.
    RequireNonZeroCount(t.PdtCount, QCoreApplication::translate("PdtStockDao", "调拨数量"));
    RequirePrice(t.PdtPrice, QCoreApplication::translate("PdtStockDao", "调拨单价"));
    RequireMoney(t.PdtCount * t.PdtPrice, QCoreApplication::translate("PdtStockDao", "调拨金额"));
    Transaction transaction;
    RequireOpenMonth(date);
    RequireProduct(t.PdtCode);
    const StockPosition stock = GetPdtCount(t.PdtCode, t.PdtStyleString);
    // A transfer adds no extra cost. A transfer out at a price other than the average moves the
    // average: 10 at 5 with −4 at 5 keeps (50 − 20) / 6 = 5, but −4 at 8 gives (50 − 32) / 6 = 3.
    const double price = GetAveragePrice(stock.Count, stock.Price, t.PdtCount, t.PdtPrice, 0);
    // added is the transfer's own value, the count times the typed price, negative for a transfer
    // out.
    const double given = SetStock(t.PdtCode, t.PdtStyleString, stock, t.PdtCount * t.PdtPrice,
                                  stock.Count + t.PdtCount, price, date);
    recordId_ = InsertPdtChange(t);
    BookCostAdjust(date, t.PdtCode, t.PdtStyleString, given, QStringLiteral("PdtChange"));
    SetPdtStyleStringName(t.PdtStyleString, t.PdtStyleStringName);
    transaction.Commit();
}

// Sets a stock row to a counted quantity and cost, possibly under a new specification string, and
// records the old and new state. It goes through neither SetStock nor BookCostAdjust, so no
// negative-stock check and no cost adjustment apply.
void PdtStockDao::UpdatePdtCount(const Correction& c) {
    using namespace LedgerRules;
    const QDate& date = RequireDate(c.Date, QCoreApplication::translate("PdtStockDao", "修改日期"));
    RequireStockCount(c.PdtCount, QCoreApplication::translate("PdtStockDao", "库存数量"));
    RequirePrice(c.PdtPrice, QCoreApplication::translate("PdtStockDao", "成本价"));
    RequireMoney(c.PdtCount * c.PdtPrice, QCoreApplication::translate("PdtStockDao", "库存金额"));
    Transaction transaction;
    RequireOpenMonth(date);
    RequireProduct(c.PdtCode);
    static const QString corrected =
        QStringLiteral("select PdtStyleString, PdtCount, PdtPrice from PdtCount where Id = ?");
    QSqlQuery& row = OpenSql(SqlStatement(corrected, {c.Id}));
    const bool found = row.next();
    // When no row has c.Id, the correction is recorded as starting from zero stock under the new
    // string.
    const QString oldStyle = found ? row.value(0).toString() : NotNull(c.PdtStyleString);
    const StockPosition old{found ? row.value(1).toDouble() : 0,
                            found ? row.value(2).toDouble() : 0};
    row.finish();
    // The correction may replace two rows (the corrected one and the new
    // pair's), so the month moves by the change of the whole stock value,
    // and that change is the counting difference.
    const double before = StockValue();
    DeleteRecord(QStringLiteral("PdtCount"), QStringLiteral("Id"), c.Id);
    SetPdtCount(c.PdtCode, c.PdtStyleString, c.PdtCount, c.PdtPrice);
    // Example: row A holds 10 at 5 and moves to a string whose row B holds 3 at 4. Deleting A
    // drops 50, replacing B with 8 at 5 drops 12 and adds 40, so the difference is 40 − 62 = −22.
    const double difference = StockValue() - before;
    AddMonthCost(difference, date.year(), date.month());
    SetPdtStyleStringName(c.PdtStyleString, c.PdtStyleStringName);
    InsertPosted(QStringLiteral("PdtCountCorrect"),
                 {{QStringLiteral("CorrectDate"), DateText(date)},
                  {QStringLiteral("PdtCode"), NotNull(c.PdtCode)},
                  {QStringLiteral("OldStyleString"), oldStyle},
                  {QStringLiteral("PdtStyleString"), NotNull(c.PdtStyleString)},
                  {QStringLiteral("OldCount"), old.Count},
                  {QStringLiteral("OldPrice"), old.Price},
                  {QStringLiteral("NewCount"), c.PdtCount},
                  {QStringLiteral("NewPrice"), c.PdtPrice},
                  {QStringLiteral("DiffAmount"), RoundMoney(difference)},
                  {QStringLiteral("OperatorId"), c.OperatorId}});
    transaction.Commit();
}

// Records a money-only item. It moves the month's cash by the amount and, for the four balance
// types, moves the party's balance by the opposite.
void PdtStockDao::AddOtherIncome(const OtherIncomeItem& item) {
    using namespace LedgerRules;
    const QDate& date =
        RequireDate(item.IncomeDate, QCoreApplication::translate("PdtStockDao", "收支日期"));
    RequireMoney(item.IncomeAmount, QCoreApplication::translate("PdtStockDao", "金额"));
    const double amount = RoundMoney(item.IncomeAmount);
    const int type = item.IncomeType;
    // The type picks the party: the two supplier types need SupplierId and the two client types
    // need ClientId. Any other type moves cash only.
    const bool supplier = type == SupplierReturnReceivable || type == PurchasePayable;
    const bool client = type == SaleReceivable || type == ClientReturnPayable;
    if (supplier)
        RequireParty(amount, item.SupplierId, QCoreApplication::translate("PdtStockDao", "供应商"));
    if (client)
        RequireParty(amount, item.ClientId, QCoreApplication::translate("PdtStockDao", "客户"));
    Transaction transaction;
    RequireOpenMonth(date);
    InsertPosted(QStringLiteral("OtherIncome"),
                 {QStringLiteral("IncomeType"), QStringLiteral("IncomeAmount"),
                  QStringLiteral("IncomeDate"), QStringLiteral("ClientId"),
                  QStringLiteral("SupplierId"), QStringLiteral("EmployeeId"),
                  QStringLiteral("OperatorId"), QStringLiteral("Rem")},
                 {item.IncomeType, amount, DateText(date), item.ClientId, item.SupplierId,
                  item.EmployeeId, item.OperatorId, NotNull(item.Rem)});
    AddCashMonth(date, amount);
    // The balance move is typed SupplierReturnReceivable or SaleReceivable, whichever of its pair
    // was given. A client paying 50 under SaleReceivable adds 50 to cash and takes 50 off the
    // client's balance.
    if (supplier)
        AddShouldIncomeAmount(date.year(), date.month(), -1, item.SupplierId, -amount,
                              SupplierReturnReceivable);
    else if (client)
        AddShouldIncomeAmount(date.year(), date.month(), item.ClientId, -1, -amount,
                              SaleReceivable);
    transaction.Commit();
}

// Losses in the range, each listed with its stored count and price.
SqlStatement PdtStockDao::GetPdtLossQrySql(const QDate& from, const QDate& to) {
    return InventoryListing(QStringLiteral("PdtLoss"), QStringLiteral("LossDate"), QString(),
                            QString(), from, to);
}

// Only transfers in, the rows with a positive count.
SqlStatement PdtStockDao::GetPdtImportQrySql(const QDate& from, const QDate& to) {
    return InventoryListing(QStringLiteral("PdtChange"), QStringLiteral("ChangeDate"), QString(),
                            QStringLiteral(" and a.PdtCount > 0"), from, to);
}

SqlStatement PdtStockDao::GetPdtExportQrySql(const QDate& from, const QDate& to) {
    // Transfers out are shown as positive quantities and values.
    return InventoryListing(QStringLiteral("PdtChange"), QStringLiteral("ChangeDate"),
                            QStringLiteral("-"), QStringLiteral(" and a.PdtCount < 0"), from, to);
}

namespace {

// How a trade record moved the books, by its table's columns.
struct TradeTable {
    // Column names in the record table. They are used to read values by name and to pick which
    // columns a reversal negates.
    const char* Table;
    const char* Date;
    const char* Count;
    const char* Price;
    const char* Extra;
    const char* Profit; // empty: a purchase books no profit
    const char* Paid;
    const char* Open;
    bool Supplier; // the party column is SupplierId, else ClientId
    // The balance type the reversal posts under.
    int BalanceType;
    int Direction; // +1 the record brought goods in, -1 took them out
};

// The four trade tables ReverseRecord can reverse. Their Direction and BalanceType match the
// postings that wrote them.
constexpr TradeTable TradeTables[] = {
    {"PdtDecRecord", "DecDate", "PdtCount", "PdtPrice", "ExtraPay", "PdtProfit", "ActuallyIncome",
     "ShouldIncome", false, PdtStockDao::SaleReceivable, -1},
    {"PdtIncRecord", "IncDate", "IncCount", "IncPrice", "ExtraPay", "", "ActuallyPay", "ShouldPay",
     true, PdtStockDao::PurchasePayable, +1},
    {"ClientPdtReturn", "ReturnDate", "PdtCount", "PdtPrice", "ExtraPay", "PdtProfit",
     "ActuallyPay", "ShouldPay", false, PdtStockDao::ClientReturnPayable, +1},
    {"SupplierPdtReturn", "ReturnDate", "ReturnCount", "ReturnPrice", "ExtraPay", "Profit",
     "ActuallyIncome", "ShouldIncome", true, PdtStockDao::SupplierReturnReceivable, -1},
};

// Finds the layout by exact table name. Any other table gives nullptr, which ReverseRecord turns
// into an error.
const TradeTable* TradeTableOf(const QString& table) {
    for (const TradeTable& t : TradeTables)
        if (table == QLatin1String(t.Table))
            return &t;
    return nullptr;
}

} // namespace

// Cancels a sale, purchase or return by posting an opposite record on a given date. Stock, the
// cost series, the party balance and cash move back, and a copy of the record with its amounts
// negated is inserted and summarised like any other posting.
void PdtStockDao::ReverseRecord(const QString& table, qint64 recordId, const QDate& date,
                                const QString& rem) {
    const TradeTable* t = TradeTableOf(table);
    if (!t)
        throw DbError(QCoreApplication::translate("PdtStockDao", "无法冲销该记录"));
    LedgerRules::RequireDate(date, QCoreApplication::translate("PdtStockDao", "冲销日期"));
    Transaction transaction;
    RequireOpenMonth(date);
    // A query of its own rather than the one OpenSql hands back, because row stays open while
    // GetPdtCount and the other calls below run their statements. It is read again for the party
    // and for the copied columns.
    QSqlQuery row(Connection);
    OpenSql(row,
            SqlStatement(QStringLiteral("select * from %1 where Id = ?").arg(table), {recordId}));
    if (!row.next())
        throw DbError(QCoreApplication::translate("PdtStockDao", "要冲销的记录不存在"));
    const QSqlRecord record = row.record();
    auto number = [&](const char* column) {
        // An empty column name, such as the purchase's Profit, reads as 0.
        return *column ? row.value(QLatin1String(column)).toDouble() : 0.0;
    };
    // A reversal may not predate the record it reverses, but a same-day reversal is allowed.
    if (date < SqlDialect::DateFromText(row.value(QLatin1String(t->Date)).toString()))
        throw DbError(QCoreApplication::translate("PdtStockDao", "冲销日期不能早于原记录的日期"));
    const QString code = row.value(QStringLiteral("PdtCode")).toString();
    const QString style = row.value(QStringLiteral("PdtStyleString")).toString();
    const double count = number(t->Count);
    const double goods = count * number(t->Price);
    const double extra = number(t->Extra);
    const double profit = number(t->Profit);
    const double paid = number(t->Paid);
    const double open = number(t->Open);
    // The stock value the record moved: a purchase its goods and extra cost;
    // the others count x the cost price of the day, which their profit keeps.
    double moved = goods + extra;
    // The cost is recovered from the rounded profit. A sale of 3 at 8 with extra 2 and profit 7
    // moved 24 − 2 − 7 = 15, which is 3 at cost 5. A client return rebuilds it as profit + goods +
    // extra.
    if (*t->Profit)
        moved = t->Direction > 0 ? profit + goods + extra : goods - extra - profit;

    const StockPosition stock = GetPdtCount(code, style);
    const double back = -t->Direction * count;
    // The moved value comes back in as extra cost with a zero price. Reversing that sale into 7
    // held at 5 gives (35 + 15) / 10 = 5.
    const double price = GetAveragePrice(stock.Count, stock.Price, back, 0, -t->Direction * moved);
    // added mirrors the value the record moved, with the opposite sign.
    const double given =
        SetStock(code, style, stock, -t->Direction * moved, stock.Count + back, price, date);
    // A sale or return to supplier raised the party's balance by its open
    // amount and brought money in; a purchase or client return the opposite.
    const double sign = t->Direction < 0 ? 1 : -1;
    if (!IsZeroMoney(open)) {
        const qint64 party =
            row.value(QLatin1String(t->Supplier ? "SupplierId" : "ClientId")).toLongLong();
        // The party id is read from the column its side uses, and the other side gets −1 as in the
        // postings. A sale's open 5 raised the client's balance, so the reversal moves it by −5.
        AddShouldIncomeAmount(date.year(), date.month(), t->Supplier ? -1 : party,
                              t->Supplier ? party : -1, -sign * open, t->BalanceType);
    }
    // Cash moves back the other way: a sale's 20 received becomes −20.
    AddCashMonth(date, -sign * paid);

    // The copy takes every column except Id. The date and remark are replaced; count, extra,
    // profit, paid and open are negated; the price is kept, so the copy's goods value is the
    // opposite of the original's.
    ColumnValues reversal;
    for (int i = 0; i < record.count(); ++i) {
        const QString column = record.fieldName(i);
        // The server names the columns in lower case.
        auto is = [&column](const char* name) {
            return column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
        };
        if (is("Id"))
            continue;
        QVariant value = row.value(i);
        // A purchase's empty Profit name matches no column, so nothing is negated for it.
        if (is(t->Date))
            value = DateText(date);
        else if (is("Rem"))
            value = NotNull(rem);
        else if (is(t->Count) || is(t->Extra) || is(t->Profit) || is(t->Paid) || is(t->Open))
            value = -value.toDouble();
        reversal.append({column, value});
    }
    // recordId_ takes the copy's id, so the cost adjustment below links to the reversal and not to
    // the record it reverses.
    recordId_ = InsertPosted(table, reversal);
    BookCostAdjust(date, code, style, given, table);
    transaction.Commit();
}
