#include "dao/PdtCountQryDao.h"

#include "dao/PdtStyleDao.h"

namespace {

// Stored texts are never null; a null QString would bind as null.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The order of the listing: detail rows first (IsSum '0'), as a shop owner
// reads them: by category name, product name, code and specification name.
// A chosen field (one of the listing's own) goes before the names.
QString OrderBy(const PdtCountQryDao::Sort& sort) {
    // Only the listing's own fields are ever written into the statement.
    static const QStringList sortable = {QStringLiteral("PdtCode"),   QStringLiteral("PdtName"),
                                         QStringLiteral("StyleName"), QStringLiteral("Count"),
                                         QStringLiteral("Price"),     QStringLiteral("Value"),
                                         QStringLiteral("Rem")};
    static const QString names =
        QStringLiteral("Category, PdtName, PdtCode, StyleName, PdtStyleString");
    const qsizetype at = sortable.indexOf(sort.Field);
    if (at < 0)
        return QStringLiteral(" order by IsSum, ") + names;
    return QStringLiteral(" order by IsSum, %1%2, %3")
        .arg(sortable.at(at), sort.Descending ? QStringLiteral(" desc") : QString(), names);
}

// A product with its category: a product node whose parent is a stored
// category node. Its stock rows are read category by category.
const QString InCategory = QStringLiteral("s.SortFlg = 0 and t.PdtCode = s.ParentCode and "
                                          "t.SortFlg = 1");

} // namespace

SqlStatement PdtCountQryDao::GetPdtCountQrySql(const PdtDefineInfo& record,
                                               const QStringList& chosenIds, const Sort& sort) {
    const SqlStatement condition = PdtStyleDao::GetPdtCondition(record, chosenIds);
    const bool root = record.SortFlg && record.PdtCode == PdtDefineInfo::Root().PdtCode;
    const bool category = record.SortFlg && !root;
    // Products of a category, driven by category name then product: the
    // categories' name index gives the leading order, so only one
    // category's rows are sorted before its first rows are read. Cross joins
    // keep that order of tables; a single product is found by its code.
    SqlStatement rows(
        QStringLiteral(
            "select a.PdtCode as PdtCode, s.Pdt_Name as PdtName, "
            "coalesce(c.PdtStyleStringName, '') as StyleName, a.PdtCount as Count, "
            "a.PdtPrice as Price, a.PdtCount * a.PdtPrice as Value, s.Rem as Rem, '0' as IsSum, "
            "a.Id as Id, a.PdtStyleString as PdtStyleString, t.Pdt_Name as Category "
            "from %1 left join PdtStyleStringMap c on c.PdtStyleString = a.PdtStyleString "
            "where ")
            .arg(record.SortFlg ? QStringLiteral("ProductDefine t cross join ProductDefine s "
                                                 "cross join PdtCount a")
                                : QStringLiteral("PdtCount a join ProductDefine s on "
                                                 "s.PdtCode = a.PdtCode join ProductDefine t "
                                                 "on t.PdtCode = s.ParentCode")) +
        InCategory + QStringLiteral(" and a.PdtCode = s.PdtCode and"));
    if (category) {
        // The chosen category and those below it, as the product condition
        // follows them, tested once per category rather than per stock row.
        rows += SqlStatement(
            QStringLiteral(" t.PdtCode in (with recursive CatBelow(Code) as (select cast(? as "
                           "text) union select pd.PdtCode from ProductDefine pd join CatBelow "
                           "on pd.ParentCode = CatBelow.Code where pd.SortFlg = 1) "
                           "select Code from CatBelow)"),
            {Text(record.PdtCode)});
    } else {
        rows += condition;
    }
    // Every other stock row (a product directly below the top, or a code no
    // node carries any more) is listed too, as the total counts it; those have
    // no category and come first. Below a chosen category there are none.
    if (!category) {
        rows += SqlStatement(
            QStringLiteral(" union all select a.PdtCode, coalesce(b.Pdt_Name, ''), "
                           "coalesce(c.PdtStyleStringName, ''), a.PdtCount, a.PdtPrice, "
                           "a.PdtCount * a.PdtPrice, coalesce(b.Rem, ''), '0', a.Id, "
                           "a.PdtStyleString, '' from PdtCount a "
                           "left join ProductDefine b on b.PdtCode = a.PdtCode "
                           "left join PdtStyleStringMap c on c.PdtStyleString = a.PdtStyleString "
                           "where"));
        const QString withoutCategory =
            QStringLiteral("not exists (select 1 from ProductDefine s cross join ProductDefine t "
                           "where s.PdtCode = %1 and ") +
            InCategory + QStringLiteral(")");
        if (root) {
            // Everything: one seek per distinct code rather than a read of
            // every stock row.
            rows += SqlStatement(
                QStringLiteral(" a.PdtCode in (with recursive Codes(Code) as (select "
                               "min(PdtCode) from PdtCount union all select (select "
                               "min(PdtCode) from PdtCount where PdtCode > Code) from Codes "
                               "where Code is not null) select Code from Codes "
                               "where Code is not null and ") +
                withoutCategory.arg(QStringLiteral("Code")) + QStringLiteral(")"));
        } else {
            rows += condition + SqlStatement(QStringLiteral(" and ") +
                                             withoutCategory.arg(QStringLiteral("a.PdtCode")));
        }
    }
    return rows +
           SqlStatement(QStringLiteral(" union all select null, '', '', ") +
                        SumOrZero(QStringLiteral("a.PdtCount")) + QStringLiteral(", null, ") +
                        SumOrZero(QStringLiteral("a.PdtCount * a.PdtPrice")) +
                        QStringLiteral(", '', '1' as IsSum, -1, '', '' from PdtCount a where")) +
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
