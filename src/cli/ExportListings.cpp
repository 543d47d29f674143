/*
 * Builds the table of listings that `export` can write by name, and answers lookups in it. Build
 * first adds five hand-made listings (sales, purchases, stock, profit, balance), each with fixed
 * column titles and a Parts function. It then turns each form description from Listings::All whose
 * name is not yet taken into an ExportListing through FromDescription. All builds the table once
 * and keeps it for the life of the program. Every Parts function is called later with the command
 * line's ExportChoice, and the statements it returns are run on the open database.
 */
#include "cli/ExportListings.h"

#include "dao/BooksDao.h"
#include "dao/FinanceDao.h"
#include "dao/PdtCountQryDao.h"
#include "dao/PdtDefineInfo.h"
#include "dao/StatisticsDao.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Titles as the forms show them.
QStringList Titles(std::initializer_list<const char*> titles) {
    QStringList list;
    // Each literal is converted as UTF-8 and left untranslated; the column titles are written as
    // they stand.
    for (const char* title : titles)
        list << QString::fromUtf8(title);
    return list;
}

// What a listing's conditions take from the command line.
ListingChoice ChoiceFor(const Listing& listing, const ExportChoice& choice) {
    // The product is always the root. Year and Month come from To, so a month or year listing uses
    // the month of --to: a To in March gives Month 3.
    ListingChoice c;
    c.Product = PdtDefineInfo::Root();
    c.Start = choice.From;
    c.End = choice.To;
    c.Year = choice.To.year();
    c.Month = choice.To.month();
    // Picked is set only for listings that take a pick; without --pick it is -1.
    if (listing.Has(ConditionKind::Pick))
        c.Picked = choice.Pick.value_or(-1);
    c.Option = choice.Option;
    return c;
}

// Adapts a form's listing description to the export table, keeping its name, caption, conditions
// and column layout.
ExportListing FromDescription(const Listing& listing) {
    ExportListing own;
    own.Name = listing.Name;
    own.Title = listing.Caption;
    own.Context = QStringLiteral("Listings");
    // The first match wins, in the order range, month, year. A description with both a Month and a
    // Year condition gets DateUse::Month.
    if (listing.Has(ConditionKind::DateRange) || listing.Has(ConditionKind::ProductDates) ||
        listing.Has(ConditionKind::Period))
        own.Dates = ExportListing::DateUse::Range;
    else if (listing.Has(ConditionKind::Month) || listing.Has(ConditionKind::MonthOrAll))
        own.Dates = ExportListing::DateUse::Month;
    else if (listing.Has(ConditionKind::Year))
        own.Dates = ExportListing::DateUse::Year;
    else
        own.Dates = ExportListing::DateUse::None;
    if (const ListingCondition* pick = listing.Condition(ConditionKind::Pick)) {
        own.PickCaption = pick->Caption;
        own.PickChoices = pick->Choices;
    }
    if (const ListingCondition* options = listing.Condition(ConditionKind::Options))
        own.Options = options->Options;
    // The columns are asked for with a default ExportChoice: null dates, no pick and option 0.
    const QList<ListingColumn> columns = listing.ColumnsFor(ChoiceFor(listing, {}));
    for (const ListingColumn& column : columns) {
        // The index is taken before the title is appended, so MoneyColumns and Units hold
        // positions in Columns.
        const int at = int(own.Columns.size());
        own.Columns << column.Title;
        own.Fields << column.Field;
        // TwoDecimals columns go to MoneyColumns, Plain columns get nothing, and every other
        // format is kept in Units.
        if (column.Format == ColumnFormat::TwoDecimals)
            own.MoneyColumns << at;
        else if (column.Format != ColumnFormat::Plain)
            own.Units.insert(at, column.Format);
    }
    // One part with an empty label; the statement is built only when the command line's choice is
    // known.
    own.Parts = [&listing](const ExportChoice& choice) {
        return QList<ExportPart>{{{}, listing.Statement(ChoiceFor(listing, choice))}};
    };
    return own;
}

