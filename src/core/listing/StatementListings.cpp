// The financial statements: the profit table of a year and the balance sheet
// of a month.
#include "core/listing/ListingCatalog.h"

#include "dao/BooksDao.h"
#include "dao/StatisticsDao.h"

namespace {

// Builds the yearly profit listing. Its one Year condition feeds ListingChoice::Year to
// GetProfitTblSql, so every row comes from that one statement.
Listing Profit() {
    Listing listing;
    listing.Name = QStringLiteral("profit");
    listing.Caption = QT_TRANSLATE_NOOP("Listings", "财务利润表");
    listing.Conditions = {
        {ConditionKind::Year, QT_TRANSLATE_NOOP("Listings", "年度："), {}, {}, {}}};
    listing.Statement = [](const ListingChoice& c) {
        return StatisticsDao::GetProfitTblSql(c.Year);
    };
    // Each column names the field of the statement's rows that it shows: Mon, c1 to c11 and
    // Profit. The captions tag each money column with +, - or ±.
    listing.Columns = {
        UnitColumn("Mon", QT_TRANSLATE_NOOP("Listings", "月份"), 50, ColumnFormat::Month),
        DecimalColumn("c1", QT_TRANSLATE_NOOP("Listings", "销售额(+)"), 80),
        DecimalColumn("c2", QT_TRANSLATE_NOOP("Listings", "销售成本(-)"), 80),
        DecimalColumn("c3", QT_TRANSLATE_NOOP("Listings", "顾客退货金额(-)"), 100),
        DecimalColumn("c4", QT_TRANSLATE_NOOP("Listings", "退货回收成本(+)"), 100),
        DecimalColumn("c5", QT_TRANSLATE_NOOP("Listings", "采购退货金额(+)"), 100),
        DecimalColumn("c6", QT_TRANSLATE_NOOP("Listings", "库存成本(-)"), 80),
        DecimalColumn("c7", QT_TRANSLATE_NOOP("Listings", "其他收入(+)"), 80),
        DecimalColumn("c8", QT_TRANSLATE_NOOP("Listings", "其他支付(-)"), 80),
        DecimalColumn("c9", QT_TRANSLATE_NOOP("Listings", "库存损耗(-)"), 80),
        DecimalColumn("c10", QT_TRANSLATE_NOOP("Listings", "成本调整(±)"), 80),
        DecimalColumn("c11", QT_TRANSLATE_NOOP("Listings", "盘点差异(±)"), 80),
        DecimalColumn("Profit", QT_TRANSLATE_NOOP("Listings", "总利润"), 80)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("财务报表");
    // The 1160 width is 90 more than the 1070 that the thirteen column widths add up to.
    listing.Size = {1160, 460};
    return listing;
}

// '期初' at the end of the month before the chosen one, '期末' at the end of
// the chosen month; the money column is the cash held at each month's end.
Listing Balance() {
    Listing listing;
    listing.Name = QStringLiteral("balance");
    listing.Caption = QT_TRANSLATE_NOOP("Listings", "财务资产负债表查询");
    listing.Conditions = {
        {ConditionKind::Year, QT_TRANSLATE_NOOP("Listings", "年份:"), {}, {}, {}},
        {ConditionKind::Month, QT_TRANSLATE_NOOP("Listings", "月份："), {}, {}, {}}};
    // The statement is rebuilt at each query, so the opening cash is read from BooksDao afresh
    // every time, not once when the listing is made.
    listing.Statement = [](const ListingChoice& c) {
        const QDate closing(c.Year, c.Month, 1);
        // Stepping back a month through QDate handles the turn of the year. Month 1 of year Y
        // gives an opening of month 12 of year Y-1, while month 5 gives month 4 of the same year.
        const QDate opening = closing.addMonths(-1);
        return StatisticsDao::GetAssetsLiabilitiesSql(opening.year(), opening.month(),
                                                      closing.year(), closing.month(),
                                                      BooksDao().GetOpeningCash());
    };
    // Period is a text column with a blank caption. The widths add up to 670, 90 less than the 760
    // width below.
    listing.Columns = {
        TextColumn("Period", QStringLiteral(" "), 50),
        DecimalColumn("c1", QT_TRANSLATE_NOOP("Listings", "总净收入"), 80),
        DecimalColumn("c2", QT_TRANSLATE_NOOP("Listings", "总应收"), 80),
        DecimalColumn("c3", QT_TRANSLATE_NOOP("Listings", "总库存成本"), 80),
        DecimalColumn("Assets", QT_TRANSLATE_NOOP("Listings", "资产总额"), 80),
        DecimalColumn("c4", QT_TRANSLATE_NOOP("Listings", "总应付(负债)"), 80),
        DecimalColumn("Equity", QT_TRANSLATE_NOOP("Listings", "所有者权益"), 80),
        DecimalColumn("Total", QT_TRANSLATE_NOOP("Listings", "负债及所有者权益合计"), 140)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("财务报表");
    listing.Size = {760, 260};
    return listing;
}

} // namespace

// Profit comes first, then Balance, and both are built anew on every call.
QList<Listing> StatementListings() {
    return {Profit(), Balance()};
}
