#include "dao/PdtStockDao.h"

#include "dao/Money.h"
#include "dao/SqlDialect.h"
#include "dao/StyleStrings.h"
#include "dao/Transaction.h"

#include <cmath>
#include <stdexcept>

namespace {

const QDate& Checked(const QDate& date) {
    if (!date.isValid())
        throw std::invalid_argument("posting date is not valid");
    return date;
}

QString DateText(const QDate& date) {
    return SqlDialect::DateText(date);
}

// Text columns are NOT NULL: a null QString (a product without specifications,
// no remark) is stored as empty text, not as NULL.
QString NotNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The value of the goods in cents. Taken to the cent before the other amounts,
// as the entry forms show it: 1.5 units at 0.99 are worth 1.49, and 1.49
// received leaves nothing open.
double Goods(double count, double price) {
    return RoundMoney(count * RoundMoney(price));
}

// The open amounts, from the cents the record stores; the balance moves by
// exactly what the record shows.
double PurchaseOpen(const PdtStockDao::Purchase& p) {
    return RoundMoney(Goods(p.IncCount, p.IncPrice) + RoundMoney(p.ExtraPay) -
                      RoundMoney(p.ActuallyPay));
}

double SupplierReturnOpen(const PdtStockDao::SupplierReturn& r) {
    return RoundMoney(Goods(r.ReturnCount, r.ReturnPrice) - RoundMoney(r.ExtraPay) -
                      RoundMoney(r.ActuallyIncome));
}

double SaleOpen(const PdtStockDao::Sale& s) {
    return RoundMoney(Goods(s.PdtCount, s.PdtPrice) - RoundMoney(s.ExtraPay) -
                      RoundMoney(s.ActuallyIncome));
}

double ClientReturnOpen(const PdtStockDao::ClientReturn& r) {
    return RoundMoney(Goods(r.PdtCount, r.PdtPrice) + RoundMoney(r.ExtraPay) -
                      RoundMoney(r.ActuallyPay));
}

// Listing of an inventory record table: detail rows with product, variant
// name and operator, then one total row over every record of the range. The
// joins are outer: a record whose variant was never named, or whose product or
// operator is gone, is still listed, as the total counts it.
SqlStatement InventoryListing(const QString& table, const QString& dateColumn, const QString& sign,
                              const QString& condition, const QDate& from, const QDate& to) {
    const QVariantList range = SqlDialect::DateRangeValues(from, to);
    const QString count = sign + QStringLiteral("a.PdtCount");
    const QString detail =
        QStringLiteral("select a.PdtCode, coalesce(b.Pdt_Name, ''), "
                       "coalesce(c.PdtStyleStringName, ''), %1, a.PdtPrice, %1 * a.PdtPrice, "
                       "coalesce(d.UserName, ''), a.Rem, '0' as IsSum from %2 a "
                       "left join ProductDefine b on b.PdtCode = a.PdtCode "
                       "left join PdtStyleStringMap c on c.PdtStyleString = a.PdtStyleString "
                       "left join SysUser d on d.Id = a.OperatorId where %3%4")
            .arg(count, table, SqlDialect::DateRange(QStringLiteral("a.") + dateColumn), condition);
    const QString total =
        QStringLiteral(" union all select '合计', '', '', %1, '', %2, '', '', '1' as IsSum "
                       "from %3 a where %4%5")
            .arg(BaseDao::SumOrZero(count),
                 BaseDao::SumOrZero(count + QStringLiteral(" * a.PdtPrice")), table,
                 SqlDialect::DateRange(QStringLiteral("a.") + dateColumn), condition);
    return SqlStatement(detail, range) + SqlStatement(total, range);
}

} // namespace

double GetAveragePrice(double oldCount, double oldPrice, double addCount, double addPrice,
                       double extraCost) {
    const double count = oldCount + addCount;
    // Fractional counts leave binary noise (-0.1 - 0.2 + 0.3 is not 0): a count
    // that small is no stock, not a divisor.
    if (std::abs(count) < 1e-9)
        return 0;
    return (oldCount * oldPrice + addCount * addPrice + extraCost) / count;
}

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

