/*
 * Tests the four record listings that FinanceDao builds: purchases, supplier returns, sales and
 * client returns. It checks which records a product choice and a date range select, which columns
 * each listing shows, its total row, and its use of the tables' indexes, and it also checks
 * SoldToClient. Listings pairs each table with its own date and count column names and its
 * builder, so each test loops over all four. Add writes records through those names, and Rows runs
 * a built statement and flattens each row into "a|b|c" text. Listed then reduces those rows to
 * remarks and the total.
 */
#include "dao/DBMgr.h"
#include "dao/FinanceDao.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"
#include "support/QueryPlan.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using Builder = SqlStatement (*)(const PdtDefineInfo&, const QStringList&, const QDate&,
                                 const QDate&);

// One listing and the columns its table names differently.
struct Listing {
    // The table is spliced into the SQL by name, so it must be a real table in the schema.
    const char* table;
    // Each table names its date and count columns differently; Add inserts through these two
    // names.
    const char* date;
    const char* count;
    // Every builder takes the product node, the chosen list entries and the inclusive date range.
    Builder build;
};

// The two return tables share ReturnDate, and the sale and client-return tables share PdtCount, so
// each entry lists its column names explicitly.
const Listing Listings[] = {
    {"PdtIncRecord", "IncDate", "IncCount", &FinanceDao::GetPdtIncRecordQrySql},
    {"SupplierPdtReturn", "ReturnDate", "ReturnCount", &FinanceDao::GetSupplierReturnQrySql},
    {"PdtDecRecord", "DecDate", "PdtCount", &FinanceDao::GetPdtDecRecordQrySql},
    {"ClientPdtReturn", "ReturnDate", "PdtCount", &FinanceDao::GetClientReturnQrySql},
};

class TradeListingTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The catalogue needs a working database, so a skipped or already failed setup stops here.
        if (IsSkipped() || HasFatalFailure())
            return;
        cat.Build();
    }

    static void Exec(const QString& sql, const QVariantList& values = {}) {
        BaseDao().ExecSql(sql, values);
    }

    // A record of `listing`'s table: the remark names it in the results.
    static void Add(const Listing& listing, const QString& code, const QString& style,
                    const QDate& date, double count, const QString& rem) {
        // Table and column names cannot be bound parameters, so they are formatted into the text;
        // the values stay bound, with the date written as ISO text.
        Exec(QStringLiteral("insert into %1 (%2, PdtCode, PdtStyleString, %3, Rem) "
                            "values (?, ?, ?, ?, ?)")
                 .arg(QString::fromLatin1(listing.table), QString::fromLatin1(listing.date),
                      QString::fromLatin1(listing.count)),
             {date.toString(Qt::ISODate), code, style, count, rem});
    }

    // Every row of the statement, its fields joined by "|".
    static QStringList Rows(const SqlStatement& statement) {
        // The query runs on DBMgr's connection, the same one BaseDao wrote the records through.
        QSqlQuery query(DBMgr::Instance().GetConnection());
        BaseDao().OpenSql(query, statement);
        QStringList rows;
        // The document columns have a test of their own.
        const QStringList document = {QStringLiteral("DocNo"), QStringLiteral("DocState"),
                                      QStringLiteral("DocId")};
        while (query.next()) {
            QStringList fields;
            // Fields named DocNo, DocState or DocId are left out, case-insensitively, so the rows
            // keep only the listing columns.
            for (int i = 0; i < query.record().count(); ++i)
                if (!document.contains(query.record().fieldName(i), Qt::CaseInsensitive))
                    // A server types its nulls (a null count reads 0): empty, as on a file.
                    fields << (query.isNull(i) ? QString() : query.value(i).toString());
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Builds a two-list style string, colour group then size group, each as "groupId:entryId".
    QString Shirt(qint64 colour, qint64 size) const {
        return QStringLiteral("%1:%2,%3:%4")
            .arg(cat.Colour.Id)
            .arg(colour)
            .arg(cat.Size.Id)
            .arg(size);
    }
    PdtDefineInfo Node(const QString& code) const {
        PdtDefineInfo record;
        record.PdtCode = code;
        // Codes shorter than five characters ("P", "P01") and P0102 are flagged as sorts, and the
        // cases expect these nodes to take every product below them.
        record.SortFlg = code.size() < 5 || code == QStringLiteral("P0102");
        // The number of Styles sets how many entries a choice needs: two for P0101, one for
        // P010201 and P0201, none for the sorts.
        if (code == QStringLiteral("P0101"))
            record.Styles = {cat.Colour, cat.Size};
        else if (code == QStringLiteral("P010201"))
            record.Styles = {cat.Size};
        else if (code == QStringLiteral("P0201"))
            record.Styles = {cat.Colour};
        return record;
    }

    CatalogueFixture cat;
    // The range runs from 10 to 31 January, and the records on 9 January and 1 February must fall
    // outside it.
    const QDate Start{2026, 1, 10};
    const QDate End{2026, 1, 31};
};

// The detail rows' remarks in listing order, then the total row's count
// (the total row: IsSum 1, no date).
QStringList Listed(const QStringList& rows) {
    QStringList listed;
    for (const QString& row : rows) {
        const QStringList fields = row.split(QLatin1Char('|'));
        // The total row has no date in its first field and the IsSum flag 1 in its last.
        const bool total = fields.last() == QStringLiteral("1") && fields.first().isEmpty();
        // Field 4 is the count column, where the total holds the summed count; a detail row's
        // remark sits just before its IsSum flag.
        listed << (total ? QStringLiteral("total ") + fields[4] : fields[fields.size() - 2]);
    }
    return listed;
}

TEST_F(TradeListingTest, AProductChoiceAndADateRangeSelectTheRecordsOfEachListing) {
    const QString redM = Shirt(cat.Red, cat.M);
    struct Case {
        const char* code;
        QStringList chosen;
        QStringList listed;
    };
    // "-1" picks any entry of a list, and the test comments call that choice "不限".
    const QString any = QStringLiteral("-1");
    const QString red = QString::number(cat.Red), blue = QString::number(cat.Blue);
    const QString m = QString::number(cat.M), l = QString::number(cat.L);
    // The totals add the counts in range: P takes start 1, deep 4, other 4 and end 6, which is 15;
    // P01 drops other, which is 11; P0101 with red takes start alone, 1.
    const Case cases[] = {
        // The root and the categories take every product below them, at any depth.
        {"P", {}, {"start", "deep", "other", "end", "total 15"}},
        {"P01", {}, {"start", "deep", "end", "total 11"}},
        {"P0102", {}, {"deep", "total 4"}},
        // A product with every list on "不限" takes all its variants.
        {"P0101", {any, any}, {"start", "end", "total 7"}},
        {"P0101", {red, any}, {"start", "total 1"}},
        {"P0101", {any, l}, {"end", "total 6"}},
        // Nothing listed still gives the total row, with zeros.
        {"P0101", {blue, m}, {"total 0"}},
        {"P010201", {any}, {"deep", "total 4"}},
    };
    for (const Listing& listing : Listings) {
        SCOPED_TRACE(listing.table);
        // Clearing the table makes each listing start from only the six records below.
        Exec(QStringLiteral("delete from ") + QString::fromLatin1(listing.table));
        // Listed by date whatever the booking order; the days next to the
        // range stay out.
        Add(listing, "P0101", Shirt(cat.Blue, cat.L), End, 6, "end");
        Add(listing, "P0201", QStringLiteral("%1:%2").arg(cat.Colour.Id).arg(cat.Red),
            Start.addDays(5), 4, "other");
        Add(listing, "P0101", redM, Start, 1, "start");
        Add(listing, "P010201", QStringLiteral("%1:%2").arg(cat.Size.Id).arg(cat.M),
            Start.addDays(2), 4, "deep");
        // A count of 100 on the two days just outside the range would show up in any total that
        // let them in.
        Add(listing, "P0101", redM, Start.addDays(-1), 100, "before");
        Add(listing, "P0101", redM, End.addDays(1), 100, "after");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code + (" " + c.chosen.join(',').toStdString()));
            EXPECT_EQ(Listed(Rows(
                          listing.build(Node(QString::fromLatin1(c.code)), c.chosen, Start, End))),
                      c.listed);
        }
    }
}

