/*
 * Tests PdtStyleDao against the database that DbTest opens and CatalogueFixture fills. The tests
 * splice the condition that GetPdtCondition builds for a category or a product into select
 * statements after "where". They run those statements over PdtCount or PdtDecRecord and compare
 * the selected rows, a sum or the query plan with expected values. Other tests read and write
 * style groups and their values, a product's group bindings, stored-code lookups, ReadPdtDefine
 * and the compare-and-advance catalogue revision. Every test relies on SetUp having built the
 * catalogue first.
 */
#include "dao/PdtStyleDao.h"
#include "dao/DBMgr.h"
#include "dao/SqlDialect.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

#include <QSqlQuery>

namespace {

class PdtStyleDaoTest : public DbTest {
protected:
    // The catalogue is built only when the base setup neither skipped nor failed fatally, so a
    // skipped test never touches a database that is not there.
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        catalogue.Build();
    }

    // Rows of PdtCount that the condition selects: "code styleString", sorted.
    static QStringList Selected(const SqlStatement& condition) {
        // Each row becomes the code, a space and the style string, trimmed so that a product with
        // an empty style string yields its code alone. The "order by 1, 2" gives the lists a fixed
        // order for comparison.
        BaseDao dao;
        QSqlQuery query(DBMgr::Instance().GetConnection());
        dao.OpenSql(query,
                    SqlStatement(" select a.PdtCode, a.PdtStyleString from PdtCount a where") +
                        condition + SqlStatement(" order by 1, 2"));
        QStringList rows;
        while (query.next())
            rows << (query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString())
                        .trimmed();
        return rows;
    }

    // Fills only the code, the category flag and the style groups; every other field keeps its
    // default.
    static PdtDefineInfo Record(const QString& code, bool category, const StyleList& styles = {}) {
        PdtDefineInfo record;
        record.PdtCode = code;
        record.SortFlg = category;
        record.Styles = styles;
        return record;
    }

    CatalogueFixture catalogue;
};

TEST_F(PdtStyleDaoTest, ACategoryConditionSelectsEveryProductBelowItAtAnyDepth) {
    using F = CatalogueFixture;
    // A sub-category with a typed code, and top-level categories whose codes
    // are prefixes of one another (the 10th and the 100th).
    F::StoreNode(QStringLiteral("WM"), QStringLiteral("P01"), QStringLiteral("外贸"), true, 3);
    // WM01 sits under WM, which sits under P01, so P01 can reach it only through a sub-category
    // whose code does not start with "P01".
    F::StoreNode(QStringLiteral("WM01"), QStringLiteral("WM"), QStringLiteral("T恤"), false, 1);
    F::StoreNode(QStringLiteral("P10"), QStringLiteral("P"), QStringLiteral("十"), true, 10);
    // P1001 and P10001 both start with "P10", yet the cases expect P10 to select only P1001, so
    // the condition cannot be a plain prefix match on the code.
    F::StoreNode(QStringLiteral("P1001"), QStringLiteral("P10"), QStringLiteral("十一"), false, 1);
    F::StoreNode(QStringLiteral("P100"), QStringLiteral("P"), QStringLiteral("百"), true, 100);
    F::StoreNode(QStringLiteral("P10001"), QStringLiteral("P100"), QStringLiteral("百一"), false,
                 1);
    for (const char* code : {"P0101", "P010201", "P0201", "WM01", "P1001", "P10001"})
        F::AddStock(QString::fromLatin1(code), QString());

    const struct {
        const char* category;
        QStringList selected;
    } cases[] = {
        {"P01", {"P0101", "P010201", "WM01"}},
        {"P0102", {"P010201"}},
        {"P02", {"P0201"}},
        {"P10", {"P1001"}},
        {"P100", {"P10001"}},
        {"P", {"P0101", "P010201", "P0201", "P10001", "P1001", "WM01"}},
    };
    for (const auto& c : cases) {
        const SqlStatement condition =
            PdtStyleDao::GetPdtCondition(Record(QString::fromLatin1(c.category), true), {});
        // The top category "P" covers every product, so its condition must not mention PdtCode at
        // all.
        if (QString::fromLatin1(c.category) == QStringLiteral("P"))
            EXPECT_FALSE(condition.Text.contains(QStringLiteral("PdtCode"))); // no lookup at all
        else
            EXPECT_TRUE(condition.Text.startsWith(QStringLiteral(" +a.PdtCode "))) << c.category;
        EXPECT_EQ(Selected(condition), c.selected) << c.category;
    }
}

