#pragma once

#include "dao/BaseDao.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What the shop sets per variant (product code and specification string):
// a retail price, the minimum count, the count to reorder and the barcode.
struct VariantSetting {
    QString PdtCode;
    QString PdtStyleString;
    std::optional<double> RetailPrice; // none: no retail price
    std::optional<double> MinCount;    // none: never warned about
    double ReorderCount = 0;
    std::optional<QString> Barcode; // none: no barcode

    bool IsEmpty() const { return !RetailPrice && !MinCount && ReorderCount == 0 && !Barcode; }
};

// A variant: product code and specification string ('' for a product
// without specifications).
struct VariantKey {
    QString PdtCode;
    QString PdtStyleString;

    friend bool operator==(const VariantKey&, const VariantKey&) = default;
};

// One row of the low-stock listing.
struct LowStockRow {
    QString PdtCode;
    QString PdtName;
    QString PdtStyleString;
    QString PdtStyleStringName;
    double Count = 0;
    double MinCount = 0;
    double ReorderCount = 0;
    double Sold = 0; // sold in the period asked for
    double Suggested = 0;
};

class VariantSettingDao : public BaseDao {
public:
    // The variant's setting; an empty one (code and string filled) when none is stored.
    VariantSetting Read(const QString& pdtCode, const QString& pdtStyleString);
    // Every stored setting of a product, by specification string.
    QList<VariantSetting> ReadProduct(const QString& pdtCode);
    // Stores the setting, or removes the row when nothing is set. Throws
    // DbError with the reason for a price, minimum or reorder count that is
    // negative, not finite or beyond the ledger's range, for a barcode that
    // cannot be printed (Barcode::Problem) and for one another variant
    // holds (naming it). The barcode is stored without surrounding spaces;
    // one of spaces only counts as none.
    void Write(const VariantSetting& setting);

    // The variant of an existing product whose barcode is `code` (or reads
    // as the same symbol: a UPC-A scanned as EAN-13); none when no variant
    // has it.
    std::optional<VariantKey> FindByBarcode(const QString& code);

    // Gives every known variant without a barcode an in-store EAN-13
    // (prefix 20 to 29, after the highest one in use, never one in use), in
    // one transaction; returns how many got one. Known variants: every
    // product without specifications, every variant with a stock row and
    // every variant with a stored setting.
    int AssignInStoreBarcodes();

    // Every variant whose stock (none counts as 0) is at or below its
    // minimum, by product code and string, with its sales from `from` to `to`.
    QList<LowStockRow> LowStock(const QDate& from, const QDate& to);
    // The statement behind LowStock (values: the two dates), for measuring it.
    static SqlStatement LowStockStatement(const QDate& from, const QDate& to);

    // The price of the latest sale of the variant to the client (by date,
    // then by record); none when there is no such sale or the client is a
    // walk-in one (id -1).
    std::optional<double> LastSalePrice(qint64 clientId, const QString& pdtCode,
                                        const QString& pdtStyleString);

    // What to order for a variant at or below its minimum: enough to bring
    // the stock up to minimum + reorder count, never below 0.
    static double SuggestedOrder(double count, double minCount, double reorderCount);
};
