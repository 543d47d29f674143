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
    // A single record shows its written-out date, its kind, its source partner, the amount, the
    // handler and a remark.
    if (grouping == GroupingKind::EachRecord)
        return {
            UnitColumn("fDate", QT_TRANSLATE_NOOP("Listings", "日期"), 100, ColumnFormat::LongDate),
            TextColumn("Kind", t.Kind, t.KindWidth),
            TextColumn("Partner", t.Source, 80),
            DecimalColumn("SUMA", t.Amount, 80),
            TextColumn("Handler", QT_TRANSLATE_NOOP("Listings", "经手人"), 80),
            TextColumn("Rem", QT_TRANSLATE_NOOP("Listings", "备注"), 240)};
    // The year is always shown. The month is shown unless the grouping is by year, and the day
    // only when it is by day, so a grouping by month gives P1 and P2 and then kind, partner and
    // amount. Grouped rows use the Partner title, not Source.
    QList<ListingColumn> columns = {
        UnitColumn("P1", QT_TRANSLATE_NOOP("Listings", "年份"), 50, ColumnFormat::Year)};
    if (grouping != GroupingKind::ByYear)
        columns << UnitColumn("P2", QT_TRANSLATE_NOOP("Listings", "月份"), 50, ColumnFormat::Month);
    if (grouping == GroupingKind::ByDay)
        columns << UnitColumn("P3", QT_TRANSLATE_NOOP("Listings", "日"), 50, ColumnFormat::Day);
    return columns + QList<ListingColumn>{TextColumn("Kind", t.Kind, t.KindWidth),
                                          TextColumn("Partner", t.Partner, 80),
                                          DecimalColumn("SUMA", t.Amount, 80)};
}

// Each period listing has one Period condition. Its statement hands the chosen dates and grouping
// to the given builder, and its columns are rebuilt from the copied titles for each grouping.
Listing PeriodListing(const char* name, const QString& caption, const PeriodTitles& titles,
                      Build build, const char* beside = nullptr) {
    Listing listing;
    listing.Name = QString::fromLatin1(name);
    listing.Caption = caption;
    // The period frame needs no caption, choices, warning or buttons, so all of them stay empty.
    listing.Conditions = {{ConditionKind::Period, {}, {}, {}, {}}};
    listing.Statement = [build](const ListingChoice& c) {
        return build(c.Start, c.End, c.Grouping);
    };
    listing.ColumnsOf = [titles](const ListingChoice& c) {
        return PeriodColumns(titles, c.Grouping);
    };
    // Columns keeps the single-record set for callers that do not pass a choice.
    listing.Columns = PeriodColumns(titles, GroupingKind::EachRecord);
    listing.ExportName = caption;
    listing.HelpTopic = QStringLiteral("财务查询");
    // A listing that has nothing beside it keeps Beside empty.
    if (beside)
        listing.Beside = QString::fromLatin1(beside);
    return listing;
}

// What is open with each party as it stands, receivable or payable.
Listing OpenListing(const char* name, const QString& caption, const QString& amount,
                    bool receivable) {
    // This listing has no conditions; its statement ignores the choice and only the side chosen,
    // receivable or payable, changes the query.
    Listing listing;
    listing.Name = QString::fromLatin1(name);
    listing.Caption = caption;
    listing.Statement = [receivable](const ListingChoice&) {
        return FinanceDao::GetOpenBalancesSql(receivable);
    };
    listing.Columns = {TextColumn("Party", QT_TRANSLATE_NOOP("Listings", "往来单位"), 130),
                       DecimalColumn("Amount", amount, 90)};
    listing.ExportName = caption;
    listing.HelpTopic = QStringLiteral("财务查询");
    return listing;
}

