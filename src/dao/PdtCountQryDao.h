#pragma once

#include "dao/BaseDao.h"
#include "dao/PdtDefineInfo.h"
#include "dao/SqlStatement.h"

#include <QStringList>

// The current stock of the products chosen in the tree: one row per stock
// row, then the total row.
class PdtCountQryDao : public BaseDao {
public:
    // The listing's fields: PdtCode, PdtName, StyleName (the variant's name),
    // Count, Price (average cost), Value (count × cost), Rem, IsSum, then the
    // stock row's Id and its PdtStyleString.

    // A field (PdtCode to Rem) to sort the stock rows by; the total row stays
    // last. Unsorted, or by another name: by code and specification string.
    struct Sort {
        QString Field;
        bool Descending = false;
    };

    // Every stock row of the record (a category: every product below it; a
    // product: the rows matching the chosen values, "-1" for any). Rows with
    // no or negative stock are listed; a variant that was never named is
    // listed with an empty name. The total row carries the sum of counts and
    // of values, PdtCode null; its average cost is empty (a sum of prices
    // means nothing).
    static SqlStatement GetPdtCountQrySql(const PdtDefineInfo& record, const QStringList& chosenIds,
                                          const Sort& sort);
    static SqlStatement GetPdtCountQrySql(const PdtDefineInfo& record,
                                          const QStringList& chosenIds) {
        return GetPdtCountQrySql(record, chosenIds, Sort());
    }

    // Another stock row than `id` holds the pair.
    bool IsPairInStock(const QString& pdtCode, const QString& pdtStyleString, qint64 id);
    // The stock row of the pair: its Id (-1 when there is none) and count.
    struct StockRow {
        qint64 Id = -1;
        double Count = 0;
    };
    StockRow FindStockRow(const QString& pdtCode, const QString& pdtStyleString);
};