TEST_F(PdtStyleDaoTest, AProductConditionMatchesTheChosenValuesOnly) {
    using F = CatalogueFixture;
    // Value 120 must not match a choice of 12.
    const qint64 v12 = F::AddValue(catalogue.Colour.Id, QStringLiteral("黑"), 12);
    // The colour values are 12 and 120. A choice of 12 must not select stock whose style string
    // holds "…:120", so values are matched whole and not by prefix.
    const qint64 v120 = F::AddValue(catalogue.Colour.Id, QStringLiteral("白"), 120);
    // Builds one "groupId:valueId" entry; a stock style string joins these entries with commas, in
    // the product's group order.
    const auto pair = [](const StyleInfo& group, qint64 value) {
        return QStringLiteral("%1:%2").arg(group.Id).arg(value);
    };
    const QString m = pair(catalogue.Size, catalogue.M);
    const QString l = pair(catalogue.Size, catalogue.L);
    const QString black = pair(catalogue.Colour, v12);
    const QString white = pair(catalogue.Colour, v120);
    for (const QString& stock : {black + ',' + m, black + ',' + l, white + ',' + m})
        F::AddStock(QStringLiteral("P0101"), stock);
    F::AddStock(QStringLiteral("P0201"), pair(catalogue.Colour, catalogue.Red));
    // The product's groups are Colour then Size, so each chosen list below gives a colour value
    // first and a size value second.
    const PdtDefineInfo shirt =
        Record(QStringLiteral("P0101"), false, {catalogue.Colour, catalogue.Size});
    // "-1" leaves that group unconstrained. For example, {any, M} selects both the black M and the
    // white M stock rows.
    const QString any = QStringLiteral("-1");

    const struct {
        QStringList chosen;
        QStringList selected;
    } cases[] = {
        {{QString::number(v12), any}, {"P0101 " + black + ',' + l, "P0101 " + black + ',' + m}},
        {{any, QString::number(catalogue.M)},
         {"P0101 " + black + ',' + m, "P0101 " + white + ',' + m}},
        {{QString::number(v120), QString::number(catalogue.M)}, {"P0101 " + white + ',' + m}},
        {{any, any},
         {"P0101 " + black + ',' + l, "P0101 " + black + ',' + m, "P0101 " + white + ',' + m}},
        {{}, {"P0101 " + black + ',' + l, "P0101 " + black + ',' + m, "P0101 " + white + ',' + m}},
    };
    // Sorted so that the expected rows compare equal to Selected's output whatever order the cases
    // list them in.
    for (const auto& c : cases) {
        QStringList expected = c.selected;
        expected.sort();
        EXPECT_EQ(Selected(PdtStyleDao::GetPdtCondition(shirt, c.chosen)), expected)
            << c.chosen.join(',').toStdString();
    }

    // A product without groups is selected by its code alone.
    F::AddStock(QStringLiteral("P010201"), QString());
    const SqlStatement plain =
        PdtStyleDao::GetPdtCondition(Record(QStringLiteral("P010201"), false), {});
    // A product without groups gives a bare equality with one bound value.
    EXPECT_EQ(plain.Text, QStringLiteral(" a.PdtCode = ?"));
    EXPECT_EQ(Selected(plain), QStringList{"P010201"});
}

