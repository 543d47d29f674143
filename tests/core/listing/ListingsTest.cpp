/*
 * Checks the listings that Listings::All gives. Each has a unique lower-case hyphenated name that
 * Find resolves to the same entry, plus the captions, export name, help topic, statement and
 * columns its form and export use. The tests then check columns per grouping, the operation log's
 * kind buttons, and, on a built shop, that every statement yields its columns in order and sorts
 * only by columns it has. ShapesOf spreads one base choice across every grouping and option
 * button, so the statement test covers each shape a user can pick.
 */
#include "core/listing/Listing.h"
#include "core/query/QueryPresets.h"
#include "dao/BaseDao.h"
#include "dao/OperationLogDao.h"
#include "support/LedgerFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace {

// The choices a listing's shape may follow: every grouping and every button.
QList<ListingChoice> ShapesOf(const Listing& listing, const ListingChoice& base) {
    QList<ListingChoice> choices;
    // A listing with a Period condition is tried with four groupings, indexed 0 to 3; a listing
    // without one is tried only with grouping 0.
    const int groupings = listing.Has(ConditionKind::Period) ? 4 : 1;
    const ListingCondition* options = listing.Condition(ConditionKind::Options);
    // Without an Options condition one pass is made with Option 0; with one, every button index is
    // tried. For example, a Period listing with three buttons yields 4 × 3 = 12 choices.
    const int buttons = options ? static_cast<int>(options->Options.size()) : 1;
    for (int grouping = 0; grouping < groupings; ++grouping) {
        for (int option = 0; option < buttons; ++option) {
            // Each choice is copied from base, so the dates, product and picked party stay the
            // same across shapes and only grouping and option vary.
            ListingChoice choice = base;
            choice.Grouping = grouping;
            choice.Option = option;
            choices << choice;
        }
    }
    return choices;
}

