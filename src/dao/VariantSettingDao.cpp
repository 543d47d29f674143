/*
 * Reads and writes the per-variant settings rows of PdtVariantSetting, keyed by product code and
 * specification string. It also answers barcode look-ups, assigns in-store barcodes, builds the
 * low-stock listing and finds a client's last sale price. Rows are read through one shared column
 * list and ReadRow, so the select order and the read indices must stay in step. Write and
 * AssignInStoreBarcodes run their statements in a Transaction and commit only after every check
 * and change; a DbError thrown before that point skips the commit. Barcodes are matched through
 * Barcode::SameSymbol lists, which are bound as an in-list.
 */
#include "dao/VariantSettingDao.h"

#include "dao/Barcode.h"
#include "dao/DbError.h"
#include "dao/InList.h"
#include "dao/LedgerRules.h"
#include "dao/Money.h"
#include "dao/SqlDialect.h"
#include "dao/Transaction.h"

#include <algorithm>
#include <set>

#include <QCoreApplication>

namespace {

// The table name handed to InsertRecord; the SQL texts spell the table name out themselves.
const QString Table = QStringLiteral("PdtVariantSetting");

std::optional<double> Optional(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

// The inverse of Optional: none becomes a null QVariant typed as Double, so the bound parameter is
// a typed SQL null.
QVariant Stored(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

// Reads one row in the order of Columns (code, string, price, minimum, reorder count, barcode); a
// null ReorderCount reads as 0 and a null barcode stays none.
VariantSetting ReadRow(const QSqlQuery& query) {
    VariantSetting setting;
    setting.PdtCode = query.value(0).toString();
    setting.PdtStyleString = query.value(1).toString();
    setting.RetailPrice = Optional(query.value(2));
    setting.MinCount = Optional(query.value(3));
    setting.ReorderCount = query.value(4).toDouble();
    if (!query.value(5).isNull())
        setting.Barcode = query.value(5).toString();
    return setting;
}

// Ends with a space so a where clause can be appended directly.
const char* const Columns = "select PdtCode, PdtStyleString, RetailPrice, MinCount, ReorderCount, "
                            "Barcode from PdtVariantSetting ";

// The barcode as stored: trimmed, none when nothing is left; throws DbError
// for one that cannot be printed.
std::optional<QString> StoredBarcode(const std::optional<QString>& barcode) {
    if (!barcode)
        return std::nullopt;
    const QString code = Barcode::Normalized(*barcode);
    if (code.isEmpty())
        return std::nullopt;
    if (const QString problem = Barcode::Problem(code); !problem.isEmpty())
        throw DbError(problem);
    return code;
}

} // namespace

// The key is used as unique by the upsert in AssignInStoreBarcodes, so only the first row is
// taken. With no row, only the two key fields are set, and IsEmpty reports the result as empty.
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

// An unknown product gives an empty list rather than an error.
QList<VariantSetting> VariantSettingDao::ReadProduct(const QString& pdtCode) {
    QSqlQuery& query = OpenSql(SqlStatement(
        QString::fromLatin1(Columns) + QStringLiteral("where PdtCode = ? order by PdtStyleString"),
        {pdtCode}));
    QList<VariantSetting> settings;
    while (query.next())
        settings << ReadRow(query);
    return settings;
}

// Works on a copy so the barcode can be replaced by its stored form. Barcode, price, minimum and
// reorder count are checked before the transaction starts, so a bad value throws without touching
// the table.
void VariantSettingDao::Write(const VariantSetting& given) {
    VariantSetting setting = given;
    setting.Barcode = StoredBarcode(given.Barcode);
    if (setting.RetailPrice)
        LedgerRules::RequirePrice(*setting.RetailPrice,
                                  QCoreApplication::translate("VariantSettingDao", "零售价"));
    if (setting.MinCount)
        LedgerRules::RequireStockCount(
            *setting.MinCount, QCoreApplication::translate("VariantSettingDao", "最低库存"));
    LedgerRules::RequireStockCount(setting.ReorderCount,
                                   QCoreApplication::translate("VariantSettingDao", "补货数量"));
    // From here every statement belongs to one transaction; any throw below skips Commit.
    Transaction transaction;
    if (setting.Barcode) {
        // The unique index would refuse it too, but without naming the holder.
        const QStringList same = Barcode::SameSymbol(*setting.Barcode);
        // The same-symbol forms are bound as the in-list values of both statements below.
        QVariantList values(same.begin(), same.end());
        // A product removed from the catalogue leaves its setting behind:
        // its barcode is free again.
        ExecSql(QStringLiteral("update PdtVariantSetting set Barcode = null where Barcode in %1 "
                               "and not exists (select 1 from ProductDefine d where "
                               "d.PdtCode = PdtVariantSetting.PdtCode and d.SortFlg = 0)")
                    .arg(InList::Marks(same.size())),
                values);
        // The two key values come after the in-list values because the placeholders appear in that
        // order: the in-list marks first, then the two in not (...). Excluding the variant's own
        // row lets it re-save the barcode it already holds.
        values << setting.PdtCode << setting.PdtStyleString;
        // Ordered by key so that, when several rows hold the code, the same holder is named each
        // time.
        QSqlQuery& held = OpenSql(SqlStatement(
            QStringLiteral("select v.PdtCode, coalesce(d.Pdt_Name, ''), "
                           "coalesce(m.PdtStyleStringName, ''), v.Barcode "
                           "from PdtVariantSetting v "
                           "left join ProductDefine d on d.PdtCode = v.PdtCode "
                           "left join PdtStyleStringMap m on m.PdtStyleString = v.PdtStyleString "
                           "where v.Barcode in %1 and not (v.PdtCode = ? and v.PdtStyleString = ?) "
                           "order by v.PdtCode, v.PdtStyleString")
                .arg(InList::Marks(same.size())),
            values));
        // Empty parts are dropped before joining. Example: code A01, name Shirt and a blank style
        // name give the holder text A01 Shirt.
        if (held.next()) {
            QStringList named;
            for (int i = 0; i < 3; ++i)
                if (const QString part = held.value(i).toString().trimmed(); !part.isEmpty())
                    named << part;
            const QString holder = named.join(u' ');
            throw DbError(QCoreApplication::translate("VariantSettingDao",
                                                      "条码“%1”已用于商品“%2”，"
                                                      "一个条码只能属于一个商品规格。")
                              .arg(held.value(3).toString(), holder));
        }
    }
    // Delete then insert replaces the row whatever it held, including a barcode the variant no
    // longer keeps.
    ExecSql(
        QStringLiteral("delete from PdtVariantSetting where PdtCode = ? and PdtStyleString = ?"),
        {setting.PdtCode, setting.PdtStyleString});
    // A setting with nothing set leaves no row, so a later Read gives back an empty setting.
    if (setting.IsEmpty()) {
        transaction.Commit();
        return;
    }
    // Only the price is rounded to money; the counts are stored as given once the range checks
    // above have passed.
    const std::optional<double> price =
        setting.RetailPrice ? std::optional<double>(RoundMoney(*setting.RetailPrice))
                            : std::nullopt;
    InsertRecord(Table, {{QStringLiteral("PdtCode"), setting.PdtCode},
                         {QStringLiteral("PdtStyleString"), setting.PdtStyleString},
                         {QStringLiteral("RetailPrice"), Stored(price)},
                         {QStringLiteral("MinCount"), Stored(setting.MinCount)},
                         {QStringLiteral("ReorderCount"), setting.ReorderCount},
                         // An invalid QVariant binds SQL null; a null QString binds ''.
                         {QStringLiteral("Barcode"),
                          setting.Barcode ? QVariant(*setting.Barcode) : QVariant()}});
    transaction.Commit();
}

// Normalizes the code in the same way as Write, so a scan with surrounding spaces matches the
// stored form; blank input gives none without a query.
std::optional<VariantKey> VariantSettingDao::FindByBarcode(const QString& code) {
    const QString normalized = Barcode::Normalized(code);
    if (normalized.isEmpty())
        return std::nullopt;
    const QStringList same = Barcode::SameSymbol(normalized);
    // The inner join on SortFlg = 0 skips settings left behind by removed products; when several
    // variants match, the first by code and string wins.
    QSqlQuery& query = OpenSql(SqlStatement(
        QStringLiteral("select v.PdtCode, v.PdtStyleString from PdtVariantSetting v "
                       "join ProductDefine d on d.PdtCode = v.PdtCode and d.SortFlg = 0 "
                       "where v.Barcode in %1 order by v.PdtCode, v.PdtStyleString")
            .arg(InList::Marks(same.size())),
        QVariantList(same.begin(), same.end())));
    if (!query.next())
        return std::nullopt;
    return VariantKey{query.value(0).toString(), query.value(1).toString()};
}

// The read of used codes, the read of variants and all the inserts share one transaction, so the
// used set matches the rows being written.
int VariantSettingDao::AssignInStoreBarcodes() {
    Transaction transaction;
    // Every EAN-13 in use that an in-store one could meet.
    std::set<QString> used;
    QString highest;
    {
        // The like '2%' filter only narrows the scan; Barcode::IsInStore decides which codes
        // count. highest is compared as text.
        QSqlQuery& query = OpenSql(SqlStatement(QStringLiteral(
            "select Barcode from PdtVariantSetting where Barcode like '2%' order by Barcode")));
        while (query.next()) {
            const QString code = query.value(0).toString();
            if (!Barcode::IsInStore(code))
                continue;
            used.insert(code);
            highest = std::max(highest, code);
        }
    }
    QList<VariantKey> variants;
    {
        // Known variants are the union of three sources, each limited to products with SortFlg =
        // 0. The union also drops duplicates, so a variant with both a stock row and a setting
        // appears once. Variants already holding a barcode are left out.
        QSqlQuery& query = OpenSql(SqlStatement(QStringLiteral(
            "select PdtCode, PdtStyleString from ("
            "select d.PdtCode, '' as PdtStyleString from ProductDefine d where d.SortFlg = 0 "
            "and not exists (select 1 from PdtStyle s where s.PdtCode = d.PdtCode) "
            "union select c.PdtCode, c.PdtStyleString from PdtCount c "
            "join ProductDefine d on d.PdtCode = c.PdtCode and d.SortFlg = 0 "
            "union select v.PdtCode, v.PdtStyleString from PdtVariantSetting v "
            "join ProductDefine d on d.PdtCode = v.PdtCode and d.SortFlg = 0) as Known "
            "where not exists (select 1 from PdtVariantSetting b where b.PdtCode = Known.PdtCode "
            "and b.PdtStyleString = Known.PdtStyleString and b.Barcode is not null) "
            "order by PdtCode, PdtStyleString")));
        while (query.next())
            variants << VariantKey{query.value(0).toString(), query.value(1).toString()};
    }
    // The 12 digits before the check digit, counted on from the highest in
    // use; past the last one the free ones below it are taken.
    constexpr qint64 first = 200000000000;
    constexpr qint64 last = 299999999999;
    // Counting starts after the highest in-store code, using its first 12 digits plus one.
    // Example: for 200000000041 followed by its check digit, the next body is 200000000042; with
    // none in use, counting starts at 200000000000.
    qint64 next = highest.isEmpty() ? first : highest.left(12).toLongLong() + 1;
    bool wrapped = false;
    for (const VariantKey& variant : variants) {
        QString code;
        // Bodies whose full code is already used are skipped. Past the last body, counting
        // restarts once at the first; a second overrun throws, because by then every body has been
        // tried.
        do {
            if (next > last) {
                if (wrapped)
                    throw DbError(QCoreApplication::translate("VariantSettingDao",
                                                              "店内条码已用完，无法再生成。"));
                wrapped = true;
                next = first;
            }
            code = Barcode::Ean13(QString::number(next++));
        } while (used.count(code) != 0);
        // Recording the new code keeps later variants in this call from getting it too.
        used.insert(code);
        // A variant with no settings row gets one with reorder count 0 and only the barcode set;
        // an existing row keeps its other columns and takes the barcode.
        ExecSql(QStringLiteral("insert into PdtVariantSetting (PdtCode, PdtStyleString, "
                               "ReorderCount, Barcode) values (?, ?, 0, ?) "
                               "on conflict (PdtCode, PdtStyleString) "
                               "do update set Barcode = excluded.Barcode"),
                {variant.PdtCode, variant.PdtStyleString, code});
    }
    transaction.Commit();
    // Every listed variant receives a code, so the count is the number of variants found.
    return int(variants.size());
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
    // The three parts join into one with-statement: low ends with a comma so sold continues its
    // list. Only sold carries bound values, the two of the date range.
    return low + sold + listed;
}

// Columns are read in the order of the final select of LowStockStatement; Suggested is derived
// here rather than in SQL.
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
    // Any negative id gives none without a query, not only -1.
    if (clientId < 0)
        return std::nullopt;
    // Latest by date, with Id breaking ties within one date; a null result reads as none.
    const QVariant price =
        Scalar(SqlStatement(QStringLiteral("select PdtPrice from PdtDecRecord where ClientId = ? "
                                           "and PdtCode = ? and PdtStyleString = ? "
                                           "order by DecDate desc, Id desc limit 1"),
                            {clientId, pdtCode, pdtStyleString}));
    return Optional(price);
}

// Example: count 3, minimum 5 and reorder 10 give 5 + 10 - 3 = 12; count 20 gives -5, which is
// clamped to 0.
double VariantSettingDao::SuggestedOrder(double count, double minCount, double reorderCount) {
    return std::max(0.0, minCount + reorderCount - count);
}
