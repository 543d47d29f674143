#include "dao/PdtCountQryDao.h"

#include "dao/PdtStyleDao.h"

namespace {

// Stored texts are never null; a null QString would bind as null.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The order of a sorted listing: detail rows first (IsSum '0') in the chosen
// field's order, ties by code and specification; then the total row.
// Unsorted, by code and specification, the order of the stock index.
QString OrderBy(const PdtCountQryDao::Sort& sort) {
    // Only the listing's own fields are ever written into the statement.
    static const QStringList sortable = {QStringLiteral("PdtCode"),   QStringLiteral("PdtName"),
                                         QStringLiteral("StyleName"), QStringLiteral("Count"),
                                         QStringLiteral("Price"),     QStringLiteral("Value"),
                                         QStringLiteral("Rem")};
    const qsizetype at = sortable.indexOf(sort.Field);
    const QString field = at < 0 ? sortable.first() : sortable.at(at);
    const bool descending = at >= 0 && sort.Descending;
    return QStringLiteral(" order by IsSum, %1%2, PdtCode, PdtStyleString")
        .arg(field, descending ? QStringLiteral(" desc") : QString());
}

} // namespace

SqlStatement PdtCountQryDao::GetPdtCountQrySql(const PdtDefineInfo& record,
                                               const QStringList& chosenIds, const Sort& sort) {
    const SqlStatement condition = PdtStyleDao::GetPdtCondition(record, chosenIds);
    // Outer joins: a stock row is listed whether or not its variant was ever
    // named, as the total counts it.
    return SqlStatement(QStringLiteral(
               "select a.PdtCode as PdtCode, coalesce(b.Pdt_Name, '') as PdtName, "
               "coalesce(c.PdtStyleStringName, '') as StyleName, a.PdtCount as Count, "
               "a.PdtPrice as Price, a.PdtCount * a.PdtPrice as Value, coalesce(b.Rem, '') as "
               "Rem, '0' as IsSum, a.Id as Id, a.PdtStyleString as PdtStyleString "
               "from PdtCount a "
               "left join ProductDefine b on b.PdtCode = a.PdtCode "
               "left join PdtStyleStringMap c on c.PdtStyleString = a.PdtStyleString where")) +
           condition +
           SqlStatement(QStringLiteral(" union all select null, '', '', ") +
                        SumOrZero(QStringLiteral("a.PdtCount")) + QStringLiteral(", null, ") +
                        SumOrZero(QStringLiteral("a.PdtCount * a.PdtPrice")) +
                        QStringLiteral(", '', '1' as IsSum, -1, '' from PdtCount a where")) +
           condition + SqlStatement(OrderBy(sort));
}

PdtCountQryDao::StockRow PdtCountQryDao::FindStockRow(const QString& pdtCode,
                                                      const QString& pdtStyleString) {
    QSqlQuery& query =
        OpenSql({QStringLiteral("select Id, PdtCount from PdtCount "
                                "where PdtCode = ? and PdtStyleString = ?;"),
                 {pdtCode, pdtStyleString.isNull() ? QStringLiteral("") : pdtStyleString}});
    StockRow row;
    if (query.next()) {
        row.Id = query.value(0).toLongLong();
        row.Count = query.value(1).toDouble();
    }
    query.finish();
    return row;
}

bool PdtCountQryDao::IsPairInStock(const QString& pdtCode, const QString& pdtStyleString,
                                   qint64 id) {
    static const QString sql = QStringLiteral(
        "select count(*) from PdtCount where PdtCode = ? and PdtStyleString = ? and Id <> ?");
    return Scalar(SqlStatement(sql, {Text(pdtCode), Text(pdtStyleString), id}), 0).toInt() > 0;
}