TEST(ListingsTest, EveryListingHasAStableNameAndWhatItsFormAndItsExportNeed) {
    // The pattern accepts lower-case words joined by single hyphens, such as money-summary. It
    // rejects capitals, digits, spaces, a leading or trailing hyphen and doubled hyphens.
    const QRegularExpression word(QStringLiteral("^[a-z]+(-[a-z]+)*$"));
    QSet<QString> names;
    for (const Listing& listing : Listings::All()) {
        SCOPED_TRACE(listing.Name.toStdString());
        EXPECT_TRUE(word.match(listing.Name).hasMatch());
        // The name is checked before it is inserted, so a second listing with the same name fails
        // here.
        EXPECT_FALSE(names.contains(listing.Name));
        names.insert(listing.Name);
        // Find must return the very entry held in All, so comparing addresses proves the lookup
        // reaches that object and not a copy.
        EXPECT_EQ(Listings::Find(listing.Name), &listing);
        EXPECT_FALSE(listing.Caption.isEmpty());
        EXPECT_FALSE(listing.ExportName.isEmpty());
        EXPECT_FALSE(listing.HelpTopic.isEmpty());
        // Statement is a callable; the cast checks that it is set, because the statement test
        // calls it for every shape.
        EXPECT_TRUE(static_cast<bool>(listing.Statement));
        EXPECT_FALSE(listing.Columns.isEmpty());
        // Beside is optional; when it is given it must name a listing that exists.
        if (!listing.Beside.isEmpty()) {
            EXPECT_NE(Listings::Find(listing.Beside), nullptr);
        }
        for (const ListingCondition& condition : listing.Conditions) {
            if (condition.Kind == ConditionKind::Pick) {
                EXPECT_TRUE(static_cast<bool>(condition.Choices));
            }
            if (condition.Kind == ConditionKind::Options) {
                // An Options condition needs at least two buttons for there to be anything to
                // choose.
                EXPECT_GE(condition.Options.size(), 2);
            }
        }
    }
    // Each of these names must be among the listings, so a renamed or dropped listing fails here
    // with the missing name printed.
    for (const char* name :
         {"sales",         "purchases",        "client-returns",    "supplier-returns",
          "stock",         "losses",           "transfers-in",      "transfers-out",
          "income",        "expenses",         "receivables",       "payables",
          "money-summary", "client-history",   "supplier-history",  "profit",
          "balance",       "staff-sales-year", "staff-sales-month", "attendance",
          "operation-log"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // An unknown name gives null from Find but throws from Get, so Get is for names that must
    // exist.
    EXPECT_EQ(Listings::Find(QStringLiteral("nothing")), nullptr);
    EXPECT_THROW(Listings::Get(QStringLiteral("nothing")), std::out_of_range);
}

// The log's kind buttons are "全部" and then every kind the log stores, in
// order and by the name its grid shows: a kind added to the log is offered.
TEST(ListingsTest, TheOperationLogOffersEveryKindItStores) {
    const ListingCondition* kinds =
        Listings::Get(QStringLiteral("operation-log")).Condition(ConditionKind::Options);
    ASSERT_NE(kinds, nullptr);
    QStringList names;
    for (const QString& kind : OperationLogDao::Kinds())
        names << OperationLogDao::KindName(kind);
    // Options[0] is the all-kinds button. mid(1) drops it, so the remaining buttons must equal the
    // display names of Kinds() one for one, in the same order.
    EXPECT_EQ(kinds->Options.mid(1), names);
}

TEST(ListingsTest, ColumnsFollowTheGroupingAndAreFoundByNameInAnyCase) {
    const Listing& income = Listings::Get(QStringLiteral("income"));
    ListingChoice choice;
    // The lambda reuses one choice and changes only its grouping, so every other field stays at
    // its default.
    const auto fields = [&](int grouping) {
        choice.Grouping = grouping;
        QStringList names;
        for (const ListingColumn& column : income.ColumnsFor(choice))
            names << column.Field;
        return names;
    };
    // Per record, the columns are the record's own fields. Grouped, the period columns lead and
    // lose one per coarser grouping (P1 to P3 by day, P1 and P2 by month, P1 by year), and fDate,
    // Handler and Rem drop out.
    EXPECT_EQ(fields(GroupingKind::EachRecord),
              (QStringList{"fDate", "Kind", "Partner", "SUMA", "Handler", "Rem"}));
    EXPECT_EQ(fields(GroupingKind::ByDay),
              (QStringList{"P1", "P2", "P3", "Kind", "Partner", "SUMA"}));
    EXPECT_EQ(fields(GroupingKind::ByMonth), (QStringList{"P1", "P2", "Kind", "Partner", "SUMA"}));
    EXPECT_EQ(fields(GroupingKind::ByYear), (QStringList{"P1", "Kind", "Partner", "SUMA"}));
    // The partner is the source of a record and the partner of a sum.
    choice.Grouping = GroupingKind::EachRecord;
    // Column lookup ignores case: lower-case partner finds the Partner field, and its title
    // depends on the grouping in the choice.
    EXPECT_EQ(income.Column(QStringLiteral("partner"), choice)->Title, QStringLiteral("收入来源"));
    choice.Grouping = GroupingKind::ByMonth;
    EXPECT_EQ(income.Column(QStringLiteral("Partner"), choice)->Title, QStringLiteral("收入对象"));
    // Handler is not among the grouped columns, so by month Column gives an empty optional rather
    // than throwing.
    EXPECT_FALSE(income.Column(QStringLiteral("Handler"), choice).has_value());

    // Costs and profits name the permission that shows them.
    const Listing& purchases = Listings::Get(QStringLiteral("purchases"));
    // Only columns whose Needs is ShowCost are collected, in the order they appear in Columns.
    QStringList guarded;
    for (const ListingColumn& column : purchases.Columns)
        if (column.Needs == Permission::ShowCost)
            guarded << column.Field;
    EXPECT_EQ(guarded, (QStringList{"Price", "Cost", "Paid", "Open"}));
    // The default choice is enough here, since Profit is found under the default grouping.
    EXPECT_EQ(Listings::Get(QStringLiteral("sales")).Column(QStringLiteral("Profit"), {})->Needs,
              Permission::ShowProfit);
}

// Each statement runs on a shop's database and gives every column its
// description names, in the description's order.
class ListingStatementsTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        // BuildShop provides the fixture's parties and products; Stock then puts one product in
        // stock today, so the shop has a stock row.
        BuildShop();
        Stock(QStringLiteral("P0101"), QString(), 10, 2, QDate::currentDate());
    }
};

