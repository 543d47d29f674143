// The trade records: sales, purchases and the returns of each, of a product
// choice and a date range, with the total row.
#include "core/listing/ListingCatalog.h"

#include "dao/FinanceDao.h"

namespace {

using Build = SqlStatement (*)(const PdtDefineInfo&, const QStringList&, const QDate&,
                               const QDate&);

Listing TradeListing(const char* name, const QString& caption, const QString& topic, Build build,
                     QList<ListingColumn> columns) {
    Listing listing;
    listing.Name = QString::fromLatin1(name);
    listing.Caption = caption;
    listing.Conditions = {{ConditionKind::Product, {}, {}, {}, {}},
                          {ConditionKind::ProductDates, {}, {}, {}, {}}};
    listing.Statement = [build](const ListingChoice& c) {
        return build(c.Product, c.StyleIds, c.Start, c.End);
    };
    listing.Columns = std::move(columns);
    listing.ExportName = caption;
    listing.HelpTopic = topic;
    return listing;
}

// Date, code, name and specification, the head of every trade record.
QList<ListingColumn> Head(int styleWidth) {
    return {TextColumn("RecordDate", ListingText::tr("日期"), 80),
            TextColumn("PdtCode", ListingText::tr("商品编码"), 70),
            TextColumn("PdtName", ListingText::tr("商品名称"), 100),
            TextColumn("StyleName", ListingText::tr("商品规格"), styleWidth)};
}

} // namespace

QList<Listing> TradeListings() {
    const Permission profit = Permission::ShowProfit;
    const Permission cost = Permission::ShowCost;
    return {
        TradeListing(
            "sales", ListingText::tr("销售明细查询"), QStringLiteral("销售明细查询"),
            &FinanceDao::GetPdtDecRecordQrySql,
            Head(100) +
                QList<ListingColumn>{TextColumn("Count", ListingText::tr("销售数量"), 55),
                                     DecimalColumn("Price", ListingText::tr("销售价格"), 55),
                                     DecimalColumn("Amount", ListingText::tr("销售总价"), 55),
                                     DecimalColumn("ExtraPay", ListingText::tr("额外成本"), 50),
                                     DecimalColumn("Profit", ListingText::tr("利润"), 55, profit),
                                     DecimalColumn("Paid", ListingText::tr("实际收款"), 55),
                                     DecimalColumn("Open", ListingText::tr("应收款"), 50),
                                     TextColumn("Party", ListingText::tr("客户名称"), 55),
                                     TextColumn("ClientFrom", ListingText::tr("客户来源"), 55),
                                     TextColumn("Operator", ListingText::tr("操作员"), 70),
                                     TextColumn("Rem", ListingText::tr("备注"), 100)}),
        TradeListing(
            "client-returns", ListingText::tr("客户退货查询"), QStringLiteral("顾客退货明细查询"),
            &FinanceDao::GetClientReturnQrySql,
            Head(120) +
                QList<ListingColumn>{TextColumn("Count", ListingText::tr("退货数量"), 55),
                                     DecimalColumn("Price", ListingText::tr("退货价格"), 55),
                                     DecimalColumn("Amount", ListingText::tr("退货总价"), 55),
                                     DecimalColumn("ExtraPay", ListingText::tr("额外成本"), 55),
                                     DecimalColumn("Profit", ListingText::tr("盈亏"), 50, profit),
                                     DecimalColumn("Paid", ListingText::tr("实际支付"), 55),
                                     DecimalColumn("Open", ListingText::tr("应付款"), 50),
                                     TextColumn("Party", ListingText::tr("客户名称"), 55),
                                     TextColumn("ClientFrom", ListingText::tr("客户来源"), 55),
                                     TextColumn("Operator", ListingText::tr("操作员"), 70),
                                     TextColumn("Rem", ListingText::tr("备注"), 100)}),
        TradeListing(
            "purchases", ListingText::tr("采购明细查询"), QStringLiteral("采购明细查询"),
            &FinanceDao::GetPdtIncRecordQrySql,
            Head(120) +
                QList<ListingColumn>{TextColumn("Count", ListingText::tr("购进数量"), 55),
                                     DecimalColumn("Price", ListingText::tr("购进价格"), 55, cost),
                                     DecimalColumn("ExtraPay", ListingText::tr("额外成本"), 55),
                                     DecimalColumn("Cost", ListingText::tr("总成本"), 55, cost),
                                     DecimalColumn("Paid", ListingText::tr("实际支付"), 55, cost),
                                     DecimalColumn("Open", ListingText::tr("应付款"), 55, cost),
                                     TextColumn("Party", ListingText::tr("供应商"), 50),
                                     TextColumn("Operator", ListingText::tr("操作员"), 70),
                                     TextColumn("Rem", ListingText::tr("备注"), 100)}),
        TradeListing(
            "supplier-returns", ListingText::tr("供应商退货查询"),
            QStringLiteral("采购退货明细查询"), &FinanceDao::GetSupplierReturnQrySql,
            Head(120) +
                QList<ListingColumn>{TextColumn("Count", ListingText::tr("退货数量"), 55),
                                     DecimalColumn("Price", ListingText::tr("退货价格"), 55),
                                     DecimalColumn("ExtraPay", ListingText::tr("额外成本"), 55),
                                     DecimalColumn("Profit", ListingText::tr("盈亏"), 50, profit),
                                     DecimalColumn("Paid", ListingText::tr("实际收款"), 55),
                                     DecimalColumn("Open", ListingText::tr("应收款"), 50),
                                     TextColumn("Party", ListingText::tr("供应商"), 60),
                                     TextColumn("Operator", ListingText::tr("操作员"), 70),
                                     TextColumn("Rem", ListingText::tr("备注"), 100)}),
    };
}