void PdtStockDao::SetStock(const QString& pdtCode, const QString& pdtStyleString,
                           const StockPosition& before, double count, double price,
                           const QDate& date) {
    SetPdtCount(pdtCode, pdtStyleString, count, price);
    AddMonthCost(count * price - before.Count * before.Price, date.year(), date.month());
}

void PdtStockDao::AddMonthCost(double amount, int year, int month) {
    static const QString find =
        QStringLiteral("select Id, PdtPrice from PdtCost where CostYear = ? and CostMonth = ?");
    static const QString update = QStringLiteral("update PdtCost set PdtPrice = ? where Id = ?");
    static const QString whole =
        QStringLiteral("select coalesce(sum(PdtCount * PdtPrice), 0) from PdtCount");

    QSqlQuery& query = OpenSql(SqlStatement(find, {year, month}));
    const bool found = query.next();
    const qint64 id = found ? query.value(0).toLongLong() : -1;
    const double old = found ? query.value(1).toDouble() : 0;
    query.finish();

    if (found && !IsZeroMoney(amount)) {
        ExecSql(update, {old + amount, id});
        return;
    }
    const double value = Scalar(SqlStatement(whole), 0.0).toDouble();
    if (found)
        ExecSql(update, {value, id});
    else
        InsertRecord(
            QStringLiteral("PdtCost"),
            {QStringLiteral("PdtPrice"), QStringLiteral("CostYear"), QStringLiteral("CostMonth")},
            {value, year, month});
}

void PdtStockDao::SetPdtStyleStringName(const QString& pdtStyleString, const QString& name) {
    static const QString remove =
        QStringLiteral("delete from PdtStyleStringMap where PdtStyleString = ?");
    ExecSql(remove, {NotNull(pdtStyleString)});
    InsertRecord(QStringLiteral("PdtStyleStringMap"),
                 {QStringLiteral("PdtStyleString"), QStringLiteral("PdtStyleStringName")},
                 {NotNull(pdtStyleString), NotNull(name)});
}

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
        const qint64 id = pair.section(QLatin1Char(':'), 1).toLongLong(&ok);
        const QVariant name = ok ? Scalar(SqlStatement(item, {id})) : QVariant();
        if (name.isValid()) {
            ids << QString::number(id);
            names << name.toString();
        }
    }
    return StyleStrings::PdtStyleStringName(ids, names);
}

void PdtStockDao::AddShouldIncomeAmount(int year, int month, qint64 clientId, qint64 supplierId,
                                        double amount, int type) {
    static const QString find = QStringLiteral("select Id, ShouldIncomeAmount from "
                                               "ShouldIncomeAmount where ClientId = ? and "
                                               "SupplierId = ?");
    QSqlQuery& query = OpenSql(SqlStatement(find, {clientId, supplierId}));
    const bool found = query.next();
    const qint64 id = found ? query.value(0).toLongLong() : -1;
    const double balance = RoundMoney((found ? query.value(1).toDouble() : 0) + RoundMoney(amount));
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
    AddShouldIncomeHistory(year, month, clientId, supplierId, balance, type);
}

void PdtStockDao::AddShouldIncomeHistory(int year, int month, qint64 clientId, qint64 supplierId,
                                         double balance, int type) {
    static const QString find = QStringLiteral(
        "select Id from ShouldIncomeHistory where ClientId = ? and SupplierId = ? and "
        "ShouldIncomeYear = ? and ShouldIncomeMonth = ?");
    const QVariant id = Scalar(SqlStatement(find, {clientId, supplierId, year, month}));
    if (id.isValid())
        UpdateRecordById(QStringLiteral("ShouldIncomeHistory"),
                         {QStringLiteral("ShouldIncomeAmount")}, {RoundMoney(balance)},
                         QStringLiteral("Id"), id.toLongLong());
    else
        InsertRecord(QStringLiteral("ShouldIncomeHistory"),
                     {QStringLiteral("ShouldIncomeYear"), QStringLiteral("ShouldIncomeMonth"),
                      QStringLiteral("ClientId"), QStringLiteral("SupplierId"),
                      QStringLiteral("ShouldIncomeAmount"), QStringLiteral("ShouldIncomeType")},
                     {year, month, clientId, supplierId, RoundMoney(balance), type});
}

