// The financial statements: the profit table of a year and the balance sheet
// of a month.
#include "core/listing/ListingCatalog.h"

#include "dao/BooksDao.h"
#include "dao/StatisticsDao.h"

namespace {

Listing Profit() {
    Listing listing;
    listing.Name = QStringLiteral("profit");
    listing.Caption = ListingText::tr("财务利润表");
    listing.Conditions = {{ConditionKind::Year, ListingText::tr("年度："), {}, {}, {}}};
    listing.Statement = [](const ListingChoice& c) {
        return StatisticsDao::GetProfitTblSql(c.Year);
    };
    listing.Columns = {UnitColumn("Mon", ListingText::tr("月份"), 50, ColumnFormat::Month),
                       DecimalColumn("c1", ListingText::tr("销售额(+)"), 80),
                       DecimalColumn("c2", ListingText::tr("销售成本(-)"), 80),
                       DecimalColumn("c3", ListingText::tr("顾客退货金额(-)"), 100),
                       DecimalColumn("c4", ListingText::tr("退货回收成本(+)"), 100),
                       DecimalColumn("c5", ListingText::tr("采购退货金额(+)"), 100),
                       DecimalColumn("c6", ListingText::tr("库存成本(-)"), 80),
                       DecimalColumn("c7", ListingText::tr("其他收入(+)"), 80),
                       DecimalColumn("c8", ListingText::tr("其他支付(-)"), 80),
                       DecimalColumn("c9", ListingText::tr("库存损耗(-)"), 80),
                       DecimalColumn("c10", ListingText::tr("成本调整(±)"), 80),
                       DecimalColumn("c11", ListingText::tr("盘点差异(±)"), 80),
                       DecimalColumn("Profit", ListingText::tr("总利润"), 80)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("财务报表");
    listing.Size = {1160, 460};
    return listing;
}

// '期初' at the end of the month before the chosen one, '期末' at the end of
// the chosen month; the money column is the cash held at each month's end.
Listing Balance() {
    Listing listing;
    listing.Name = QStringLiteral("balance");
    listing.Caption = ListingText::tr("财务资产负债表查询");
    listing.Conditions = {{ConditionKind::Year, ListingText::tr("年份:"), {}, {}, {}},
                          {ConditionKind::Month, ListingText::tr("月份："), {}, {}, {}}};
    listing.Statement = [](const ListingChoice& c) {
        const QDate closing(c.Year, c.Month, 1);
        const QDate opening = closing.addMonths(-1);
        return StatisticsDao::GetAssetsLiabilitiesSql(opening.year(), opening.month(),
                                                      closing.year(), closing.month(),
                                                      BooksDao().GetOpeningCash());
    };
    listing.Columns = {TextColumn("Period", QStringLiteral(" "), 50),
                       DecimalColumn("c1", ListingText::tr("总净收入"), 80),
                       DecimalColumn("c2", ListingText::tr("总应收"), 80),
                       DecimalColumn("c3", ListingText::tr("总库存成本"), 80),
                       DecimalColumn("Assets", ListingText::tr("资产总额"), 80),
                       DecimalColumn("c4", ListingText::tr("总应付(负债)"), 80),
                       DecimalColumn("Equity", ListingText::tr("所有者权益"), 80),
                       DecimalColumn("Total", ListingText::tr("负债及所有者权益合计"), 140)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("财务报表");
    listing.Size = {760, 260};
    return listing;
}

} // namespace

QList<Listing> StatementListings() {
    return {Profit(), Balance()};
}