TEST_F(TradeListingTest, EachListingShowsItsColumnsAndSumsThemInTheTotalRow) {
    // Each lambda inserts a party and returns its new id, which the records below refer to.
    const qint64 client = [] {
        BaseDao dao;
        dao.InsertRecord("ClientInfo", {"ClientName"}, {QStringLiteral("张三")});
        return dao.LastInsertId();
    }();
    const qint64 supplier = [] {
        BaseDao dao;
        dao.InsertRecord("SupplierInfo", {"SupplierName"}, {QStringLiteral("华联百货")});
        return dao.LastInsertId();
    }();
    const QString style = Shirt(cat.Red, cat.M);
    // This row maps the style string to the display name "红 M" that the detail rows show.
    Exec("insert into PdtStyleStringMap values (?, ?)", {style, QStringLiteral("红 M")});
    const QVariantList head = {QStringLiteral("2026-01-12"), QStringLiteral("P0101"), style};
    // Two records each: count 2 at 10, extra 1, paid or received 15, open 4 or 6, profit -3.
    for (int i = 0; i < 2; ++i) {
        // The doubled quote is SQL escaping, so the remark reads O'Brien in the expected row.
        Exec("insert into PdtIncRecord (IncDate, PdtCode, PdtStyleString, IncCount, IncPrice, "
             "ExtraPay, ActuallyPay, ShouldPay, SupplierId, OperatorId, Rem) "
             "values (?, ?, ?, 2, 10, 1, 15, 6, ?, 1, 'O''Brien')",
             head + QVariantList{supplier});
        Exec("insert into SupplierPdtReturn (ReturnDate, PdtCode, PdtStyleString, ReturnCount, "
             "ReturnPrice, ExtraPay, Profit, ActuallyIncome, ShouldIncome, SupplierId, "
             "OperatorId, Rem) values (?, ?, ?, 2, 10, 1, -3, 15, 4, ?, 1, '')",
             head + QVariantList{supplier});
        Exec("insert into PdtDecRecord (DecDate, PdtCode, PdtStyleString, PdtCount, PdtPrice, "
             "PdtProfit, ExtraPay, ActuallyIncome, ShouldIncome, SaleId, ClientId, "
             "ClientFromType, Rem) values (?, ?, ?, 2, 10, -3, 1, 15, 4, 1, ?, 11, '')",
             head + QVariantList{client});
        // ClientId -1 is a client with no record, so the client name field comes out empty.
        Exec("insert into ClientPdtReturn (ReturnDate, PdtCode, PdtStyleString, PdtCount, "
             "PdtPrice, PdtProfit, ExtraPay, ActuallyPay, ShouldPay, SaleId, ClientId, "
             "ClientFromType, Rem) values (?, ?, ?, 2, 10, -3, 1, 15, 6, 1, -1, 12, '')",
             head);
    }
    const QStringList all = {QStringLiteral("-1"), QStringLiteral("-1")};
    const PdtDefineInfo shirt = Node(QStringLiteral("P0101"));
    struct Case {
        Builder build;
        const char* detail;
        const char* total;
    };
    // Each detail row shows count 2 at 10, then amount 20 or extra 1, and 21 is 2 × 10 + 1; the
    // total doubles every summed column, such as 42, 30 and 12.
    const Case cases[] = {
        {&FinanceDao::GetPdtIncRecordQrySql,
         "2026-01-12|P0101|衬衫|红 M|2|10|1|21|15|6|华联百货|Admin|O'Brien|0",
         "||||4||2|42|30|12||||1"},
        {&FinanceDao::GetSupplierReturnQrySql,
         "2026-01-12|P0101|衬衫|红 M|2|10|1|-3|15|4|华联百货|Admin||0", "||||4||2|-6|30|8||||1"},
        {&FinanceDao::GetPdtDecRecordQrySql,
         "2026-01-12|P0101|衬衫|红 M|2|10|20|1|-3|15|4|张三|网上商城|Admin||0",
         "||||4||40|2|-6|30|8|||||1"},
        // A walk-in client has no name.
        {&FinanceDao::GetClientReturnQrySql,
         "2026-01-12|P0101|衬衫|红 M|2|10|20|1|-3|15|6||网上拍卖平台|Admin||0",
         "||||4||40|2|-6|30|12|||||1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        const QString detail = QString::fromUtf8(c.detail);
        // The two records are identical, so the listing gives two equal detail rows and then the
        // total.
        EXPECT_EQ(Rows(c.build(shirt, all, Start, End)),
                  (QStringList{detail, detail, QString::fromUtf8(c.total)}));
    }
}

TEST_F(TradeListingTest, TheRecordTablesIndexesServeTheListings) {
    PdtDefineInfo category = Node(QStringLiteral("P01"));
    for (const Listing& listing : Listings) {
        // A sort node and a single product build different product filters, and both must use an
        // index.
        for (const PdtDefineInfo& record : {category, Node(QStringLiteral("P0101"))}) {
            const SqlStatement statement =
                listing.build(record, {QStringLiteral("-1"), QStringLiteral("-1")}, Start, End);
            const QStringList plan = QueryPlan(statement);
            const QString table = QString::fromLatin1(listing.table);
            SCOPED_TRACE(plan.join(QLatin1Char('\n')).toStdString());
            // The plan text must never show the table alias a scanned in full, only searched
            // through an index.
            EXPECT_FALSE(plan.join(QLatin1Char('\n')).contains(QStringLiteral("SCAN a")));
            EXPECT_TRUE(plan.join(QLatin1Char('\n')).contains(QStringLiteral("SEARCH a USING")));
        }
    }
}

TEST_F(TradeListingTest, TheUnitsSoldToAClientAreCountedPerVariant) {
    const QString redM = Shirt(cat.Red, cat.M);
    const auto sell = [](const QString& code, const QString& style, double count, qint64 client) {
        Exec("insert into PdtDecRecord (DecDate, PdtCode, PdtStyleString, PdtCount, ClientId) "
             "values ('2026-01-12', ?, ?, ?, ?)",
             {code, style, count, client});
    };
    sell("P0101", redM, 2, 7);
    sell("P0101", redM, 0.5, 7);
    sell("P0101", redM, 3, -1);
    sell("P0101", Shirt(cat.Blue, cat.M), 4, 7);
    // This sale has no style, so the lookup below must match the empty style string as its own
    // variant.
    sell("P0201", QString(), 9, 7);
    FinanceDao finance;
    // Client 7 bought red M twice: 2 + 0.5 = 2.5; the blue M sale and the other product are not
    // counted.
    EXPECT_EQ(finance.SoldToClient(7, "P0101", redM), 2.5);
    EXPECT_EQ(finance.SoldToClient(-1, "P0101", redM), 3);
    // A client with no sales of the variant gets 0, not an error.
    EXPECT_EQ(finance.SoldToClient(8, "P0101", redM), 0);
    EXPECT_EQ(finance.SoldToClient(7, "P0201", QString()), 9);
}

} // namespace
