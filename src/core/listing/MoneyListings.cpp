// The money listings of the finance module: income, expenses, receivables and
// payables of a period, what is open with each party, the year's summary and
// the account history of a client or a supplier.
#include "core/listing/ListingCatalog.h"

#include "core/listing/ListingChoices.h"
#include "core/query/QueryPresets.h"
#include "dao/FinanceDao.h"

namespace {

using Build = SqlStatement (*)(const QDate&, const QDate&, int);

// The titles that set one period listing apart from the others.
struct PeriodTitles {
    QString Kind;    // "收入类型"
    int KindWidth;   // 100
    QString Source;  // "收入来源": the partner of each record
    QString Partner; // "收入对象": the partner of the grouped rows
    QString Amount;  // "收入金额"
};

// Each record, or the sums by day, month or year: the columns follow the grouping.
QList<ListingColumn> PeriodColumns(const PeriodTitles& t, int grouping) {
    if (grouping == GroupingKind::EachRecord)
        return {UnitColumn("fDate", ListingText::tr("日期"), 100, ColumnFormat::LongDate),
                TextColumn("Kind", t.Kind, t.KindWidth),
                TextColumn("Partner", t.Source, 80),
                DecimalColumn("SUMA", t.Amount, 80),
                TextColumn("Handler", ListingText::tr("经手人"), 80),
                TextColumn("Rem", ListingText::tr("备注"), 240)};
    QList<ListingColumn> columns = {
        UnitColumn("P1", ListingText::tr("年份"), 50, ColumnFormat::Year)};
    if (grouping != GroupingKind::ByYear)
        columns << UnitColumn("P2", ListingText::tr("月份"), 50, ColumnFormat::Month);
    if (grouping == GroupingKind::ByDay)
        columns << UnitColumn("P3", ListingText::tr("日"), 50, ColumnFormat::Day);
    return columns + QList<ListingColumn>{TextColumn("Kind", t.Kind, t.KindWidth),
                                          TextColumn("Partner", t.Partner, 80),
                                          DecimalColumn("SUMA", t.Amount, 80)};
}

Listing PeriodListing(const char* name, const QString& caption, const PeriodTitles& titles,
                      Build build, const char* beside = nullptr) {
    Listing listing;
    listing.Name = QString::fromLatin1(name);
    listing.Caption = caption;
    listing.Conditions = {{ConditionKind::Period, {}, {}, {}, {}}};
    listing.Statement = [build](const ListingChoice& c) {
        return build(c.Start, c.End, c.Grouping);
    };
    listing.ColumnsOf = [titles](const ListingChoice& c) {
        return PeriodColumns(titles, c.Grouping);
    };
    listing.Columns = PeriodColumns(titles, GroupingKind::EachRecord);
    listing.ExportName = caption;
    listing.HelpTopic = QStringLiteral("财务查询");
    if (beside)
        listing.Beside = QString::fromLatin1(beside);
    return listing;
}

// What is open with each party as it stands, receivable or payable.
Listing OpenListing(const char* name, const QString& caption, const QString& amount,
                    bool receivable) {
    Listing listing;
    listing.Name = QString::fromLatin1(name);
    listing.Caption = caption;
    listing.Statement = [receivable](const ListingChoice&) {
        return FinanceDao::GetOpenBalancesSql(receivable);
    };
    listing.Columns = {TextColumn("Party", ListingText::tr("往来单位"), 130),
                       DecimalColumn("Amount", amount, 90)};
    listing.ExportName = caption;
    listing.HelpTopic = QStringLiteral("财务查询");
    return listing;
}

Listing Summary() {
    Listing listing;
    listing.Name = QStringLiteral("money-summary");
    listing.Caption = ListingText::tr("收入支出总查询");
    listing.Conditions = {{ConditionKind::Year, ListingText::tr("年份："), {}, {}, {}}};
    listing.Statement = [](const ListingChoice& c) {
        return FinanceDao::GetSumIncomeExpenseSql(c.Year);
    };
    listing.Columns = {UnitColumn("MonthName", ListingText::tr("月份"), 50, ColumnFormat::Month),
                       DecimalColumn("Pay", ListingText::tr("总支出"), 100),
                       DecimalColumn("Income", ListingText::tr("总收入"), 100),
                       DecimalColumn("ShouldPay", ListingText::tr("总应付"), 100),
                       DecimalColumn("ShouldIncome", ListingText::tr("总应收"), 100)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("财务查询");
    listing.Size = {520, 420};
    return listing;
}

// Goods (returns negative) and settlements apart; the money columns show
// money that moved, the shop's extra cost its own column.
Listing History(bool suppliers) {
    Listing listing;
    listing.Name =
        suppliers ? QStringLiteral("supplier-history") : QStringLiteral("client-history");
    listing.Caption =
        suppliers ? ListingText::tr("供应商信息查询") : ListingText::tr("客户信息查询");
    ListingCondition party{ConditionKind::Pick,
                           suppliers ? ListingText::tr("选择查询供应商:")
                                     : ListingText::tr("选择查询客户:"),
                           suppliers ? &ListingChoices::Suppliers : &ListingChoices::Clients,
                           {},
                           {}};
    listing.Conditions = {party};
    listing.Statement = [suppliers](const ListingChoice& c) {
        return suppliers ? FinanceDao::GetSupplierHistorySql(c.Picked)
                         : FinanceDao::GetClientHistorySql(c.Picked);
    };
    listing.Columns = {
        DateColumn("fDate", ListingText::tr("日期"), 100),
        TextColumn("PdtCode", ListingText::tr("产品编号"), 80),
        TextColumn("PdtName", ListingText::tr("产品名称"), 100),
        TextColumn("StyleName", ListingText::tr("规格"), 150),
        TextColumn("Kind", ListingText::tr("发生类型"), suppliers ? 100 : 110),
        DecimalColumn("fGoods", ListingText::tr("货款金额"), 80),
        DecimalColumn("fSettle", ListingText::tr("结算金额"), 80),
        DecimalColumn("fPaid",
                      suppliers ? ListingText::tr("实际支付") : ListingText::tr("实际收入"), 80),
        DecimalColumn("fExtra", ListingText::tr("额外费用"), 80),
        DecimalColumn("fOpen",
                      suppliers ? ListingText::tr("增加应付金额") : ListingText::tr("增加应收金额"),
                      100),
        DecimalColumn("Balance",
                      suppliers ? ListingText::tr("应付余额") : ListingText::tr("应收余额"), 100),
        TextColumn("Rem", ListingText::tr("备注"), 150)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic =
        suppliers ? QStringLiteral("供应商帐务往来") : QStringLiteral("客户帐务往来");
    listing.Size = {1280, 560};
    return listing;
}

} // namespace

QList<Listing> MoneyListings() {
    return {
        PeriodListing("income", ListingText::tr("收入查询"),
                      {ListingText::tr("收入类型"), 100, ListingText::tr("收入来源"),
                       ListingText::tr("收入对象"), ListingText::tr("收入金额")},
                      &FinanceDao::GetIncomeQrySql),
        PeriodListing("expenses", ListingText::tr("支出查询"),
                      {ListingText::tr("支出类型"), 100, ListingText::tr("支出对象"),
                       ListingText::tr("支出对象"), ListingText::tr("支出金额")},
                      &FinanceDao::GetExpensesQrySql),
        PeriodListing("receivables", ListingText::tr("应收查询"),
                      {ListingText::tr("应收款类型"), 80, ListingText::tr("应收来源"),
                       ListingText::tr("应收对象"), ListingText::tr("应收金额")},
                      &FinanceDao::GetShouldIncomeQrySql, "open-receivables"),
        PeriodListing("payables", ListingText::tr("应付查询"),
                      {ListingText::tr("应付款类型"), 100, ListingText::tr("应付来源"),
                       ListingText::tr("应付对象"), ListingText::tr("应付金额")},
                      &FinanceDao::GetShouldPayQrySql, "open-payables"),
        OpenListing("open-receivables", ListingText::tr("当前未结应收（按往来单位）"),
                    ListingText::tr("未结应收"), true),
        OpenListing("open-payables", ListingText::tr("当前未结应付（按往来单位）"),
                    ListingText::tr("未结应付"), false),
        Summary(),
        History(false),
        History(true),
    };
}