// The same condition appears twice in one statement, after the first select and after the union.
// It must therefore end with nothing that blocks the text that follows it.
TEST_F(PdtStyleDaoTest, AConditionLeavesTheStatementOpenForMoreText) {
    CatalogueFixture::AddStock(QStringLiteral("P0101"), QStringLiteral("x"), 2);
    CatalogueFixture::AddStock(QStringLiteral("P010201"), QStringLiteral("y"), 3);
    // Both stock rows, with quantities 2 and 3, lie under P01.
    const SqlStatement condition =
        PdtStyleDao::GetPdtCondition(Record(QStringLiteral("P01"), true), {});
    const SqlStatement statement =
        SqlStatement(" select a.PdtCount, '0' as IsSum from PdtCount a where") + condition +
        SqlStatement(" union all select ") + SqlStatement(BaseDao::SumOrZero("a.PdtCount")) +
        SqlStatement(", '1' from PdtCount a where") + condition;
    QSqlQuery query(DBMgr::Instance().GetConnection());
    BaseDao().OpenSql(query, statement);
    double total = 0;
    // The loop keeps the value of the last row read, which the test expects to be the sum row: 2 +
    // 3 = 5.
    while (query.next())
        total = query.value(0).toDouble();
    EXPECT_EQ(total, 5.0);
}

// The plan of a sales listing over one month of a category: the date index
// drives the scan, the product index is not used per product.
TEST_F(PdtStyleDaoTest, ACategoryListingOverADateRangeIsDrivenByTheDateIndex) {
    // The date range of the statement is filled in from the values that
    // SqlDialect::DateRangeValues supplies.
    const SqlStatement listing =
        SqlStatement(QStringLiteral("explain query plan select a.PdtCode, a.PdtCount from "
                                    "PdtDecRecord a where ") +
                         SqlDialect::DateRange(QStringLiteral("a.DecDate")) +
                         QStringLiteral(" and"),
                     SqlDialect::DateRangeValues(QDate(2026, 3, 1), QDate(2026, 3, 31))) +
        PdtStyleDao::GetPdtCondition(Record(QStringLiteral("P01"), true), {});
    QSqlQuery query(DBMgr::Instance().GetConnection());
    BaseDao().OpenSql(query, listing);
    QStringList plan;
    while (query.next())
        plan << query.value(3).toString();
    const QString text = plan.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("SEARCH a USING INDEX PdtDecRecord_Date")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("PdtDecRecord_Pdt"))) << text.toStdString();
}

TEST_F(PdtStyleDaoTest, GroupsAndValuesAreReadAndWritten) {
    PdtStyleDao dao;
    // The code "0" yields both catalogue groups, Colour and Size.
    EXPECT_EQ(dao.GetPdtStyles(QStringLiteral("0")), StyleList({catalogue.Colour, catalogue.Size}));
    EXPECT_EQ(dao.GetPdtStyles(QStringLiteral("P0101")),
              StyleList({catalogue.Colour, catalogue.Size}));
    EXPECT_TRUE(dao.GetPdtStyles(QStringLiteral("P0102")).isEmpty());
    EXPECT_EQ(dao.GetStyleItems(catalogue.Size.Id),
              StyleAttrList({{catalogue.M, "M"}, {catalogue.L, "L"}, {catalogue.XL, "XL"}}));
    EXPECT_TRUE(dao.GetStyleItems(999).isEmpty());

    // A name with quotes and statement text must be stored and found again unchanged.
    const QString tricky = QStringLiteral("O'Brien'; drop table AllStyle; --");
    dao.InsertStyle(QString(), tricky);
    EXPECT_TRUE(dao.StyleNameExists(tricky));
    // LastInsertId after InsertStyle gives the new group's id, which the following calls use.
    const qint64 group = dao.LastInsertId();
    dao.UpdateStyle(group, QString(), QStringLiteral("材质"));
    EXPECT_FALSE(dao.StyleNameExists(tricky));
    EXPECT_TRUE(dao.StyleNameExists(QStringLiteral("材质")));

    dao.InsertStyleItem(group, QStringLiteral("棉"));
    const qint64 cotton = dao.LastInsertId();
    dao.InsertStyleItem(group, QStringLiteral("麻"));
    EXPECT_TRUE(dao.StyleItemExists(group, QStringLiteral("棉")));
    EXPECT_FALSE(dao.StyleItemExists(catalogue.Size.Id, QStringLiteral("棉")));
    dao.UpdateStyleItem(cotton, QStringLiteral("丝"));
    dao.DeleteStyleItem(cotton);
    // Of the two values inserted, cotton was renamed and then deleted, so only one value remains.
    EXPECT_EQ(dao.GetStyleItems(group).size(), 1);
    dao.DeleteStyleItems(group);
    dao.DeleteStyle(group);
    EXPECT_TRUE(dao.GetStyleItems(group).isEmpty());
    // Once the new group is deleted, only the two catalogue groups are left.
    EXPECT_EQ(dao.GetPdtStyles(QStringLiteral("0")).size(), 2);

    // Size is bound to P0101, as the earlier GetPdtStyles call shows; the new group was never
    // bound to any product.
    EXPECT_TRUE(dao.IsStyleBound(catalogue.Size.Id));
    EXPECT_FALSE(dao.IsStyleBound(group));
}

