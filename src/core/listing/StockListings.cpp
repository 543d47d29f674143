// The stock as it stands and the stock movements of a date range.
#include "core/listing/ListingCatalog.h"

#include "dao/PdtCountQryDao.h"
#include "dao/PdtStockDao.h"

namespace {

using Build = SqlStatement (*)(const QDate&, const QDate&);

// The titles of a movement's count, unit cost and total cost.
struct MoveTitles {
    // These are source texts as QT_TRANSLATE_NOOP leaves them, and MoveListing uses them as column
    // captions.
    const char* Count;
    const char* Price;
    const char* Value;
};

// Losses and transfers differ only in their texts and statement.
Listing MoveListing(const char* name, const QString& caption, const QString& topic,
                    const MoveTitles& titles, Build build) {
    Listing listing;
    // The ASCII name is widened with fromLatin1, while the caption and topic already arrive as
    // QString.
    listing.Name = QString::fromLatin1(name);
    listing.Caption = caption;
    // Only a date range is asked for, and no product is passed to the statement, unlike Stock.
    listing.Conditions = {{ConditionKind::DateRange, {}, {}, {}, {}}};
    // The function pointer is captured by value, so the statement stays callable after MoveListing
    // returns. The ends of the range come from ListingChoice::Start and End.
    listing.Statement = [build](const ListingChoice& c) { return build(c.Start, c.End); };
    // Only the unit cost and total cost columns are tied to ShowCost. The count, the texts and the
    // operator carry no permission.
    const Permission cost = Permission::ShowCost;
    listing.Columns = {TextColumn("PdtCode", QT_TRANSLATE_NOOP("Listings", "商品编码"), 80),
                       TextColumn("PdtName", QT_TRANSLATE_NOOP("Listings", "商品名称"), 80),
                       TextColumn("StyleName", QT_TRANSLATE_NOOP("Listings", "规格"), 300),
                       TextColumn("Count", titles.Count, 60),
                       DecimalColumn("Price", titles.Price, 60, cost),
                       DecimalColumn("Value", titles.Value, 80, cost),
                       TextColumn("Operator", QT_TRANSLATE_NOOP("Listings", "操作员"), 60),
                       TextColumn("Rem", QT_TRANSLATE_NOOP("Listings", "备注"), 150)};
    listing.ExportName = caption;
    listing.HelpTopic = topic;
    // The column widths add up to 870, which leaves 130 of the 1000 width.
    listing.Size = {1000, 600};
    return listing;
}

// Lists the stock on hand for a chosen product and its style ids. It is the only listing here that
// sets Sortable, and it sets no Size.
Listing Stock() {
    Listing listing;
    listing.Name = QStringLiteral("stock");
    listing.Caption = QT_TRANSLATE_NOOP("Listings", "现库存查询");
    listing.Conditions = {{ConditionKind::Product, {}, {}, {}, {}}};
    listing.Statement = [](const ListingChoice& c) {
        // The chosen sort field and direction are handed to the statement along with the product
        // and the style ids.
        return PdtCountQryDao::GetPdtCountQrySql(c.Product, c.StyleIds,
                                                 {c.Sort.Field, c.Sort.Descending});
    };
    const Permission cost = Permission::ShowCost;
    listing.Columns = {TextColumn("PdtCode", QT_TRANSLATE_NOOP("Listings", "商品编码"), 100),
                       TextColumn("PdtName", QT_TRANSLATE_NOOP("Listings", "商品名称"), 100),
                       TextColumn("StyleName", QT_TRANSLATE_NOOP("Listings", "商品规格"), 300),
                       DecimalColumn("Count", QT_TRANSLATE_NOOP("Listings", "库存量"), 60),
                       DecimalColumn("Price", QT_TRANSLATE_NOOP("Listings", "平均成本"), 70, cost),
                       DecimalColumn("Value", QT_TRANSLATE_NOOP("Listings", "总成本"), 80, cost),
                       TextColumn("Rem", QT_TRANSLATE_NOOP("Listings", "备注"), 200)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("现库存查询");
    // Sortable is set only here, and this statement is the only one in the file that reads c.Sort.
    listing.Sortable = true;
    return listing;
}

} // namespace

// Stock comes first, then losses, transfers-in and transfers-out. The three moves share
// MoveListing and differ only in name, caption, help topic, the three column titles and the
// PdtStockDao statement.
QList<Listing> StockListings() {
    return {
        Stock(),
        MoveListing(
            "losses", QT_TRANSLATE_NOOP("Listings", "库存损耗查询"), QStringLiteral("库存损耗查询"),
            {QT_TRANSLATE_NOOP("Listings", "损耗数量"), QT_TRANSLATE_NOOP("Listings", "损耗成本"),
             QT_TRANSLATE_NOOP("Listings", "损耗总成本")},
            &PdtStockDao::GetPdtLossQrySql),
        MoveListing("transfers-in", QT_TRANSLATE_NOOP("Listings", "库存导入查询"),
                    QStringLiteral("库存导入查询"),
                    {QT_TRANSLATE_NOOP("Listings", "导入数量"),
                     QT_TRANSLATE_NOOP("Listings", "导入成本"),
                     QT_TRANSLATE_NOOP("Listings", "导入总成本")},
                    &PdtStockDao::GetPdtImportQrySql),
        MoveListing("transfers-out", QT_TRANSLATE_NOOP("Listings", "库存转出查询"),
                    QStringLiteral("库存转出查询"),
                    {QT_TRANSLATE_NOOP("Listings", "转出数量"),
                     QT_TRANSLATE_NOOP("Listings", "转出成本"),
                     QT_TRANSLATE_NOOP("Listings", "转出总成本")},
                    &PdtStockDao::GetPdtExportQrySql),
    };
}
