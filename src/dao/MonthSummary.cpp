/*
 * Builds the SQL that keeps three month summary tables in step with the record tables, from two
 * declarative lists. SummaryTables gives each summary's key columns and summed columns. Parts
 * says, for each record table, which summary it feeds, with which key expressions and which value
 * expressions. Add turns a record table's parts into upserts run for one record Id. Rebuild
 * empties each summary and refills it from a UNION ALL over every record. Compare sets that same
 * union against the stored rows and reports the cells that differ. Because all three read the same
 * lists, a value added to a part is upserted, rebuilt and checked alike.
 */
#include "dao/MonthSummary.h"

#include "dao/BaseDao.h"
#include "dao/PdtStockDao.h"
#include "dao/SchemaUpgrade.h"
#include "dao/SqlDialect.h"

#include <QHash>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace MonthSummary {

namespace {

// One summary table: its name, the keys that follow SumYear and SumMonth, and the columns its
// parts sum into. SumYear, SumMonth and Keys together form the ON CONFLICT target of the upserts,
// so the table needs a unique constraint over exactly those columns.
struct SummaryTable {
    QString Table;
    QStringList Keys;   // besides SumYear and SumMonth
    QStringList Values; // the summed columns
};

// Built once, on first use. Rebuild and Compare walk the tables in this order, and Tables() lists
// them in it. MonthSum has no keys, so each of its rows is keyed by year and month alone.
const QList<SummaryTable>& SummaryTables() {
    static const QList<SummaryTable> tables = {
        {QStringLiteral("PdtMonthSum"),
         {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString")},
         {QStringLiteral("SellCount"),    QStringLiteral("SellAmount"),
          QStringLiteral("SellExtra"),    QStringLiteral("SellCost"),
          QStringLiteral("SellProfit"),   QStringLiteral("ReturnCount"),
          QStringLiteral("ReturnAmount"), QStringLiteral("ReturnExtra"),
          QStringLiteral("ReturnCost"),   QStringLiteral("ReturnProfit"),
          QStringLiteral("BackCount"),    QStringLiteral("BackAmount"),
          QStringLiteral("BackExtra"),    QStringLiteral("BackCost"),
          QStringLiteral("BackProfit"),   QStringLiteral("BuyCount"),
          QStringLiteral("BuyAmount"),    QStringLiteral("BuyExtra"),
          QStringLiteral("LossCount"),    QStringLiteral("LossValue"),
          QStringLiteral("InCount"),      QStringLiteral("InValue"),
          QStringLiteral("OutCount"),     QStringLiteral("OutValue"),
          QStringLiteral("CostAdjust")}},
        {QStringLiteral("PartyMonthSum"),
         {QStringLiteral("ClientId"), QStringLiteral("SupplierId")},
         {QStringLiteral("SellAmount"), QStringLiteral("SellProfit"),
          QStringLiteral("ReturnAmount"), QStringLiteral("BuyAmount"), QStringLiteral("BackAmount"),
          QStringLiteral("MoneyIn"), QStringLiteral("MoneyOut"), QStringLiteral("OpenMove")}},
        {QStringLiteral("MonthSum"),
         {},
         {QStringLiteral("SellIncome"), QStringLiteral("SellCost"), QStringLiteral("ReturnIncome"),
          QStringLiteral("ReturnCost"), QStringLiteral("BackIncome"), QStringLiteral("BackCost"),
          QStringLiteral("OtherIn"), QStringLiteral("OtherOut"), QStringLiteral("LossValue"),
          QStringLiteral("CostAdjust"), QStringLiteral("CountDiff"), QStringLiteral("SellAmount"),
          QStringLiteral("TransferValue"), QStringLiteral("MoneyIn"), QStringLiteral("MoneyOut"),
          QStringLiteral("ProfitRows"), QStringLiteral("Postings")}},
    };
    return tables;
}

// A linear search by name. A Part whose Summary names no table here throws logic_error as soon as
// its upsert text is built.
const SummaryTable& SummaryOf(const QString& table) {
    for (const SummaryTable& summary : SummaryTables())
        if (summary.Table == table)
            return summary;
    throw std::logic_error("no such summary table");
}

using Sums = QList<std::pair<QString, QString>>; // column, expression over the record

// What one record table adds to one summary table, per record row.
struct Part {
    // The record table this part reads: one row by Id in an upsert, every row in a rebuild or a
    // check.
    QString Record;
    // The record's date column; SqlDialect derives the SumYear and SumMonth key values from it.
    QString Date;
    // The name of the SummaryTable this part feeds; it must match one in SummaryTables exactly.
    QString Summary;
    // One SQL expression for each of the summary's Keys, in the same order. For example, a sale
    // keys PartyMonthSum by (ClientId, -1), with -1 filling the supplier key.
    QStringList KeyExpressions;
    // The summed columns this part touches, each with its expression. An unlisted column gets 0 in
    // RecordsText. An upsert leaves it out, so it keeps the table's default on insert and its
    // stored value on update.
    Sums Values;
};

// Turns an integer kind into the SQL literal used in the IncomeType conditions below.
QString Type(int type) {
    return QString::number(type);
}

// The string locals are recomputed on every call, but only the first call's values go into the
// static list.
const QList<Part>& Parts() {
    using D = PdtStockDao;
    // Settlements move a client's or a supplier's balance; other kinds none.
    const QString clientKinds = QStringLiteral("IncomeType in (%1, %2)")
                                    .arg(Type(D::SaleReceivable), Type(D::ClientReturnPayable));
    // The kinds that settle with a supplier. Together with clientKinds, they decide which party
    // key an OtherIncome row is filed under and whether that row moves OpenMove.
    const QString supplierKinds =
        QStringLiteral("IncomeType in (%1, %2)")
            .arg(Type(D::SupplierReturnReceivable), Type(D::PurchasePayable));
    // The profit table leaves out income of the receivable kinds and
    // payments of the payable ones.
    const QString otherIn =
        QStringLiteral("IncomeAmount > 0 and IncomeType <> %1 and IncomeType <> %2")
            .arg(Type(D::SaleReceivable), Type(D::SupplierReturnReceivable));
    // otherIn and otherOut also drive MonthSum's ProfitRows for OtherIncome. A row counts as a
    // profit row only when it lands in OtherIn or OtherOut.
    const QString otherOut =
        QStringLiteral("IncomeAmount < 0 and IncomeType <> %1 and IncomeType <> %2")
            .arg(Type(D::ClientReturnPayable), Type(D::PurchasePayable));
    // Makes a row that fails the condition add 0 rather than drop out. For example, a PdtChange
    // row with PdtCount -3 adds 3 to OutCount and 0 to InCount.
    auto when = [](const QString& condition, const QString& value) {
        return QStringLiteral("case when %1 then %2 else 0 end").arg(condition, value);
    };
    // These names must equal SummaryTables' names, or SummaryOf throws when the text is built.
    const QString product = QStringLiteral("PdtMonthSum");
    const QString party = QStringLiteral("PartyMonthSum");
    const QString month = QStringLiteral("MonthSum");
    const QStringList pair = {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString")};
    // Client records fill ClientId and fix SupplierId at -1; supplier is the mirror. Each party
    // row therefore carries one real id.
    const QStringList client = {QStringLiteral("ClientId"), QStringLiteral("-1")};
    const QStringList supplier = {QStringLiteral("-1"), QStringLiteral("SupplierId")};

    // One record table may feed several summaries, and Add runs one upsert per entry. A sale, for
    // instance, updates three tables. ProfitRows and Postings add 1 per record row, so they count
    // rows rather than amounts.
    static const QList<Part> parts = {
        // Sales
        {"PdtDecRecord",
         "DecDate",
         product,
         pair,
         {{"SellCount", "PdtCount"},
          {"SellAmount", "PdtCount * PdtPrice"},
          {"SellExtra", "ExtraPay"},
          {"SellCost", "PdtCount * PdtPrice - ExtraPay - PdtProfit"},
          {"SellProfit", "PdtProfit"}}},
        {"PdtDecRecord",
         "DecDate",
         party,
         client,
         {{"SellAmount", "PdtCount * PdtPrice"},
          {"SellProfit", "PdtProfit"},
          {"MoneyIn", "ActuallyIncome"},
          {"OpenMove", "ShouldIncome"}}},
        {"PdtDecRecord",
         "DecDate",
         month,
         {},
         {{"SellIncome", "PdtCount * PdtPrice - ExtraPay"},
          {"SellCost", "-(PdtCount * PdtPrice - ExtraPay - PdtProfit)"},
          {"SellAmount", "PdtCount * PdtPrice"},
          {"MoneyIn", "ActuallyIncome"},
          {"ProfitRows", "1"},
          {"Postings", "1"}}},
        // Client returns
        {"ClientPdtReturn",
         "ReturnDate",
         product,
         pair,
         {{"ReturnCount", "PdtCount"},
          {"ReturnAmount", "PdtCount * PdtPrice"},
          {"ReturnExtra", "ExtraPay"},
          {"ReturnCost", "PdtCount * PdtPrice + ExtraPay + PdtProfit"},
          {"ReturnProfit", "PdtProfit"}}},
        {"ClientPdtReturn",
         "ReturnDate",
         party,
         client,
         {{"ReturnAmount", "PdtCount * PdtPrice"},
          {"MoneyOut", "ActuallyPay"},
          {"OpenMove", "-ShouldPay"}}},
        {"ClientPdtReturn",
         "ReturnDate",
         month,
         {},
         {{"ReturnIncome", "-PdtCount * PdtPrice - ExtraPay"},
          {"ReturnCost", "PdtCount * PdtPrice + ExtraPay + PdtProfit"},
          {"MoneyOut", "ActuallyPay"},
          {"ProfitRows", "1"},
          {"Postings", "1"}}},
        // Purchases
        {"PdtIncRecord",
         "IncDate",
         product,
         pair,
         {{"BuyCount", "IncCount"},
          {"BuyAmount", "IncCount * IncPrice"},
          {"BuyExtra", "ExtraPay"}}},
        {"PdtIncRecord",
         "IncDate",
         party,
         supplier,
         {{"BuyAmount", "IncCount * IncPrice"},
          {"MoneyOut", "ActuallyPay"},
          {"OpenMove", "-ShouldPay"}}},
        {"PdtIncRecord", "IncDate", month, {}, {{"MoneyOut", "ActuallyPay"}, {"Postings", "1"}}},
        // Returns to suppliers
        {"SupplierPdtReturn",
         "ReturnDate",
         product,
         pair,
         {{"BackCount", "ReturnCount"},
          {"BackAmount", "ReturnCount * ReturnPrice"},
          {"BackExtra", "ExtraPay"},
          {"BackCost", "ReturnCount * ReturnPrice - ExtraPay - Profit"},
          {"BackProfit", "Profit"}}},
        {"SupplierPdtReturn",
         "ReturnDate",
         party,
         supplier,
         {{"BackAmount", "ReturnCount * ReturnPrice"},
          {"MoneyIn", "ActuallyIncome"},
          {"OpenMove", "ShouldIncome"}}},
        {"SupplierPdtReturn",
         "ReturnDate",
         month,
         {},
         {{"BackIncome", "ReturnCount * ReturnPrice - ExtraPay"},
          {"BackCost", "-ReturnCount * ReturnPrice + ExtraPay + Profit"},
          {"MoneyIn", "ActuallyIncome"},
          {"ProfitRows", "1"},
          {"Postings", "1"}}},
        // Losses
        {"PdtLoss",
         "LossDate",
         product,
         pair,
         {{"LossCount", "PdtCount"}, {"LossValue", "PdtCount * PdtPrice"}}},
        {"PdtLoss",
         "LossDate",
         month,
         {},
         {{"LossValue", "-PdtCount * PdtPrice"}, {"ProfitRows", "1"}, {"Postings", "1"}}},
        // Transfers: in with a positive count, out with a negative one
        {"PdtChange",
         "ChangeDate",
         product,
         pair,
         {{"InCount", when("PdtCount > 0", "PdtCount")},
          {"InValue", when("PdtCount > 0", "PdtCount * PdtPrice")},
          {"OutCount", when("PdtCount < 0", "-PdtCount")},
          {"OutValue", when("PdtCount < 0", "-PdtCount * PdtPrice")}}},
        {"PdtChange",
         "ChangeDate",
         month,
         {},
         {{"TransferValue", "PdtCount * PdtPrice"}, {"Postings", "1"}}},
        // Other income and expenses; settlements under the party they settle
        {"OtherIncome",
         "IncomeDate",
         party,
         {QStringLiteral("case when %1 then -1 else ClientId end").arg(supplierKinds),
          QStringLiteral("case when %1 then -1 else SupplierId end").arg(clientKinds)},
         {{"MoneyIn", when("IncomeAmount > 0", "IncomeAmount")},
          {"MoneyOut", when("IncomeAmount < 0", "-IncomeAmount")},
          {"OpenMove", when(clientKinds + " or " + supplierKinds, "-IncomeAmount")}}},
        {"OtherIncome",
         "IncomeDate",
         month,
         {},
         {{"OtherIn", when(otherIn, "IncomeAmount")},
          {"OtherOut", when(otherOut, "IncomeAmount")},
          {"MoneyIn", when("IncomeAmount > 0", "IncomeAmount")},
          {"MoneyOut", when("IncomeAmount < 0", "-IncomeAmount")},
          {"ProfitRows", when("(" + otherIn + ") or (" + otherOut + ")", "1")},
          {"Postings", "1"}}},
        // Value given up at a count of 0, and stock corrections
        {"PdtCostAdjust", "AdjustDate", product, pair, {{"CostAdjust", "AdjustAmount"}}},
        {"PdtCostAdjust",
         "AdjustDate",
         month,
         {},
         {{"CostAdjust", "AdjustAmount"}, {"ProfitRows", "1"}, {"Postings", "1"}}},
        {"PdtCountCorrect",
         "CorrectDate",
         month,
         {},
         {{"CountDiff", "DiffAmount"}, {"ProfitRows", "1"}, {"Postings", "1"}}},
    };
    return parts;
}

// "SumYear, SumMonth, <keys>" of a summary table.
QStringList KeyColumns(const SummaryTable& summary) {
    // The order matters. It is both the insert's key column list and the ON CONFLICT target, and
    // it pairs by position with KeyExpressions.
    return QStringList{QStringLiteral("SumYear"), QStringLiteral("SumMonth")} + summary.Keys;
}

// The part's key expressions, year and month first.
QStringList KeyExpressions(const Part& part) {
    // Must yield as many expressions as KeyColumns gives columns, or the positional pairing
    // shifts. PdtMonthSum, for example, has four on each side.
    return QStringList{SqlDialect::Year(part.Date), SqlDialect::Month(part.Date)} +
           part.KeyExpressions;
}

// The upsert that adds one record (value: its Id) to one summary.
QString UpsertText(const Part& part) {
    // Throws logic_error if part.Summary is not a known table.
    const SummaryTable& summary = SummaryOf(part.Summary);
    QStringList columns = KeyColumns(summary);
    QStringList expressions = KeyExpressions(part);
    QStringList sets;
    // Each value column is inserted and, on a key clash, added to the stored value. For SellCount,
    // the set reads "SellCount = PdtMonthSum.SellCount + excluded.SellCount", where excluded is
    // the row the insert tried to add.
    for (const auto& [column, expression] : part.Values) {
        columns << column;
        expressions << expression;
        sets << QStringLiteral("%2 = %1.%2 + excluded.%2").arg(summary.Table, column);
    }
    // INSERT ... SELECT with "WHERE Id = ?" reads only the one record, so an Id with no row
    // inserts and updates nothing.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE Id = ? "
                          "ON CONFLICT (%5) DO UPDATE SET %6")
        .arg(summary.Table, columns.join(QStringLiteral(", ")),
             expressions.join(QStringLiteral(", ")), part.Record,
             KeyColumns(summary).join(QStringLiteral(", ")), sets.join(QStringLiteral(", ")));
}

// Every record's share of one summary table, one row per record, with the
// summary's key and value columns (0 where a record adds nothing).
QString RecordsText(const SummaryTable& summary) {
    QStringList selects;
    for (const Part& part : Parts()) {
        if (part.Summary != summary.Table)
            continue;
        QStringList items;
        const QStringList keys = KeyColumns(summary);
        const QStringList keyExpressions = KeyExpressions(part);
        for (int i = 0; i < keys.size(); ++i)
            items << QStringLiteral("%1 AS %2").arg(keyExpressions.at(i), keys.at(i));
        // Every select lists all of the summary's value columns in Values order, so UNION ALL
        // lines them up. A column the part does not feed becomes 0.
        for (const QString& column : summary.Values) {
            QString expression = QStringLiteral("0");
            // If one column were listed twice in a part, the later expression would be the one
            // used here.
            for (const auto& [name, value] : part.Values)
                if (name == column)
                    expression = value;
            items << QStringLiteral("%1 AS %2").arg(expression, column);
        }
        // One SELECT per part, over the whole record table and unfiltered. Its rows are one record
        // each, not yet grouped.
        selects << QStringLiteral("SELECT %1 FROM %2")
                       .arg(items.join(QStringLiteral(", ")), part.Record);
    }
    // Each table in SummaryTables has at least one part, so the union is never empty for them.
    return selects.join(QStringLiteral(" UNION ALL "));
}

} // namespace

// The names in SummaryTables order, collected once.
const QStringList& Tables() {
    static const QStringList tables = [] {
        QStringList names;
        for (const SummaryTable& summary : SummaryTables())
            names << summary.Table;
        return names;
    }();
    return tables;
}

// True when any part reads from `table`, found by a linear scan of Parts.
bool Summarizes(const QString& table) {
    for (const Part& part : Parts())
        if (part.Record == table)
            return true;
    return false;
}

void Add(BaseDao& dao, const QString& table, qint64 id) {
    // The upsert texts for each record table, built on that table's first Add. A table with no
    // parts caches an empty list, so later calls run nothing.
    static QHash<QString, QStringList> upserts;
    auto it = upserts.constFind(table);
    if (it == upserts.constEnd()) {
        QStringList texts;
        for (const Part& part : Parts())
            if (part.Record == table)
                texts << UpsertText(part);
        // insert returns an iterator to the new entry, so the loop below runs the texts just
        // built.
        it = upserts.insert(table, texts);
    }
    // Each upsert binds the same id as its only parameter.
    for (const QString& upsert : *it)
        dao.ExecSql(upsert, {id});
}

void Rebuild(QSqlDatabase& db) {
    for (const SummaryTable& summary : SummaryTables()) {
        // Each summary is emptied first, so rows for months or keys that no longer have records
        // disappear.
        SchemaUpgrade::Exec(db, QStringLiteral("DELETE FROM %1").arg(summary.Table));
        const QString keys = KeyColumns(summary).join(QStringLiteral(", "));
        QStringList sums;
        for (const QString& column : summary.Values)
            sums << QStringLiteral("sum(%1)").arg(column);
        // Groups the per-record union by the key columns and sums each value column. For example,
        // two sales of one product in one month, with counts 2 and 3, become one PdtMonthSum row
        // with SellCount 5.
        SchemaUpgrade::Exec(db,
                            QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %2, %4 FROM (%5) "
                                           "AS Records GROUP BY %2")
                                .arg(summary.Table, keys, summary.Values.join(QStringLiteral(", ")),
                                     sums.join(QStringLiteral(", ")), RecordsText(summary)));
    }
}

