#pragma once

#include "core/import/KindImport.h"

#include <QHash>
#include <QSet>

#include <memory>

class PdtNode;
class ProductTree;

// Opening stock: each row books its count into the stock of one variant at
// its unit cost, as a transfer in dated the row's date, through the ledger's
// posting, so the average cost and the month values follow. A variant that
// already has stock is there already: updating it corrects its count and
// cost price to the row's (a stock correction). The product is named by its
// code, or by its name (with its category where names repeat); the variant
// by one value of each bound group.
class StockImport : public KindImport {
public:
    explicit StockImport(const ImportOptions& options);
    ~StockImport() override;

    void Load() override;
    ImportRow Check(const RowCells& row) override;
    void Write(const std::function<void(int line)>& done) override;

private:
    struct Planned {
        int Line = 0;
        QString PdtCode;
        QString StyleString;
        QString StyleName;
        double Count = 0;
        double Cost = 0;
        QDate Date;
        QString Rem;
        qint64 StockRowId = -1; // an existing stock row: corrected
    };

    QString FindProduct(const RowCells& row, const PdtNode*& product) const;
    QString Variant(const RowCells& row, const PdtNode& product, Planned& planned) const;

    ImportOptions options_;
    std::unique_ptr<ProductTree> tree_;
    QHash<QString, const PdtNode*> byCode_;
    // Product name → every product of that name.
    QHash<QString, QList<const PdtNode*>> byName_;
    // Group id → value name → value id.
    QHash<qint64, QHash<QString, qint64>> values_;
    QHash<QString, int> seen_;
    QList<Planned> plan_;
};
