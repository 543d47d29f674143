// The stock as it stands and the stock movements of a date range.
#include "core/listing/ListingCatalog.h"

#include "dao/PdtCountQryDao.h"
#include "dao/PdtStockDao.h"

namespace {

using Build = SqlStatement (*)(const QDate&, const QDate&);

// Losses and transfers differ only in their texts and statement.
Listing MoveListing(const char* name, const QString& caption, const QString& topic,
                    const QString& what, Build build) {
    Listing listing;
    listing.Name = QString::fromLatin1(name);
    listing.Caption = caption;
    listing.Conditions = {{ConditionKind::DateRange, {}, {}, {}, {}}};
    listing.Statement = [build](const ListingChoice& c) { return build(c.Start, c.End); };
    const Permission cost = Permission::ShowCost;
    listing.Columns = {TextColumn("PdtCode", ListingText::tr("商品编码"), 80),
                       TextColumn("PdtName", ListingText::tr("商品名称"), 80),
                       TextColumn("StyleName", ListingText::tr("规格"), 300),
                       TextColumn("Count", ListingText::tr("%1数量").arg(what), 60),
                       DecimalColumn("Price", ListingText::tr("%1成本").arg(what), 60, cost),
                       DecimalColumn("Value", ListingText::tr("%1总成本").arg(what), 80, cost),
                       TextColumn("Operator", ListingText::tr("操作员"), 60),
                       TextColumn("Rem", ListingText::tr("备注"), 150)};
    listing.ExportName = caption;
    listing.HelpTopic = topic;
    listing.Size = {1000, 600};
    return listing;
}

Listing Stock() {
    Listing listing;
    listing.Name = QStringLiteral("stock");
    listing.Caption = ListingText::tr("现库存查询");
    listing.Conditions = {{ConditionKind::Product, {}, {}, {}, {}}};
    listing.Statement = [](const ListingChoice& c) {
        return PdtCountQryDao::GetPdtCountQrySql(c.Product, c.StyleIds,
                                                 {c.Sort.Field, c.Sort.Descending});
    };
    const Permission cost = Permission::ShowCost;
    listing.Columns = {TextColumn("PdtCode", ListingText::tr("商品编码"), 100),
                       TextColumn("PdtName", ListingText::tr("商品名称"), 100),
                       TextColumn("StyleName", ListingText::tr("商品规格"), 300),
                       DecimalColumn("Count", ListingText::tr("库存量"), 60),
                       DecimalColumn("Price", ListingText::tr("平均成本"), 70, cost),
                       DecimalColumn("Value", ListingText::tr("总成本"), 80, cost),
                       TextColumn("Rem", ListingText::tr("备注"), 200)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("现库存查询");
    listing.Sortable = true;
    return listing;
}

} // namespace

QList<Listing> StockListings() {
    return {
        Stock(),
        MoveListing("losses", ListingText::tr("库存损耗查询"), QStringLiteral("库存损耗查询"),
                    ListingText::tr("损耗"), &PdtStockDao::GetPdtLossQrySql),
        MoveListing("transfers-in", ListingText::tr("库存导入查询"), QStringLiteral("库存导入查询"),
                    ListingText::tr("导入"), &PdtStockDao::GetPdtImportQrySql),
        MoveListing("transfers-out", ListingText::tr("库存转出查询"),
                    QStringLiteral("库存转出查询"), ListingText::tr("转出"),
                    &PdtStockDao::GetPdtExportQrySql),
    };
}