void PdtStockDao::InsertPdtIncRecord(const Purchase& p) {
    InsertRecord(
        QStringLiteral("PdtIncRecord"),
        {QStringLiteral("IncDate"), QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
         QStringLiteral("IncCount"), QStringLiteral("IncPrice"), QStringLiteral("ExtraPay"),
         QStringLiteral("ActuallyPay"), QStringLiteral("ShouldPay"), QStringLiteral("SupplierId"),
         QStringLiteral("OperatorId"), QStringLiteral("Rem")},
        {DateText(p.IncDate), NotNull(p.PdtCode), NotNull(p.PdtStyleString), p.IncCount,
         RoundMoney(p.IncPrice), RoundMoney(p.ExtraPay), RoundMoney(p.ActuallyPay), PurchaseOpen(p),
         p.SupplierId, p.OperatorId, NotNull(p.Rem)});
}

void PdtStockDao::InsertSupplierPdtReturn(const SupplierReturn& r, double profit) {
    InsertRecord(
        QStringLiteral("SupplierPdtReturn"),
        {QStringLiteral("ReturnDate"), QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
         QStringLiteral("ReturnCount"), QStringLiteral("ReturnPrice"), QStringLiteral("ExtraPay"),
         QStringLiteral("Profit"), QStringLiteral("ActuallyIncome"), QStringLiteral("ShouldIncome"),
         QStringLiteral("SupplierId"), QStringLiteral("OperatorId"), QStringLiteral("Rem")},
        {DateText(r.ReturnDate), NotNull(r.PdtCode), NotNull(r.PdtStyleString), r.ReturnCount,
         RoundMoney(r.ReturnPrice), RoundMoney(r.ExtraPay), RoundMoney(profit),
         RoundMoney(r.ActuallyIncome), SupplierReturnOpen(r), r.SupplierId, r.OperatorId,
         NotNull(r.Rem)});
}

void PdtStockDao::InsertPdtDecRecord(const Sale& s, double profit) {
    InsertRecord(
        QStringLiteral("PdtDecRecord"),
        {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"), QStringLiteral("PdtCount"),
         QStringLiteral("PdtPrice"), QStringLiteral("PdtProfit"), QStringLiteral("ExtraPay"),
         QStringLiteral("ActuallyIncome"), QStringLiteral("ShouldIncome"),
         QStringLiteral("DecDate"), QStringLiteral("SaleId"), QStringLiteral("ClientId"),
         QStringLiteral("ClientFromType"), QStringLiteral("Rem")},
        {NotNull(s.PdtCode), NotNull(s.PdtStyleString), s.PdtCount, RoundMoney(s.PdtPrice),
         RoundMoney(profit), RoundMoney(s.ExtraPay), RoundMoney(s.ActuallyIncome), SaleOpen(s),
         DateText(s.DecDate), s.SaleId, s.ClientId, s.ClientFromType, NotNull(s.Rem)});
}

void PdtStockDao::InsertClientPdtReturn(const ClientReturn& r, double profit) {
    InsertRecord(
        QStringLiteral("ClientPdtReturn"),
        {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"), QStringLiteral("PdtCount"),
         QStringLiteral("PdtPrice"), QStringLiteral("PdtProfit"), QStringLiteral("ExtraPay"),
         QStringLiteral("ActuallyPay"), QStringLiteral("ShouldPay"), QStringLiteral("ReturnDate"),
         QStringLiteral("SaleId"), QStringLiteral("ClientId"), QStringLiteral("ClientFromType"),
         QStringLiteral("Rem")},
        {NotNull(r.PdtCode), NotNull(r.PdtStyleString), r.PdtCount, RoundMoney(r.PdtPrice),
         RoundMoney(profit), RoundMoney(r.ExtraPay), RoundMoney(r.ActuallyPay), ClientReturnOpen(r),
         DateText(r.ReturnDate), r.SaleId, r.ClientId, r.ClientFromType, NotNull(r.Rem)});
}

