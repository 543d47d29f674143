#include "dao/PdtCountQryDao.h"

#include "dao/PdtStyleDao.h"

namespace {

// Stored texts are never null; a null QString would bind as null.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The order of a sorted listing: detail rows first (IsSum '0') in the chosen
// column's order, ties by code and specification; then the total row.
// Unsorted, by code and specification, the order of the stock index.
QString OrderBy(PdtCountQryDao::Sort sort) {
    if (sort.Column < PdtCountQryDao::Code || sort.Column > PdtCountQryDao::Rem)
        sort = {PdtCountQryDao::Code, false};
    // Result columns by position, counted from 1.
    const auto position = [](int column) { return QString::number(column + 1); };
    return QStringLiteral(" order by ") + position(PdtCountQryDao::IsSum) + QStringLiteral(", ") +
           position(sort.Column) +
           (sort.Descending ? QStringLiteral(" desc, ") : QStringLiteral(", ")) +
           position(PdtCountQryDao::Code) + QStringLiteral(", ") +
           position(PdtCountQryDao::StyleString);
}

} // namespace

SqlStatement PdtCountQryDao::GetPdtCountQrySql(const PdtDefineInfo& record,
                                               const QStringList& chosenIds, const Sort& sort) {
    const SqlStatement condition = PdtStyleDao::GetPdtCondition(record, chosenIds);
    // Outer joins: a stock row is listed whether or not its variant was ever
    // named, as the total counts it.
    return SqlStatement(QStringLiteral(
               "select a.PdtCode, coalesce(b.Pdt_Name, ''), coalesce(c.PdtStyleStringName, ''), "
               "a.PdtCount, a.PdtPrice, a.PdtCount * a.PdtPrice, coalesce(b.Rem, ''), "
               "'0' as IsSum, a.Id, a.PdtStyleString from PdtCount a "
               "left join ProductDefine b on b.PdtCode = a.PdtCode "
               "left join PdtStyleStringMap c on c.PdtStyleString = a.PdtStyleString where")) +
           condition +
           SqlStatement(QStringLiteral(" union all select '合计', '', '', ") +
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
