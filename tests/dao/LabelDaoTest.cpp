/*
 * Checks the lookups used for printing labels: a variant's product name, specification name,
 * retail price and barcode; the variants of one posted purchase with their counts; and the list of
 * posted purchases to choose from. Each test posts purchase documents through DocumentDao on the
 * shop that BuildShop seeds, then reads them back through a fresh LabelDao. Retail prices and
 * barcodes come only from rows written by VariantSettingDao, so a variant without such a row has
 * neither.
 */
#include "dao/LabelDao.h"
#include "dao/DbError.h"
#include "dao/DocumentDao.h"
#include "dao/VariantSettingDao.h"
#include "support/LedgerFixture.h"
#include "support/QtPrinters.h"

namespace {

class LabelDaoTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        // Returns before BuildShop when the base fixture was skipped or has already failed, so no
        // shop is built on a database that is not there.
        if (IsSkipped() || HasFatalFailure())
            return;
        BuildShop();
    }

    // Posts one purchase from the supplier at index supplier of Suppliers and returns the new
    // document's Id, which is the key PurchaseLines takes.
    qint64 Purchase(const QDate& day, int supplier, const QList<DocumentLine>& lines) {
        Document d;
        d.Kind = DocKind::Purchase;
        d.Date = day;
        d.PartyId = Suppliers[supplier];
        d.OperatorId = Operator;
        d.Lines = lines;
        return DocumentDao().Post(d).Id;
    }

    // Every line gets the unit price 4.5 and 0 in the last field; between tests only the code,
    // style, style name and count change.
    static DocumentLine Line(const char* code, const char* style, const char* styleName,
                             double count) {
        return {QString::fromLatin1(code),
                QString::fromLatin1(style),
                QString::fromUtf8(styleName),
                count,
                4.5,
                0};
    }
};

TEST_F(LabelDaoTest, AVariantsLabelHasItsNameSpecificationAndRetailPrice) {
    // The purchase line is what stores the specification name of P0101 style "1"; the product name
    // itself comes from the seeded shop.
    Purchase(QDate(2026, 3, 1), 0, {Line("P0101", "1", "红色", 5)});
    VariantSetting price;
    price.PdtCode = QStringLiteral("P0101");
    price.PdtStyleString = QStringLiteral("1");
    price.RetailPrice = 12.5;
    price.Barcode = QStringLiteral("6901234567892");
    VariantSettingDao().Write(price);

    LabelDao dao;
    const LabelVariant red = dao.Variant(QStringLiteral("P0101"), QStringLiteral("1"));
    EXPECT_EQ(red.Name, QStringLiteral("茶杯"));
    EXPECT_EQ(red.StyleName, QStringLiteral("红色"));
    ASSERT_TRUE(red.RetailPrice.has_value());
    EXPECT_DOUBLE_EQ(*red.RetailPrice, 12.5);
    EXPECT_EQ(red.Barcode, QStringLiteral("6901234567892"));
    // Another variant of the product: no specification name stored, no price.
    const LabelVariant plain = dao.Variant(QStringLiteral("P0101"), QString());
    // The empty style string is a separate variant: the specification name stored for style "1"
    // does not carry over to it.
    EXPECT_EQ(plain.Name, QStringLiteral("茶杯"));
    EXPECT_EQ(plain.StyleName, QString());
    EXPECT_FALSE(plain.RetailPrice.has_value());
    EXPECT_EQ(plain.Barcode, QString());
    // An unknown product code gives an empty name instead of throwing.
    EXPECT_EQ(dao.Variant(QStringLiteral("P0199"), QString()).Name, QString());
}

TEST_F(LabelDaoTest, APurchaseGivesItsVariantsOnceEachWithTheirCounts) {
    VariantSetting coded;
    coded.PdtCode = QStringLiteral("P0103");
    coded.Barcode = QStringLiteral("SHOP-0103");
    // This setting has an empty style string, and its barcode later appears on the purchase's
    // P0103 line.
    VariantSettingDao().Write(coded);
    // The two P0101 style "1" lines, 2 and 3, merge into one entry of 5. Entries keep the order of
    // each variant's first line, so P0102 comes first, and the fractional count 1.5 passes through
    // unchanged.
    const qint64 id = Purchase(QDate(2026, 3, 2), 1,
                               {Line("P0102", "", "", 1.5), Line("P0101", "1", "红色", 2),
                                Line("P0103", "", "", 4), Line("P0101", "1", "红色", 3)});
    const QList<PurchasedVariant> lines = LabelDao().PurchaseLines(id);
    ASSERT_EQ(lines.size(), 3);
    const struct {
        const char* code;
        const char* name;
        const char* style;
        double count;
        const char* barcode;
    } expected[] = {{"P0102", "水壶", "", 1.5, ""},
                    {"P0101", "茶杯", "红色", 5, ""},
                    {"P0103", "餐盘", "", 4, "SHOP-0103"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].Variant.PdtCode, QString::fromLatin1(expected[i].code));
        EXPECT_EQ(lines[i].Variant.Name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(lines[i].Variant.StyleName, QString::fromUtf8(expected[i].style));
        EXPECT_DOUBLE_EQ(lines[i].Count, expected[i].count);
        EXPECT_EQ(lines[i].Variant.Barcode, QString::fromLatin1(expected[i].barcode));
    }
}

// The purchases are posted out of date order, so the order checked below comes from sorting by
// date, not from the order of posting.
TEST_F(LabelDaoTest, OnlyPostedPurchasesAreOfferedNewestFirst) {
    const qint64 march = Purchase(QDate(2026, 3, 2), 0, {Line("P0101", "", "", 1)});
    const qint64 april = Purchase(QDate(2026, 4, 9), 1, {Line("P0102", "", "", 1)});
    const qint64 january = Purchase(QDate(2026, 1, 20), 0, {Line("P0103", "", "", 1)});
    // A sale is no purchase.
    Document sale;
    sale.Kind = DocKind::Sale;
    sale.Date = QDate(2026, 5, 1);
    sale.OperatorId = Operator;
    sale.Paid = 9; // a walk-in client pays at once
    sale.Lines = {{QStringLiteral("P0101"), QString(), QString(), 1, 9, 0}};
    const qint64 saleId = DocumentDao().Post(sale).Id;

    LabelDao dao;
    const QList<PurchaseChoice> all = dao.RecentPurchases(10);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].Id, april);
    EXPECT_EQ(all[0].SupplierName, QStringLiteral("东方贸易"));
    EXPECT_EQ(all[0].Date, QDate(2026, 4, 9));
    // The document number starts with a fixed prefix followed by the purchase date as yyyyMMdd.
    EXPECT_TRUE(all[0].Number.startsWith(QStringLiteral("CG20260409")));
    EXPECT_EQ(all[1].Id, march);
    EXPECT_EQ(all[2].Id, january);
    ASSERT_EQ(dao.RecentPurchases(2).size(), 2);

    // PurchaseLines throws DbError both for a document that is a sale and for an id that names no
    // document.
    EXPECT_THROW(dao.PurchaseLines(saleId), DbError);
    EXPECT_THROW(dao.PurchaseLines(saleId + 100), DbError);
}

} // namespace