Listing Summary() {
    Listing listing;
    listing.Name = QStringLiteral("money-summary");
    listing.Caption = QT_TRANSLATE_NOOP("Listings", "收入支出总查询");
    // The only condition is the year, and the statement is given nothing but c.Year.
    listing.Conditions = {
        {ConditionKind::Year, QT_TRANSLATE_NOOP("Listings", "年份："), {}, {}, {}}};
    listing.Statement = [](const ListingChoice& c) {
        return FinanceDao::GetSumIncomeExpenseSql(c.Year);
    };
    listing.Columns = {
        UnitColumn("MonthName", QT_TRANSLATE_NOOP("Listings", "月份"), 50, ColumnFormat::Month),
        DecimalColumn("Pay", QT_TRANSLATE_NOOP("Listings", "总支出"), 100),
        DecimalColumn("Income", QT_TRANSLATE_NOOP("Listings", "总收入"), 100),
        DecimalColumn("ShouldPay", QT_TRANSLATE_NOOP("Listings", "总应付"), 100),
        DecimalColumn("ShouldIncome", QT_TRANSLATE_NOOP("Listings", "总应收"), 100)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic = QStringLiteral("财务查询");
    // This is the first size of the window; the layout may enlarge it.
    listing.Size = {520, 420};
    return listing;
}

// Goods (returns negative) and settlements apart; the money columns show
// money that moved, the shop's extra cost its own column.
Listing History(bool suppliers) {
    Listing listing;
    listing.Name =
        suppliers ? QStringLiteral("supplier-history") : QStringLiteral("client-history");
    listing.Caption = suppliers ? QT_TRANSLATE_NOOP("Listings", "供应商信息查询")
                                : QT_TRANSLATE_NOOP("Listings", "客户信息查询");
    // The party's Pick condition takes the suppliers' or the clients' list as its Choices function
    // and leaves its warning and buttons empty.
    ListingCondition party{ConditionKind::Pick,
                           suppliers ? QT_TRANSLATE_NOOP("Listings", "选择查询供应商:")
                                     : QT_TRANSLATE_NOOP("Listings", "选择查询客户:"),
                           suppliers ? &ListingChoices::Suppliers : &ListingChoices::Clients,
                           {},
                           {}};
    listing.Conditions = {party};
    listing.Statement = [suppliers](const ListingChoice& c) {
        // The picked party's id goes to the query, and it is -1 when nothing is picked.
        return suppliers ? FinanceDao::GetSupplierHistorySql(c.Picked)
                         : FinanceDao::GetClientHistorySql(c.Picked);
    };
    // Both sides use the same fields. Only the titles of the paid, open and balance columns and
    // the width of the kind column differ.
    listing.Columns = {
        DateColumn("fDate", QT_TRANSLATE_NOOP("Listings", "日期"), 100),
        TextColumn("PdtCode", QT_TRANSLATE_NOOP("Listings", "产品编号"), 80),
        TextColumn("PdtName", QT_TRANSLATE_NOOP("Listings", "产品名称"), 100),
        TextColumn("StyleName", QT_TRANSLATE_NOOP("Listings", "规格"), 150),
        TextColumn("Kind", QT_TRANSLATE_NOOP("Listings", "发生类型"), suppliers ? 100 : 110),
        DecimalColumn("fGoods", QT_TRANSLATE_NOOP("Listings", "货款金额"), 80),
        DecimalColumn("fSettle", QT_TRANSLATE_NOOP("Listings", "结算金额"), 80),
        DecimalColumn("fPaid",
                      suppliers ? QT_TRANSLATE_NOOP("Listings", "实际支付")
                                : QT_TRANSLATE_NOOP("Listings", "实际收入"),
                      80),
        DecimalColumn("fExtra", QT_TRANSLATE_NOOP("Listings", "额外费用"), 80),
        DecimalColumn("fOpen",
                      suppliers ? QT_TRANSLATE_NOOP("Listings", "增加应付金额")
                                : QT_TRANSLATE_NOOP("Listings", "增加应收金额"),
                      100),
        DecimalColumn("Balance",
                      suppliers ? QT_TRANSLATE_NOOP("Listings", "应付余额")
                                : QT_TRANSLATE_NOOP("Listings", "应收余额"),
                      100),
        TextColumn("Rem", QT_TRANSLATE_NOOP("Listings", "备注"), 150)};
    listing.ExportName = listing.Caption;
    listing.HelpTopic =
        suppliers ? QStringLiteral("供应商帐务往来") : QStringLiteral("客户帐务往来");
    // History has the widest window among the money listings, sized so its eleven columns fit.
    listing.Size = {1280, 560};
    return listing;
}

} // namespace

QList<Listing> MoneyListings() {
    // The names passed as Beside for receivables and payables must match the names given to the
    // two OpenListing entries below, or Find will return nothing for them. The expenses listing
    // uses the same title for a record's source and for the grouped partner.
    return {
        PeriodListing("income", QT_TRANSLATE_NOOP("Listings", "收入查询"),
                      {QT_TRANSLATE_NOOP("Listings", "收入类型"), 100,
                       QT_TRANSLATE_NOOP("Listings", "收入来源"),
                       QT_TRANSLATE_NOOP("Listings", "收入对象"),
                       QT_TRANSLATE_NOOP("Listings", "收入金额")},
                      &FinanceDao::GetIncomeQrySql),
        PeriodListing("expenses", QT_TRANSLATE_NOOP("Listings", "支出查询"),
                      {QT_TRANSLATE_NOOP("Listings", "支出类型"), 100,
                       QT_TRANSLATE_NOOP("Listings", "支出对象"),
                       QT_TRANSLATE_NOOP("Listings", "支出对象"),
                       QT_TRANSLATE_NOOP("Listings", "支出金额")},
                      &FinanceDao::GetExpensesQrySql),
        PeriodListing("receivables", QT_TRANSLATE_NOOP("Listings", "应收查询"),
                      {QT_TRANSLATE_NOOP("Listings", "应收款类型"), 80,
                       QT_TRANSLATE_NOOP("Listings", "应收来源"),
                       QT_TRANSLATE_NOOP("Listings", "应收对象"),
                       QT_TRANSLATE_NOOP("Listings", "应收金额")},
                      &FinanceDao::GetShouldIncomeQrySql, "open-receivables"),
        PeriodListing("payables", QT_TRANSLATE_NOOP("Listings", "应付查询"),
                      {QT_TRANSLATE_NOOP("Listings", "应付款类型"), 100,
                       QT_TRANSLATE_NOOP("Listings", "应付来源"),
                       QT_TRANSLATE_NOOP("Listings", "应付对象"),
                       QT_TRANSLATE_NOOP("Listings", "应付金额")},
                      &FinanceDao::GetShouldPayQrySql, "open-payables"),
        OpenListing("open-receivables", QT_TRANSLATE_NOOP("Listings", "当前未结应收（按往来单位）"),
                    QT_TRANSLATE_NOOP("Listings", "未结应收"), true),
        OpenListing("open-payables", QT_TRANSLATE_NOOP("Listings", "当前未结应付（按往来单位）"),
                    QT_TRANSLATE_NOOP("Listings", "未结应付"), false),
        Summary(),
        History(false),
        History(true),
    };
}