// Builds the table that All stores.
QList<ExportListing> Build() {
    QList<ExportListing> listings;

    ExportListing sales;
    sales.Name = QStringLiteral("sales");
    sales.Title = QT_TRANSLATE_NOOP("ExportListings", "销售明细");
    sales.Help =
        QT_TRANSLATE_NOOP("ExportListings", "销售明细：日期范围内每一笔销售，最后是合计行");
    sales.Columns = Titles({"日期", "商品编码", "商品名称", "商品规格", "销售数量", "销售价格",
                            "销售总价", "额外成本", "利润", "实际收款", "应收款", "客户名称",
                            "客户来源", "操作员", "备注"});
    // These are 0-based positions in Columns: 5 is the sixth title. They must move whenever titles
    // are added or removed before them.
    sales.MoneyColumns = {5, 6, 7, 8, 9, 10};
    // Sales takes only the two dates; Pick and Option are ignored.
    sales.Parts = [](const ExportChoice& choice) {
        const QDate from = choice.From, to = choice.To;
        return QList<ExportPart>{
            {{}, FinanceDao::GetPdtDecRecordQrySql(PdtDefineInfo::Root(), {}, from, to)}};
    };
    listings << sales;

    ExportListing purchases;
    purchases.Name = QStringLiteral("purchases");
    purchases.Title = QT_TRANSLATE_NOOP("ExportListings", "采购明细");
    purchases.Help =
        QT_TRANSLATE_NOOP("ExportListings", "采购明细：日期范围内每一笔采购，最后是合计行");
    purchases.Columns =
        Titles({"日期", "商品编码", "商品名称", "商品规格", "购进数量", "购进价格", "额外成本",
                "总成本", "实际支付", "应付款", "供应商", "操作员", "备注"});
    purchases.MoneyColumns = {5, 6, 7, 8, 9};
    purchases.Parts = [](const ExportChoice& choice) {
        const QDate from = choice.From, to = choice.To;
        return QList<ExportPart>{
            {{}, FinanceDao::GetPdtIncRecordQrySql(PdtDefineInfo::Root(), {}, from, to)}};
    };
    listings << purchases;

    ExportListing stock;
    stock.Name = QStringLiteral("stock");
    stock.Title = QT_TRANSLATE_NOOP("ExportListings", "现库存");
    stock.Help = QT_TRANSLATE_NOOP(
        "ExportListings", "现库存：每个商品规格的库存量、平均成本和总成本（当前，不用日期）");
    stock.Columns =
        Titles({"商品编码", "商品名称", "商品规格", "库存量", "平均成本", "总成本", "备注"});
    stock.MoneyColumns = {4, 5}; // Price, Value
    // Stock is the current state, so the choice is not used.
    stock.Parts = [](const ExportChoice&) {
        return QList<ExportPart>{
            {{}, PdtCountQryDao::GetPdtCountQrySql(PdtDefineInfo::Root(), {})}};
    };
    listings << stock;

    ExportListing profit;
    profit.Name = QStringLiteral("profit");
    profit.Title = QT_TRANSLATE_NOOP("ExportListings", "财务利润表");
    profit.Help = QT_TRANSLATE_NOOP("ExportListings",
                                    "财务利润表：从 --from 到 --to 的每个年度，每年 12 个月");
    // A non-empty LabelTitle puts each part's Label (here the year) in front of its rows.
    profit.LabelTitle = QStringLiteral("年度");
    profit.Columns = Titles({"月份", "销售额(+)", "销售成本(-)", "顾客退货金额(-)",
                             "退货回收成本(+)", "采购退货金额(+)", "库存成本(-)", "其他收入(+)",
                             "其他支付(-)", "库存损耗(-)", "成本调整(±)", "盘点差异(±)", "总利润"});
    profit.MoneyColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Column 0 holds a whole month number that is written with its unit.
    profit.Units = {{0, ColumnFormat::Month}};
    profit.Parts = [](const ExportChoice& choice) {
        const QDate from = choice.From, to = choice.To;
        QList<ExportPart> parts;
        // Gives one part per calendar year, from the year of From to the year of To inclusive:
        // From in 2022 and To in 2024 give three parts, labelled 2022, 2023 and 2024. If To's year
        // comes before From's, there are no parts.
        for (int year = from.year(); year <= to.year(); ++year)
            parts.append({QString::number(year), StatisticsDao::GetProfitTblSql(year)});
        return parts;
    };
    listings << profit;

    ExportListing balance;
    balance.Name = QStringLiteral("balance");
    balance.Title = QT_TRANSLATE_NOOP("ExportListings", "资产负债表");
    balance.Help = QT_TRANSLATE_NOOP(
        "ExportListings", "资产负债表：期初为 --from 前一个月的月末，期末为 --to 所在月的月末");
    balance.Columns = Titles({" ", "总净收入", "总应收", "总库存成本", "资产总额", "总应付(负债)",
                              "所有者权益", "负债及所有者权益合计"});
    balance.MoneyColumns = {1, 2, 3, 4, 5, 6, 7};
    balance.Parts = [](const ExportChoice& choice) {
        const QDate from = choice.From, to = choice.To;
        // The opening is the month before From; addMonths wraps the year, so a From in January
        // gives December of the year before. The opening cash is read from the open database each
        // time Parts runs.
        const QDate opening = from.addMonths(-1);
        return QList<ExportPart>{
            {{},
             StatisticsDao::GetAssetsLiabilitiesSql(opening.year(), opening.month(), to.year(),
                                                    to.month(), BooksDao().GetOpeningCash())}};
    };
    listings << balance;

    // Every other listing a form shows, from the description the form is built from.
    for (const Listing& listing : Listings::All()) {
        // A name already in the list, whether hand-made or from an earlier description, keeps its
        // first entry, and the later description is skipped.
        if (std::none_of(listings.begin(), listings.end(),
                         [&](const ExportListing& own) { return own.Name == listing.Name; }))
            listings << FromDescription(listing);
    }
    return listings;
}

} // namespace

namespace ExportListings {

const QList<ExportListing>& All() {
    // A function-local static is built on the first call only; C++ makes that first initialisation
    // happen once even when several threads call. The pointers Find returns stay valid for the
    // program's life.
    static const QList<ExportListing> listings = Build();
    return listings;
}

const ExportListing* Find(const QString& name) {
    for (const ExportListing& listing : All()) {
        if (listing.Name == name)
            return &listing;
    }
    return nullptr;
}

QString Shown(const ExportListing& listing, const QString& text) {
    // The untranslated text is the lookup key under the listing's Context. When there is no
    // translation for it, QCoreApplication::translate returns the text unchanged.
    return QCoreApplication::translate(listing.Context.toUtf8().constData(),
                                       text.toUtf8().constData());
}

} // namespace ExportListings
