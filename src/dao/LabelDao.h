#pragma once

#include "dao/BaseDao.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What a label of a variant shows, as stored.
struct LabelVariant {
    QString PdtCode;
    QString PdtStyleString;
    QString Name;      // the product's name
    QString StyleName; // the specification's display name; empty for none
    std::optional<double> RetailPrice;
    QString Barcode; // empty: the variant has none
};

// A posted purchase document to print labels for.
struct PurchaseChoice {
    qint64 Id = -1;
    QString Number;
    QDate Date;
    QString SupplierName;
};

// A variant of a purchase document and how many came in.
struct PurchasedVariant {
    LabelVariant Variant;
    double Count = 0;
};

// Reads what labels print: a variant's name, specification, retail price and
// barcode; the purchase documents and the variants they brought in.
class LabelDao : public BaseDao {
public:
    // The variant's label; an empty name when the product does not exist.
    LabelVariant Variant(const QString& pdtCode, const QString& pdtStyleString);
    // Posted purchase documents (not voided, not reversals), newest first, at most `limit`.
    QList<PurchaseChoice> RecentPurchases(int limit);
    // The variants of a purchase document in line order, one entry per
    // variant (the counts of lines of the same variant added up). Throws
    // DbError when `documentId` is not a purchase document.
    QList<PurchasedVariant> PurchaseLines(qint64 documentId);
};