TEST_F(PdtStyleDaoTest, BindingsAndCodesOfOneProduct) {
    PdtStyleDao dao;
    dao.DeletePdtStyles(QStringLiteral("P0101"));
    EXPECT_TRUE(dao.GetPdtStyles(QStringLiteral("P0101")).isEmpty());
    // The groups come back in the order they were inserted, Size before Colour, which is the
    // reverse of the fixture's order.
    dao.InsertPdtStyles(QStringLiteral("P0101"), {catalogue.Size, catalogue.Colour});
    EXPECT_EQ(dao.GetPdtStyles(QStringLiteral("P0101")),
              StyleList({catalogue.Size, catalogue.Colour}));

    EXPECT_TRUE(dao.IsCodeStored(QStringLiteral("P0101")));
    // The second argument names a code to ignore, so P0101 does not count as stored when that code
    // is excluded.
    EXPECT_FALSE(dao.IsCodeStored(QStringLiteral("P0101"), QStringLiteral("P0101")));
    EXPECT_FALSE(dao.IsCodeStored(QStringLiteral("P09")));
    // Returns only those of the given codes that are stored; P09 is dropped.
    EXPECT_EQ(dao.StoredCodes({"P01", "P09", "P0201"}), QSet<QString>({"P01", "P0201"}));

    QSqlQuery query(DBMgr::Instance().GetConnection());
    dao.OpenSql(query, SqlStatement("select * from ProductDefine where PdtCode = 'P0102'"));
    ASSERT_TRUE(query.next());
    const PdtDefineInfo record = PdtStyleDao::ReadPdtDefine(query);
    EXPECT_EQ(record.Pdt_Name, QStringLiteral("外套"));
    EXPECT_EQ(record.ParentCode, QStringLiteral("P01"));
    EXPECT_TRUE(record.SortFlg);
    EXPECT_EQ(record.PdtCodeInt, 2);
    EXPECT_EQ(record.MaxChildCodeInt, 0);
}

// Two catalogue editors that opened the same revision: only the first save
// moves it on, the second is told and writes nothing.
TEST_F(PdtStyleDaoTest, TheCatalogueRevisionMovesOnOnlyFromTheValueItHolds) {
    // The revision starts at 0. AdvanceCatalogueRevision succeeds only when it is given the stored
    // value, and it then stores that value plus one. A stale value returns false and leaves the
    // revision unchanged.
    PdtStyleDao dao;
    EXPECT_EQ(dao.CatalogueRevision(), 0);
    EXPECT_FALSE(dao.AdvanceCatalogueRevision(3));
    EXPECT_EQ(dao.CatalogueRevision(), 0);
    EXPECT_TRUE(dao.AdvanceCatalogueRevision(0));
    EXPECT_FALSE(dao.AdvanceCatalogueRevision(0));
    EXPECT_EQ(dao.CatalogueRevision(), 1);
    EXPECT_TRUE(dao.AdvanceCatalogueRevision(1));
    EXPECT_FALSE(dao.AdvanceCatalogueRevision(1));
    EXPECT_EQ(dao.CatalogueRevision(), 2);
}

} // namespace