TEST_F(ListingStatementsTest, EveryColumnNamesAFieldOfItsStatementInOrder) {
    const QDate today = QDate::currentDate();
    ListingChoice base;
    // The base choice fills every condition a listing might ask for: the whole product tree, last
    // month to today, the current year and month, and the first client for pick conditions.
    base.Product = PdtDefineInfo::Root();
    base.Start = today.addMonths(-1);
    base.End = today;
    base.Year = today.year();
    base.Month = today.month();
    base.Picked = Clients[0];
    for (const Listing& listing : Listings::All()) {
        for (const ListingChoice& choice : ShapesOf(listing, base)) {
            SCOPED_TRACE(QStringLiteral("%1 %2/%3")
                             .arg(listing.Name)
                             .arg(choice.Grouping)
                             .arg(choice.Option)
                             .toStdString());
            BaseDao dao;
            // OpenSql runs the statement. The query's record then lists the result's field names
            // even when no row comes back.
            QSqlQuery& query = dao.OpenSql(listing.Statement(choice));
            const QSqlRecord fields = query.record();
            // previous starts at -1 so the first column may sit at index 0. Each later column must
            // sit further right, which enforces the description's order without requiring the
            // fields to be adjacent.
            int previous = -1;
            for (const ListingColumn& column : listing.ColumnsFor(choice)) {
                const int at = fields.indexOf(column.Field);
                EXPECT_GE(at, 0) << column.Field.toStdString();
                EXPECT_GT(at, previous) << column.Field.toStdString();
                previous = at;
            }
            // finish releases the result before the next shape opens its statement on a new
            // BaseDao.
            query.finish();
        }
    }
}

TEST_F(ListingStatementsTest, ASortableListingSortsByAnyOfItsColumnsAndIgnoresOtherNames) {
    // The second product has a smaller count (3 against 10) but a higher value (3 × 9 = 27 against
    // 10 × 2 = 20), so count order and value order differ.
    Stock(QStringLiteral("P0102"), QString(), 3, 9, QDate::currentDate());
    const Listing& stock = Listings::Get(QStringLiteral("stock"));
    ASSERT_TRUE(stock.Sortable);
    const auto codes = [&](const QString& field, bool descending) {
        ListingChoice choice;
        choice.Product = PdtDefineInfo::Root();
        // Sort holds the field name to order by and whether to order descending.
        choice.Sort = {field, descending};
        BaseDao dao;
        QSqlQuery& query = dao.OpenSql(stock.Statement(choice));
        QStringList rows;
        while (query.next())
            rows << query.value(QStringLiteral("PdtCode")).toString();
        query.finish();
        return rows;
    };
    // The total row stays last; its code is null (the grid names it).
    EXPECT_EQ(codes(QStringLiteral("Count"), false), (QStringList{"P0102", "P0101", ""}));
    EXPECT_EQ(codes(QStringLiteral("Count"), true), (QStringList{"P0101", "P0102", ""}));
    // Descending by value, P0102 (27) precedes P0101 (20), which is the reverse of descending by
    // count.
    EXPECT_EQ(codes(QStringLiteral("Value"), true), (QStringList{"P0102", "P0101", ""}));
    // A name that is no column of the listing is never written into the
    // statement: the listing keeps its own order, by name (水壶 before 茶杯).
    EXPECT_EQ(codes(QStringLiteral("PdtCount; drop table PdtCount"), true),
              (QStringList{"P0102", "P0101", ""}));
}

} // namespace
