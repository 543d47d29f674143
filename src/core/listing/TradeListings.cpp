// The trade records: sales, purchases and the returns of each, of a product
// choice and a date range, with the total row.
#include "core/listing/ListingCatalog.h"

#include "dao/FinanceDao.h"

namespace {

using Build = SqlStatement (*)(const PdtDefineInfo&, const QStringList&, const QDate&,
                               const QDate&);

// Every trade listing asks for a product with its style ids and a date range, and its statement
// takes exactly those four values. The caller supplies the columns that come before the two
// document columns.
Listing TradeListing(const char* name, const QString& caption, const QString& topic, Build build,
                     QList<ListingColumn> columns) {
    Listing listing;
    listing.Name = QString::fromLatin1(name);
    listing.Caption = caption;
    listing.Conditions = {{ConditionKind::Product, {}, {}, {}, {}},
                          {ConditionKind::ProductDates, {}, {}, {}, {}}};
    // The statement function is captured by value, so the listing outlives this call. Its
    // arguments go in the order Build declares: product, style ids, start, end.
    listing.Statement = [build](const ListingChoice& c) {
        return build(c.Product, c.StyleIds, c.Start, c.End);
    };
    // The given columns are moved in and the two document columns are appended after them, so
    // DocNo and DocState are always the last two.
    listing.Columns = std::move(columns);
    // The document a record was posted in: its number and state, and a
    // double-click opens it.
    listing.Columns << TextColumn("DocNo", QT_TRANSLATE_NOOP("Listings", "单号"), 110)
                    << UnitColumn("DocState", QT_TRANSLATE_NOOP("Listings", "单据状态"), 60,
                                  ColumnFormat::DocState);
    // A row opens TDocumentViewFrm with the row's DocId, a field that none of the columns shows.
    listing.RowForm = QStringLiteral("TDocumentViewFrm");
    listing.RowKey = QStringLiteral("DocId");
    // The export name and the help topic are passed separately, and the topic text need not equal
    // the caption, as with client returns.
    listing.ExportName = caption;
    listing.HelpTopic = topic;
    return listing;
}

// Date, code, name and specification, the head of every trade record.
QList<ListingColumn> Head(int styleWidth) {
    // Only the specification width varies: 100 for sales and 120 for the other three. The fixed
    // part of the head is 250 wide.
    return {TextColumn("RecordDate", QT_TRANSLATE_NOOP("Listings", "日期"), 80),
            TextColumn("PdtCode", QT_TRANSLATE_NOOP("Listings", "商品编码"), 70),
            TextColumn("PdtName", QT_TRANSLATE_NOOP("Listings", "商品名称"), 100),
            TextColumn("StyleName", QT_TRANSLATE_NOOP("Listings", "商品规格"), styleWidth)};
}

} // namespace

