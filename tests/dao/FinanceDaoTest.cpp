/*
 * Checks FinanceDao's guards against seeded rows: whether a client or supplier may be deleted,
 * whether a code or code prefix is in stock, whether a product variant has been traded, and
 * whether any code of a long list is in stock or traded. Each test writes rows straight through
 * SQL or CatalogueFixture, then asks the DAO. The expected answers follow only from which record
 * tables hold a matching row.
 */
#include "dao/FinanceDao.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

namespace {

class FinanceDaoTest : public DbTest {
protected:
    // Runs raw SQL through a fresh BaseDao, so rows can be seeded with just the columns the checks
    // read.
    static void Exec(const QString& sql) { BaseDao().ExecSql(sql); }
};

TEST_F(FinanceDaoTest, APartyCanBeDeletedOnlyWithoutTradeOrSettlement) {
    FinanceDao finance;
    // Client ids 1, 2 and 3 each appear in exactly one kind of record (sale, client return, other
    // income). Id 4 appears only in the balance table.
    Exec("insert into PdtDecRecord(PdtCode, DecDate, ClientId) values('P0101', '2026-01-02', 1)");
    Exec("insert into ClientPdtReturn(PdtCode, ReturnDate, ClientId) values('P0101', '2026-01-02', "
         "2)");
    Exec("insert into OtherIncome(IncomeDate, IncomeType, ClientId) values('2026-01-02', 39, 3)");
    Exec("insert into ShouldIncomeAmount(ClientId, ShouldIncomeType) values(4, 42)");
    // Suppliers mirror the clients: ids 1 to 3 in purchase, supplier return and other income, and
    // id 4 only in the balance table.
    Exec("insert into PdtIncRecord(IncDate, PdtCode, SupplierId) values('2026-01-02', 'P0101', 1)");
    Exec("insert into SupplierPdtReturn(ReturnDate, PdtCode, SupplierId) values('2026-01-02', "
         "'P0101', 2)");
    Exec("insert into OtherIncome(IncomeDate, IncomeType, SupplierId) values('2026-01-02', 40, 3)");
    Exec("insert into ShouldIncomeAmount(SupplierId, ShouldIncomeType) values(4, 43)");
    // Every id from 1 to 3 has both a client record and a supplier record, so both checks must
    // refuse all three.
    for (qint64 id : {1, 2, 3}) {
        EXPECT_FALSE(finance.CanDeleteClient(id)) << id;
        EXPECT_FALSE(finance.CanDeleteSupplier(id)) << id;
    }
    // A balance row alone does not count.
    EXPECT_TRUE(finance.CanDeleteClient(4));
    EXPECT_TRUE(finance.CanDeleteSupplier(4));
}

TEST_F(FinanceDaoTest, StockIsFoundByCodeOrByPrefix) {
    FinanceDao finance;
    CatalogueFixture::AddStock(QStringLiteral("P010201"), QStringLiteral("3:5"));
    // With the prefix flag set, "P01" and "P0102" both start the stored "P010201". Without it only
    // the full code matches, so "P01" fails below.
    EXPECT_TRUE(finance.IsCodeInStock(QStringLiteral("P01"), true));
    EXPECT_TRUE(finance.IsCodeInStock(QStringLiteral("P0102"), true));
    EXPECT_TRUE(finance.IsCodeInStock(QStringLiteral("P010201"), false));
    EXPECT_FALSE(finance.IsCodeInStock(QStringLiteral("P01"), false));
    EXPECT_FALSE(finance.IsCodeInStock(QStringLiteral("P02"), true));
    // "P0103" shares "P01" with the stored code but is not its prefix, so it must not match.
    EXPECT_FALSE(finance.IsCodeInStock(QStringLiteral("P0103"), true));
}

TEST_F(FinanceDaoTest, AVariantCountsAsTradedOnlyThroughPurchasesSalesAndReturns) {
    FinanceDao finance;
    // Loss and change records carry the same code and style, yet IsPdtStyleUsed must still answer
    // false.
    CatalogueFixture::AddRecord(QStringLiteral("PdtLoss"), QStringLiteral("P0101"),
                                QStringLiteral("3:5"));
    CatalogueFixture::AddRecord(QStringLiteral("PdtChange"), QStringLiteral("P0101"),
                                QStringLiteral("3:5"));
    EXPECT_FALSE(finance.IsPdtStyleUsed(QStringLiteral("P0101"), QStringLiteral("3:5")));
    for (const char* table :
         {"PdtIncRecord", "SupplierPdtReturn", "PdtDecRecord", "ClientPdtReturn"}) {
        // Each table gets its own code, "C" plus the table name, so a hit can come only from the
        // row just added.
        const QString code = QStringLiteral("C") + QString::fromLatin1(table);
        CatalogueFixture::AddRecord(QString::fromLatin1(table), code, QStringLiteral("3:5"));
        EXPECT_TRUE(finance.IsPdtStyleUsed(code, QStringLiteral("3:5"))) << table;
        // The same code with style "3:6" stays false, so the style string must match as well as
        // the code.
        EXPECT_FALSE(finance.IsPdtStyleUsed(code, QStringLiteral("3:6"))) << table;
    }
}

TEST_F(FinanceDaoTest, ListsOfCodesAreAskedInBatches) {
    FinanceDao finance;
    QStringList codes;
    for (int i = 0; i < 1200; ++i)
        codes << QStringLiteral("Q%1").arg(i);
    EXPECT_FALSE(finance.IsAnyCodeInStock(codes));
    EXPECT_FALSE(finance.IsAnyCodeTraded(codes));
    // Q1100 and Q1199 sit near the end of the 1200 codes, so a lookup that splits the list must
    // still reach them. A PdtChange row counts as traded here, unlike in IsPdtStyleUsed.
    CatalogueFixture::AddStock(QStringLiteral("Q1100"), QString());
    CatalogueFixture::AddRecord(QStringLiteral("PdtChange"), QStringLiteral("Q1199"));
    EXPECT_TRUE(finance.IsAnyCodeInStock(codes));
    EXPECT_TRUE(finance.IsAnyCodeTraded(codes));
    // An empty list must answer false.
    EXPECT_FALSE(finance.IsAnyCodeInStock({}));
}

} // namespace
