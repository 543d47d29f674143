#include "dao/StatisticsDao.h"

#include "dao/Money.h"
#include "dao/PdtStyleDao.h"
#include "dao/SqlDialect.h"

#include <QDate>

// --- charts

namespace {

// [first day, first day of the next period) of a year, or of one month of it
// when month is 1-12, as ISO texts for "DecDate >= ? and DecDate < ?".
QVariantList PeriodValues(int year, int month) {
    const QDate from = month >= 1 && month <= 12 ? QDate(year, month, 1) : QDate(year, 1, 1);
    const QDate to = month >= 1 && month <= 12 ? from.addMonths(1) : from.addYears(1);
    return {SqlDialect::DateText(from), SqlDialect::DateText(to)};
}

const QString InPeriod = QStringLiteral(" DecDate >= ? and DecDate < ? ");

// Twelve rows, one per month, with the month's sum of `amount` or null.
SqlStatement ByMonth(const QString& amount, const QString& name, int year) {
    const QString month = SqlDialect::Month(QStringLiteral("DecDate"));
    return {QStringLiteral("select a.Id, b.%2 from MonthInc as a left join (select %3 as Mon, "
                           "sum(%1) as %2 from PdtDecRecord where")
                    .arg(amount, name, month) +
                InPeriod +
                QStringLiteral("group by %1) as b on a.Id = b.Mon order by a.Id;").arg(month),
            PeriodValues(year, 0)};
}

} // namespace

SqlStatement StatisticsDao::GetSellByPdtSql(int year, int month) {
    return {QStringLiteral("select b.Pdt_Name, a.SellAmount from (select PdtCode, "
                           "sum(PdtCount * PdtPrice) as SellAmount from PdtDecRecord where") +
                InPeriod +
                QStringLiteral("group by PdtCode) as a, ProductDefine as b "
                               "where a.PdtCode = b.PdtCode "
                               "order by a.SellAmount desc, b.PdtCode;"),
            PeriodValues(year, month)};
}

SqlStatement StatisticsDao::GetSellByMonthSql(int year) {
    return ByMonth(QStringLiteral("PdtCount * PdtPrice"), QStringLiteral("SellAmount"), year);
}

SqlStatement StatisticsDao::GetSellByClientFromSql(int year, int month) {
    return {QStringLiteral("select b.FullName, a.SellAmount from (select ClientFromType, "
                           "sum(PdtCount * PdtPrice) as SellAmount from PdtDecRecord where") +
                InPeriod +
                QStringLiteral("group by ClientFromType) as a, Codes as b "
                               "where a.ClientFromType = b.Id "
                               "order by a.SellAmount desc, b.Id;"),
            PeriodValues(year, month)};
}

SqlStatement StatisticsDao::GetProfitByMonthSql(int year) {
    return ByMonth(QStringLiteral("PdtProfit"), QStringLiteral("Profit"), year);
}

SqlStatement StatisticsDao::GetPdtCountDistSql(bool byCount, const PdtDefineInfo& record,
                                               const QStringList& chosenIds) {
    const QString value = byCount ? QStringLiteral("PdtCount") : QStringLiteral("PdtCost");
    const SqlStatement condition = PdtStyleDao::GetPdtCondition(record, chosenIds);
    const QString sums = QStringLiteral(", sum(a.PdtCount) as PdtCount, "
                                        "sum(a.PdtCount * a.PdtPrice) as PdtCost "
                                        "from PdtCount a where");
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
    // string, which no map row names: that slice carries the product's name.
    return SqlStatement(
               QStringLiteral("select coalesce(b.PdtStyleStringName, ?) as Pdt_Name, aa.%1 "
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

QList<StatisticsDao::ChartRow> StatisticsDao::OpenChart(const SqlStatement& statement, bool money) {
    QList<ChartRow> rows;
    QSqlQuery& query = OpenSql(statement);
    while (query.next()) {
        ChartRow row{query.value(0).toString(), std::nullopt};
        const QVariant value = query.value(1);
        if (!value.isNull())
            row.Value = money ? RoundMoney(value.toDouble()) : value.toDouble();
        rows.append(row);
    }
    return rows;
}

// --- financial statements
