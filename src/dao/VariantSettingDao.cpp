#include "dao/VariantSettingDao.h"

#include "dao/LedgerRules.h"
#include "dao/Money.h"
#include "dao/SqlDialect.h"
#include "dao/Transaction.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

const QString Table = QStringLiteral("PdtVariantSetting");

std::optional<double> Optional(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

QVariant Stored(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

VariantSetting ReadRow(const QSqlQuery& query) {
    VariantSetting setting;
    setting.PdtCode = query.value(0).toString();
    setting.PdtStyleString = query.value(1).toString();
    setting.RetailPrice = Optional(query.value(2));
    setting.MinCount = Optional(query.value(3));
    setting.ReorderCount = query.value(4).toDouble();
    return setting;
}

const char* const Columns =
    "select PdtCode, PdtStyleString, RetailPrice, MinCount, ReorderCount from PdtVariantSetting ";

} // namespace

VariantSetting VariantSettingDao::Read(const QString& pdtCode, const QString& pdtStyleString) {
    QSqlQuery& query = OpenSql(SqlStatement(
        QString::fromLatin1(Columns) + QStringLiteral("where PdtCode = ? and PdtStyleString = ?"),
        {pdtCode, pdtStyleString}));
    if (query.next())
        return ReadRow(query);
    VariantSetting none;
    none.PdtCode = pdtCode;
    none.PdtStyleString = pdtStyleString;
    return none;
}

QList<VariantSetting> VariantSettingDao::ReadProduct(const QString& pdtCode) {
    QSqlQuery& query = OpenSql(SqlStatement(
        QString::fromLatin1(Columns) + QStringLiteral("where PdtCode = ? order by PdtStyleString"),
        {pdtCode}));
    QList<VariantSetting> settings;
    while (query.next())
        settings << ReadRow(query);
    return settings;
}

void VariantSettingDao::Write(const VariantSetting& setting) {
    if (setting.RetailPrice)
        LedgerRules::RequirePrice(*setting.RetailPrice,
                                  QCoreApplication::translate("VariantSettingDao", "零售价"));
    if (setting.MinCount)
        LedgerRules::RequireStockCount(
            *setting.MinCount, QCoreApplication::translate("VariantSettingDao", "最低库存"));
    LedgerRules::RequireStockCount(setting.ReorderCount,
                                   QCoreApplication::translate("VariantSettingDao", "补货数量"));
    Transaction transaction;
    ExecSql(
        QStringLiteral("delete from PdtVariantSetting where PdtCode = ? and PdtStyleString = ?"),
        {setting.PdtCode, setting.PdtStyleString});
    if (setting.IsEmpty()) {
        transaction.Commit();
        return;
    }
    const std::optional<double> price =
        setting.RetailPrice ? std::optional<double>(RoundMoney(*setting.RetailPrice))
                            : std::nullopt;
    InsertRecord(Table, {{QStringLiteral("PdtCode"), setting.PdtCode},
                         {QStringLiteral("PdtStyleString"), setting.PdtStyleString},
                         {QStringLiteral("RetailPrice"), Stored(price)},
                         {QStringLiteral("MinCount"), Stored(setting.MinCount)},
                         {QStringLiteral("ReorderCount"), setting.ReorderCount}});
    transaction.Commit();
}

SqlStatement VariantSettingDao::LowStockStatement(const QDate& from, const QDate& to) {
    // The variants at or below their minimum are found first, in one pass
    // over the settings with a look-up of their stock row. Only those few get
    // their names and their sales of the period, summed per variant from the
    // product's records in the period (the product and date index), so the
    // statement never reads a month of the whole shop's sales.
    const SqlStatement low(QStringLiteral(
        "with Low as materialized (select v.PdtCode, v.PdtStyleString, "
        "coalesce(c.PdtCount, 0) as Count, v.MinCount, v.ReorderCount "
        "from PdtVariantSetting v left join PdtCount c on c.PdtCode = v.PdtCode "
        "and c.PdtStyleString = v.PdtStyleString "
        "where v.MinCount is not null and coalesce(c.PdtCount, 0) <= v.MinCount), "));
    const SqlStatement sold(
        QStringLiteral("Sold as materialized (select l.PdtCode, l.PdtStyleString, "
                       "sum(r.PdtCount) as Sold from Low l join PdtDecRecord r "
                       "on r.PdtCode = l.PdtCode and %1 and r.PdtStyleString = l.PdtStyleString "
                       "group by l.PdtCode, l.PdtStyleString) ")
            .arg(SqlDialect::DateRange(QStringLiteral("r.DecDate"))),
        SqlDialect::DateRangeValues(from, to));
    const SqlStatement listed(QStringLiteral(
        "select l.PdtCode, d.Pdt_Name, l.PdtStyleString, coalesce(m.PdtStyleStringName, ''), "
        "l.Count, l.MinCount, l.ReorderCount, coalesce(s.Sold, 0) "
        "from Low l join ProductDefine d on d.PdtCode = l.PdtCode "
        "left join PdtStyleStringMap m on m.PdtStyleString = l.PdtStyleString "
        "left join Sold s on s.PdtCode = l.PdtCode and s.PdtStyleString = l.PdtStyleString "
        "order by l.PdtCode, l.PdtStyleString"));
    return low + sold + listed;
}

QList<LowStockRow> VariantSettingDao::LowStock(const QDate& from, const QDate& to) {
    QSqlQuery& query = OpenSql(LowStockStatement(from, to));
    QList<LowStockRow> rows;
    while (query.next()) {
        LowStockRow row;
        row.PdtCode = query.value(0).toString();
        row.PdtName = query.value(1).toString();
        row.PdtStyleString = query.value(2).toString();
        row.PdtStyleStringName = query.value(3).toString();
        row.Count = query.value(4).toDouble();
        row.MinCount = query.value(5).toDouble();
        row.ReorderCount = query.value(6).toDouble();
        row.Sold = query.value(7).toDouble();
        row.Suggested = SuggestedOrder(row.Count, row.MinCount, row.ReorderCount);
        rows << row;
    }
    return rows;
}

std::optional<double> VariantSettingDao::LastSalePrice(qint64 clientId, const QString& pdtCode,
                                                       const QString& pdtStyleString) {
    if (clientId < 0)
        return std::nullopt;
    const QVariant price =
        Scalar(SqlStatement(QStringLiteral("select PdtPrice from PdtDecRecord where ClientId = ? "
                                           "and PdtCode = ? and PdtStyleString = ? "
                                           "order by DecDate desc, Id desc limit 1"),
                            {clientId, pdtCode, pdtStyleString}));
    return Optional(price);
}

double VariantSettingDao::SuggestedOrder(double count, double minCount, double reorderCount) {
    return std::max(0.0, minCount + reorderCount - count);
}