QList<Mismatch> Compare(BaseDao& dao) {
    QList<Mismatch> mismatches;
    for (const SummaryTable& summary : SummaryTables()) {
        const QStringList keyColumns = KeyColumns(summary);
        const QString keys = keyColumns.join(QStringLiteral(", "));
        QStringList fromRecords, fromSummary, sums, differs;
        for (int i = 0; i < summary.Values.size(); ++i) {
            const QString& column = summary.Values.at(i);
            // Column i becomes the pair r<i> and k<i>: the record side fills r and zeroes k, and
            // the summary side does the reverse. One GROUP BY then sums both sides for each key.
            fromRecords << QStringLiteral("%1 AS r%2, 0 AS k%2").arg(column).arg(i);
            fromSummary << QStringLiteral("0, %1").arg(column);
            sums << QStringLiteral("sum(r%1), sum(k%1)").arg(i);
            // HAVING keeps a key only if some column differs by 0.005 or more. A key present on
            // one side only is compared against 0 on the other.
            differs << QStringLiteral("abs(sum(r%1) - sum(k%1)) >= 0.005").arg(i);
        }
        const QString sql =
            QStringLiteral("SELECT %1, %2 FROM (SELECT %1, %3 FROM (%4) AS Records "
                           "UNION ALL SELECT %1, %5 FROM %6) AS Sides GROUP BY %1 HAVING %7 "
                           "ORDER BY %1")
                .arg(keys, sums.join(QStringLiteral(", ")), fromRecords.join(QStringLiteral(", ")),
                     RecordsText(summary), fromSummary.join(QStringLiteral(", ")), summary.Table,
                     differs.join(QStringLiteral(" OR ")));
        // The result columns are the keys, then r0, k0, r1, k1, and so on.
        QSqlQuery& query = dao.OpenSql(SqlStatement(sql));
        // The index of r0. PdtMonthSum has four key columns, so its column i is read at 4 + 2i
        // (records) and 5 + 2i (kept).
        const int first = int(keyColumns.size());
        while (query.next()) {
            Mismatch row;
            row.Table = summary.Table;
            row.Year = query.value(0).toInt();
            row.Month = query.value(1).toInt();
            // Only the two keyed tables fill key fields; MonthSum rows keep the struct's default
            // keys.
            if (summary.Table == QLatin1String("PdtMonthSum")) {
                row.PdtCode = query.value(2).toString();
                row.PdtStyleString = query.value(3).toString();
            } else if (summary.Table == QLatin1String("PartyMonthSum")) {
                row.ClientId = query.value(2).toLongLong();
                row.SupplierId = query.value(3).toLongLong();
            }
            for (int i = 0; i < summary.Values.size(); ++i) {
                const double records = query.value(first + 2 * i).toDouble();
                const double kept = query.value(first + 2 * i + 1).toDouble();
                // The row passed HAVING because at least one column differs. This recheck yields
                // one Mismatch for each differing cell, not for the whole row.
                if (std::abs(records - kept) < 0.005)
                    continue;
                Mismatch cell = row;
                cell.Column = summary.Values.at(i);
                cell.Records = records;
                cell.Kept = kept;
                mismatches << cell;
            }
        }
        // Releases the result set before the next table's query is opened.
        query.finish();
    }
    return mismatches;
}

} // namespace MonthSummary
