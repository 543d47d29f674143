/*
 * Reads label data by left-joining product names, specification display names and per-variant
 * settings, so a missing specification name, price or barcode gives an empty string or no price
 * instead of dropping the row. RecentPurchases and PurchaseLines both treat DocKind 1 as a
 * purchase document; PurchaseLines checks that kind first and then merges the lines per variant.
 */
#include "dao/LabelDao.h"

#include "dao/DbError.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>

namespace {

// A NULL price, including one from a missing PdtVariantSetting row, becomes nullopt, which keeps
// "no price" apart from a price of 0.
std::optional<double> OptionalNumber(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

} // namespace

LabelVariant LabelDao::Variant(const QString& pdtCode, const QString& pdtStyleString) {
    LabelVariant variant{pdtCode, pdtStyleString, {}, {}, std::nullopt, {}};
    // The style string is bound twice, once for each join that uses it, in the order of the
    // question marks: style, style, code.
    QSqlQuery& query = OpenSql(SqlStatement(
        QStringLiteral("select p.Pdt_Name, coalesce(m.PdtStyleStringName, ''), v.RetailPrice, "
                       "coalesce(v.Barcode, '') "
                       "from ProductDefine p "
                       "left join PdtStyleStringMap m on m.PdtStyleString = ? "
                       "left join PdtVariantSetting v on v.PdtCode = p.PdtCode "
                       "and v.PdtStyleString = ? "
                       "where p.PdtCode = ?"),
        {pdtStyleString, pdtStyleString, pdtCode}));
    // Only the first row is read; with no product of that code the variant keeps its code and
    // style and has empty texts.
    if (query.next()) {
        variant.Name = query.value(0).toString();
        variant.StyleName = query.value(1).toString();
        variant.RetailPrice = OptionalNumber(query.value(2));
        variant.Barcode = query.value(3).toString();
    }
    return variant;
}

QList<PurchaseChoice> LabelDao::RecentPurchases(int limit) {
    QSqlQuery query(Connection);
    // DocState 0 and the ordering by date, then Id, newest first, decide which documents fill the
    // limit.
    OpenSql(query, SqlStatement(QStringLiteral("select d.Id, d.DocNo, d.DocDate, "
                                               "coalesce(s.SupplierName, '') from TradeDoc d "
                                               "left join SupplierInfo s on s.Id = d.SupplierId "
                                               "where d.DocKind = ? and d.DocState = 0 "
                                               "order by d.DocDate desc, d.Id desc limit ?"),
                                {int(1), limit}));
    QList<PurchaseChoice> choices;
    while (query.next())
        choices.append({query.value(0).toLongLong(), query.value(1).toString(),
                        SqlDialect::DateFromText(query.value(2).toString()),
                        query.value(3).toString()});
    return choices;
}

QList<PurchasedVariant> LabelDao::PurchaseLines(qint64 documentId) {
    const QVariant kind = Scalar(
        SqlStatement(QStringLiteral("select DocKind from TradeDoc where Id = ?"), {documentId}));
    // A missing document makes Scalar null and another kind gives a number other than 1; both
    // throw before any line is read.
    if (kind.isNull() || kind.toInt() != 1)
        throw DbError(QCoreApplication::translate("LabelDao", "采购单不存在"));
    QSqlQuery query(Connection);
    // Two lines of code A, style S with counts 3 and 2 become one entry with count 5, placed by
    // the earliest LineNumber of the two.
    OpenSql(query,
            SqlStatement(QStringLiteral(
                             "select l.PdtCode, l.PdtStyleString, coalesce(p.Pdt_Name, ''), "
                             "coalesce(m.PdtStyleStringName, ''), v.RetailPrice, "
                             "coalesce(v.Barcode, ''), sum(l.LineCount) "
                             "from TradeDocLine l "
                             "left join ProductDefine p on p.PdtCode = l.PdtCode "
                             "left join PdtStyleStringMap m on m.PdtStyleString = l.PdtStyleString "
                             "left join PdtVariantSetting v on v.PdtCode = l.PdtCode "
                             "and v.PdtStyleString = l.PdtStyleString "
                             "where l.DocId = ? "
                             "group by l.PdtCode, l.PdtStyleString, p.Pdt_Name, "
                             "m.PdtStyleStringName, v.RetailPrice, v.Barcode "
                             "order by min(l.LineNumber)"),
                         {documentId}));
    QList<PurchasedVariant> lines;
    while (query.next()) {
        PurchasedVariant line;
        line.Variant.PdtCode = query.value(0).toString();
        line.Variant.PdtStyleString = query.value(1).toString();
        line.Variant.Name = query.value(2).toString();
        line.Variant.StyleName = query.value(3).toString();
        line.Variant.RetailPrice = OptionalNumber(query.value(4));
        line.Variant.Barcode = query.value(5).toString();
        line.Count = query.value(6).toDouble();
        lines.append(line);
    }
    return lines;
}