QList<Listing> TradeListings() {
    // The Profit columns of sales and of both returns are tied to ShowProfit. In purchases, the
    // price, total cost, paid and open amounts are tied to ShowCost, while in the other listings
    // paid and open carry no permission.
    const Permission profit = Permission::ShowProfit;
    const Permission cost = Permission::ShowCost;
    // The listings come in this order: sales, client returns, purchases, supplier returns. Sales
    // and client returns share one field list and differ only in titles and a few widths.
    // Purchases drop Amount, Profit and ClientFrom and add Cost, and supplier returns keep Profit
    // but have no Amount, Cost or ClientFrom. Count is a text column in all four. With the
    // document columns, the sales widths come to 1175: a 350 head, 655 of its own columns and 170
    // for the document.
    return {
        TradeListing(
            "sales", QT_TRANSLATE_NOOP("Listings", "销售明细查询"), QStringLiteral("销售明细查询"),
            &FinanceDao::GetPdtDecRecordQrySql,
            Head(100) +
                QList<ListingColumn>{
                    TextColumn("Count", QT_TRANSLATE_NOOP("Listings", "销售数量"), 55),
                    DecimalColumn("Price", QT_TRANSLATE_NOOP("Listings", "销售价格"), 55),
                    DecimalColumn("Amount", QT_TRANSLATE_NOOP("Listings", "销售总价"), 55),
                    DecimalColumn("ExtraPay", QT_TRANSLATE_NOOP("Listings", "额外成本"), 50),
                    DecimalColumn("Profit", QT_TRANSLATE_NOOP("Listings", "利润"), 55, profit),
                    DecimalColumn("Paid", QT_TRANSLATE_NOOP("Listings", "实际收款"), 55),
                    DecimalColumn("Open", QT_TRANSLATE_NOOP("Listings", "应收款"), 50),
                    TextColumn("Party", QT_TRANSLATE_NOOP("Listings", "客户名称"), 55),
                    TextColumn("ClientFrom", QT_TRANSLATE_NOOP("Listings", "客户来源"), 55),
                    TextColumn("Operator", QT_TRANSLATE_NOOP("Listings", "操作员"), 70),
                    TextColumn("Rem", QT_TRANSLATE_NOOP("Listings", "备注"), 100)}),
        TradeListing(
            "client-returns", QT_TRANSLATE_NOOP("Listings", "客户退货查询"),
            QStringLiteral("顾客退货明细查询"), &FinanceDao::GetClientReturnQrySql,
            Head(120) +
                QList<ListingColumn>{
                    TextColumn("Count", QT_TRANSLATE_NOOP("Listings", "退货数量"), 55),
                    DecimalColumn("Price", QT_TRANSLATE_NOOP("Listings", "退货价格"), 55),
                    DecimalColumn("Amount", QT_TRANSLATE_NOOP("Listings", "退货总价"), 55),
                    DecimalColumn("ExtraPay", QT_TRANSLATE_NOOP("Listings", "额外成本"), 55),
                    DecimalColumn("Profit", QT_TRANSLATE_NOOP("Listings", "盈亏"), 50, profit),
                    DecimalColumn("Paid", QT_TRANSLATE_NOOP("Listings", "实际支付"), 55),
                    DecimalColumn("Open", QT_TRANSLATE_NOOP("Listings", "应付款"), 50),
                    TextColumn("Party", QT_TRANSLATE_NOOP("Listings", "客户名称"), 55),
                    TextColumn("ClientFrom", QT_TRANSLATE_NOOP("Listings", "客户来源"), 55),
                    TextColumn("Operator", QT_TRANSLATE_NOOP("Listings", "操作员"), 70),
                    TextColumn("Rem", QT_TRANSLATE_NOOP("Listings", "备注"), 100)}),
        TradeListing(
            "purchases", QT_TRANSLATE_NOOP("Listings", "采购明细查询"),
            QStringLiteral("采购明细查询"), &FinanceDao::GetPdtIncRecordQrySql,
            Head(120) +
                QList<ListingColumn>{
                    TextColumn("Count", QT_TRANSLATE_NOOP("Listings", "购进数量"), 55),
                    DecimalColumn("Price", QT_TRANSLATE_NOOP("Listings", "购进价格"), 55, cost),
                    DecimalColumn("ExtraPay", QT_TRANSLATE_NOOP("Listings", "额外成本"), 55),
                    DecimalColumn("Cost", QT_TRANSLATE_NOOP("Listings", "总成本"), 55, cost),
                    DecimalColumn("Paid", QT_TRANSLATE_NOOP("Listings", "实际支付"), 55, cost),
                    DecimalColumn("Open", QT_TRANSLATE_NOOP("Listings", "应付款"), 55, cost),
                    TextColumn("Party", QT_TRANSLATE_NOOP("Listings", "供应商"), 50),
                    TextColumn("Operator", QT_TRANSLATE_NOOP("Listings", "操作员"), 70),
                    TextColumn("Rem", QT_TRANSLATE_NOOP("Listings", "备注"), 100)}),
        TradeListing(
            "supplier-returns", QT_TRANSLATE_NOOP("Listings", "供应商退货查询"),
            QStringLiteral("采购退货明细查询"), &FinanceDao::GetSupplierReturnQrySql,
            Head(120) +
                QList<ListingColumn>{
                    TextColumn("Count", QT_TRANSLATE_NOOP("Listings", "退货数量"), 55),
                    DecimalColumn("Price", QT_TRANSLATE_NOOP("Listings", "退货价格"), 55),
                    DecimalColumn("ExtraPay", QT_TRANSLATE_NOOP("Listings", "额外成本"), 55),
                    DecimalColumn("Profit", QT_TRANSLATE_NOOP("Listings", "盈亏"), 50, profit),
                    DecimalColumn("Paid", QT_TRANSLATE_NOOP("Listings", "实际收款"), 55),
                    DecimalColumn("Open", QT_TRANSLATE_NOOP("Listings", "应收款"), 50),
                    TextColumn("Party", QT_TRANSLATE_NOOP("Listings", "供应商"), 60),
                    TextColumn("Operator", QT_TRANSLATE_NOOP("Listings", "操作员"), 70),
                    TextColumn("Rem", QT_TRANSLATE_NOOP("Listings", "备注"), 100)}),
    };
}