void PdtStockDao::InsertPdtLoss(const Loss& l) {
    InsertRecord(QStringLiteral("PdtLoss"),
                 {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
                  QStringLiteral("PdtCount"), QStringLiteral("PdtPrice"),
                  QStringLiteral("LossDate"), QStringLiteral("OperatorId"), QStringLiteral("Rem")},
                 {NotNull(l.PdtCode), NotNull(l.PdtStyleString), l.PdtCount, l.PdtPrice,
                  DateText(l.LossDate), l.OperatorId, NotNull(l.Rem)});
}

void PdtStockDao::InsertPdtChange(const Transfer& t) {
    InsertRecord(QStringLiteral("PdtChange"),
                 {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
                  QStringLiteral("PdtCount"), QStringLiteral("PdtPrice"),
                  QStringLiteral("ChangeDate"), QStringLiteral("OperatorId"),
                  QStringLiteral("Rem")},
                 {NotNull(t.PdtCode), NotNull(t.PdtStyleString), t.PdtCount, t.PdtPrice,
                  DateText(t.ChangeDate), t.OperatorId, NotNull(t.Rem)});
}

void PdtStockDao::AddPdtIncRecord(const Purchase& p) {
    const QDate& date = Checked(p.IncDate);
    Transaction transaction;
    const StockPosition stock = GetPdtCount(p.PdtCode, p.PdtStyleString);
    const double price = GetAveragePrice(stock.Count, stock.Price, p.IncCount,
                                         RoundMoney(p.IncPrice), RoundMoney(p.ExtraPay));
    SetStock(p.PdtCode, p.PdtStyleString, stock, stock.Count + p.IncCount, price, date);
    const double unpaid = PurchaseOpen(p);
    if (!IsZeroMoney(unpaid))
        AddShouldIncomeAmount(date.year(), date.month(), -1, p.SupplierId, -unpaid,
                              PurchasePayable);
    InsertPdtIncRecord(p);
    SetPdtStyleStringName(p.PdtStyleString, p.PdtStyleStringName);
    transaction.Commit();
}

void PdtStockDao::AddSupplierPdtReturn(const SupplierReturn& r) {
    const QDate& date = Checked(r.ReturnDate);
    Transaction transaction;
    const StockPosition stock = GetPdtCount(r.PdtCode, r.PdtStyleString);
    const double profit =
        (RoundMoney(r.ReturnPrice) - stock.Price) * r.ReturnCount - RoundMoney(r.ExtraPay);
    SetStock(r.PdtCode, r.PdtStyleString, stock, stock.Count - r.ReturnCount, stock.Price, date);
    const double owed = SupplierReturnOpen(r);
    if (!IsZeroMoney(owed))
        AddShouldIncomeAmount(date.year(), date.month(), -1, r.SupplierId, owed,
                              SupplierReturnReceivable);
    InsertSupplierPdtReturn(r, profit);
    NameVariant(r.PdtStyleString);
    transaction.Commit();
}

void PdtStockDao::AddPdtDecRecord(const Sale& s) {
    const QDate& date = Checked(s.DecDate);
    Transaction transaction;
    const StockPosition stock = GetPdtCount(s.PdtCode, s.PdtStyleString);
    const double profit =
        (RoundMoney(s.PdtPrice) - stock.Price) * s.PdtCount - RoundMoney(s.ExtraPay);
    SetStock(s.PdtCode, s.PdtStyleString, stock, stock.Count - s.PdtCount, stock.Price, date);
    const double owed = SaleOpen(s);
    if (!IsZeroMoney(owed))
        AddShouldIncomeAmount(date.year(), date.month(), s.ClientId, -1, owed, SaleReceivable);
    InsertPdtDecRecord(s, profit);
    NameVariant(s.PdtStyleString);
    transaction.Commit();
}

void PdtStockDao::AddClientPdtReturn(const ClientReturn& r) {
    const QDate& date = Checked(r.ReturnDate);
    Transaction transaction;
    const StockPosition stock = GetPdtCount(r.PdtCode, r.PdtStyleString);
    // The loss the return causes, counted like a sale's profit with the prices exchanged.
    const double profit =
        (stock.Price - RoundMoney(r.PdtPrice)) * r.PdtCount - RoundMoney(r.ExtraPay);
    SetStock(r.PdtCode, r.PdtStyleString, stock, stock.Count + r.PdtCount, stock.Price, date);
    const double owed = ClientReturnOpen(r);
    if (!IsZeroMoney(owed))
        AddShouldIncomeAmount(date.year(), date.month(), r.ClientId, -1, -owed,
                              ClientReturnPayable);
    InsertClientPdtReturn(r, profit);
    NameVariant(r.PdtStyleString);
    transaction.Commit();
}

void PdtStockDao::AddPdtLoss(const Loss& l) {
    const QDate& date = Checked(l.LossDate);
    Transaction transaction;
    const StockPosition stock = GetPdtCount(l.PdtCode, l.PdtStyleString);
    SetStock(l.PdtCode, l.PdtStyleString, stock, stock.Count - l.PdtCount, stock.Price, date);
    InsertPdtLoss(l);
    NameVariant(l.PdtStyleString);
    transaction.Commit();
}

void PdtStockDao::AddPdtChange(const Transfer& t) {
    const QDate& date = Checked(t.ChangeDate);
    Transaction transaction;
    const StockPosition stock = GetPdtCount(t.PdtCode, t.PdtStyleString);
    const double price = GetAveragePrice(stock.Count, stock.Price, t.PdtCount, t.PdtPrice, 0);
    SetStock(t.PdtCode, t.PdtStyleString, stock, stock.Count + t.PdtCount, price, date);
    InsertPdtChange(t);
    SetPdtStyleStringName(t.PdtStyleString, t.PdtStyleStringName);
    transaction.Commit();
}

void PdtStockDao::UpdatePdtCount(const Correction& c) {
    const QDate& date = Checked(c.Date);
    Transaction transaction;
    DeleteRecord(QStringLiteral("PdtCount"), QStringLiteral("Id"), c.Id);
    SetPdtCount(c.PdtCode, c.PdtStyleString, c.PdtCount, c.PdtPrice);
    AddMonthCost(0, date.year(), date.month());
    SetPdtStyleStringName(c.PdtStyleString, c.PdtStyleStringName);
    transaction.Commit();
}

void PdtStockDao::AddOtherIncome(const OtherIncomeItem& item) {
    const QDate& date = Checked(item.IncomeDate);
    const double amount = RoundMoney(item.IncomeAmount);
    Transaction transaction;
    InsertRecord(QStringLiteral("OtherIncome"),
                 {QStringLiteral("IncomeType"), QStringLiteral("IncomeAmount"),
                  QStringLiteral("IncomeDate"), QStringLiteral("ClientId"),
                  QStringLiteral("SupplierId"), QStringLiteral("EmployeeId"),
                  QStringLiteral("OperatorId"), QStringLiteral("Rem")},
                 {item.IncomeType, amount, DateText(date), item.ClientId, item.SupplierId,
                  item.EmployeeId, item.OperatorId, NotNull(item.Rem)});
    const int type = item.IncomeType;
    if (type == SupplierReturnReceivable || type == PurchasePayable)
        AddShouldIncomeAmount(date.year(), date.month(), -1, item.SupplierId, -amount,
                              SupplierReturnReceivable);
    else if (type == SaleReceivable || type == ClientReturnPayable)
        AddShouldIncomeAmount(date.year(), date.month(), item.ClientId, -1, -amount,
                              SaleReceivable);
    transaction.Commit();
}

SqlStatement PdtStockDao::GetPdtLossQrySql(const QDate& from, const QDate& to) {
    return InventoryListing(QStringLiteral("PdtLoss"), QStringLiteral("LossDate"), QString(),
                            QString(), from, to);
}

SqlStatement PdtStockDao::GetPdtImportQrySql(const QDate& from, const QDate& to) {
    return InventoryListing(QStringLiteral("PdtChange"), QStringLiteral("ChangeDate"), QString(),
                            QStringLiteral(" and a.PdtCount > 0"), from, to);
}

SqlStatement PdtStockDao::GetPdtExportQrySql(const QDate& from, const QDate& to) {
    // Transfers out are shown as positive quantities and values.
    return InventoryListing(QStringLiteral("PdtChange"), QStringLiteral("ChangeDate"),
                            QStringLiteral("-"), QStringLiteral(" and a.PdtCount < 0"), from, to);
}
