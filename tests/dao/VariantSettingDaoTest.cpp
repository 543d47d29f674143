/*
 * Tests VariantSettingDao on a ledger fixture shop. Settings are keyed by product code and style
 * string and hold a retail price, a minimum count, a reorder count and a barcode. The tests cover
 * storing and removing settings, rejecting values out of range with a DbError that names the
 * field, the low-stock list and its suggested order, and a client's last sale price. They also
 * cover reading, checking, looking up and handing out barcodes. Setting and Coded build settings,
 * Sell posts sales through PdtStockDao, and Text flattens the low-stock rows for comparison.
 */
#include "dao/VariantSettingDao.h"
#include "dao/Barcode.h"
#include "dao/DbError.h"
#include "dao/Money.h"
#include "support/LedgerFixture.h"
#include "support/QtPrinters.h"

#include <cmath>
#include <limits>

namespace {

class VariantSettingDaoTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        // BuildShop provides the products and clients the tests name, such as P0101 茶杯 and
        // Clients.
        BuildShop();
    }

    // An empty optional means the price or minimum is not set, while the reorder count is always a
    // number.
    static VariantSetting Setting(const QString& code, const QString& style,
                                  std::optional<double> price, std::optional<double> minimum,
                                  double reorder) {
        VariantSetting setting;
        setting.PdtCode = code;
        setting.PdtStyleString = style;
        setting.RetailPrice = price;
        setting.MinCount = minimum;
        setting.ReorderCount = reorder;
        return setting;
    }

    void Sell(const QString& code, const QString& style, double count, double price,
              const QDate& date, qint64 client = -1) {
        PdtStockDao::Sale sale;
        sale.PdtCode = code;
        sale.PdtStyleString = style;
        sale.PdtCount = count;
        sale.PdtPrice = price;
        // The income is rounded to cents, so 1 × 4.5 posts 4.50.
        sale.ActuallyIncome = RoundMoney(count * price);
        sale.DecDate = date;
        sale.ClientId = client;
        Dao().AddPdtDecRecord(sale);
    }

    static QString Text(const QList<LowStockRow>& rows) {
        QStringList lines;
        for (const LowStockRow& r : rows)
            lines << QStringLiteral("%1 %2 [%3] %4/%5 sold %6 order %7")
                         .arg(r.PdtCode, r.PdtName, r.PdtStyleString)
                         .arg(r.Count)
                         .arg(r.MinCount)
                         .arg(r.Sold)
                         .arg(r.Suggested);
        return lines.join(QLatin1Char('\n'));
    }

    // The date is fixed so that the 30-day period, from today minus 29 days, gives the same
    // results on every run.
    const QDate today{2026, 12, 13};
};

TEST_F(VariantSettingDaoTest, ASettingIsStoredReadBackAndRemovedWhenNothingIsSet) {
    VariantSettingDao dao;
    EXPECT_TRUE(dao.Read(QStringLiteral("P0101"), QStringLiteral("1:2")).IsEmpty());

    dao.Write(Setting(QStringLiteral("P0101"), QStringLiteral("1:2"), 12.345, std::nullopt, 0));
    // The empty style string is a key of its own, distinct from "1:2", and a reorder count alone
    // is enough to keep a row.
    dao.Write(Setting(QStringLiteral("P0101"), QString(), std::nullopt, 0.0, 6));
    const VariantSetting read = dao.Read(QStringLiteral("P0101"), QStringLiteral("1:2"));
    ASSERT_TRUE(read.RetailPrice.has_value());
    EXPECT_DOUBLE_EQ(*read.RetailPrice, 12.35); // cents, like every price
    EXPECT_FALSE(read.MinCount.has_value());
    // A minimum of 0 is set, unlike none.
    const VariantSetting plain = dao.Read(QStringLiteral("P0101"), QString());
    ASSERT_TRUE(plain.MinCount.has_value());
    EXPECT_EQ(*plain.MinCount, 0);
    EXPECT_EQ(plain.ReorderCount, 6);
    // ReadProduct returns every row of the product, here the "1:2" row and the one with no style.
    EXPECT_EQ(dao.ReadProduct(QStringLiteral("P0101")).size(), 2);

    // Writing again replaces; writing nothing removes the row.
    dao.Write(Setting(QStringLiteral("P0101"), QStringLiteral("1:2"), 8.0, 3.0, 0));
    // A second Write of the same key replaces the row rather than adding one, so the count stays
    // at 2.
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 2);
    EXPECT_EQ(*dao.Read(QStringLiteral("P0101"), QStringLiteral("1:2")).MinCount, 3);
    dao.Write(
        Setting(QStringLiteral("P0101"), QStringLiteral("1:2"), std::nullopt, std::nullopt, 0));
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 1);
}

TEST_F(VariantSettingDaoTest, ValuesOutsideTheLedgersRangeAreRefusedAndNothingIsWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case breaks one field, by being negative, twice the ledger maximum, NaN or infinite,
    // and names the label the error must contain.
    const struct {
        std::optional<double> price, minimum;
        double reorder;
        const char* named;
    } cases[] = {
        {-0.01, std::nullopt, 0, "零售价"},
        {MaxMoney * 2, std::nullopt, 0, "零售价"},
        {nan, std::nullopt, 0, "零售价"},
        {std::nullopt, -1.0, 0, "最低库存"},
        {std::nullopt, MaxCount * 2, 0, "最低库存"},
        {std::nullopt, 2.0, -3, "补货数量"},
        {std::nullopt, 2.0, INFINITY, "补货数量"},
    };
    VariantSettingDao dao;
    for (const auto& c : cases) {
        try {
            dao.Write(Setting(QStringLiteral("P0102"), QString(), c.price, c.minimum, c.reorder));
            // This line runs only if Write did not throw for the case.
            ADD_FAILURE() << c.named;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().contains(QString::fromUtf8(c.named))) << e.Text().toStdString();
        }
    }
    // No refused case may leave a row behind, not even the fields that were valid.
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 0);
}

TEST_F(VariantSettingDaoTest, TheListHoldsVariantsAtOrBelowTheirMinimumWithTheMonthsSales) {
    // The period is the 30 days ending today, and the sale of 4 the day before it counts against
    // stock but not as sold.
    const QDate from = today.addDays(-29);
    Stock(QStringLiteral("P0101"), QStringLiteral("1:1"), 20, 2, from.addDays(-10),
          QStringLiteral("红"));
    Stock(QStringLiteral("P0101"), QStringLiteral("1:2"), 20, 2, from.addDays(-10),
          QStringLiteral("蓝"));
    Stock(QStringLiteral("P0102"), QString(), 10, 5, from.addDays(-10));
    // 红: 20 - 4 (before the period) - 3 - 5 = 8, minimum 8: listed.
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 4, 3, from.addDays(-1));
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 3, 3, from);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 5, 3, today);
    // 蓝: 20 - 1 = 19 above its minimum 18; sales of another variant do not count.
    Sell(QStringLiteral("P0101"), QStringLiteral("1:2"), 1, 3, today);
    // 水壶: 10, minimum 15 and no reorder count; no sales.
    VariantSettingDao dao;
    // For 红 the suggested order is 8 + 12 − 8 = 12; for 水壶 it is 15 + 0 − 10 = 5.
    dao.Write(Setting(QStringLiteral("P0101"), QStringLiteral("1:1"), 3.0, 8.0, 12));
    dao.Write(Setting(QStringLiteral("P0101"), QStringLiteral("1:2"), std::nullopt, 18.0, 5));
    dao.Write(Setting(QStringLiteral("P0102"), QString(), std::nullopt, 15.0, 0));
    // 餐盘: never stocked (no count row), minimum 0: at its minimum.
    dao.Write(Setting(QStringLiteral("P0103"), QString(), std::nullopt, 0.0, 4));
    // A price alone never lists a variant; nor does a product no longer in the catalogue.
    dao.Write(Setting(QStringLiteral("P0103"), QStringLiteral("1:1"), 9.0, std::nullopt, 0));
    dao.Write(Setting(QStringLiteral("P0999"), QString(), std::nullopt, 5.0, 1));

    // Rows come in code then style order, and P0103 with no count row reads as 0 in stock.
    EXPECT_EQ(Text(dao.LowStock(from, today)),
              QStringLiteral("P0101 茶杯 [1:1] 8/8 sold 8 order 12\n"
                             "P0102 水壶 [] 10/15 sold 0 order 5\n"
                             "P0103 餐盘 [] 0/0 sold 0 order 4"));
    // The style's display name is the one given when the variant was stocked.
    EXPECT_EQ(dao.LowStock(from, today).front().PdtStyleStringName, QStringLiteral("红"));
}

TEST_F(VariantSettingDaoTest, TheSuggestedOrderFillsUpToMinimumPlusReorder) {
    const struct {
        double count, minimum, reorder, suggested;
    } cases[] = {{8, 8, 12, 12}, {3, 8, 12, 17}, {-2, 5, 0, 7}, {10, 8, 0, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(VariantSettingDao::SuggestedOrder(c.count, c.minimum, c.reorder), c.suggested)
            << c.count << ' ' << c.minimum << ' ' << c.reorder;
}

TEST_F(VariantSettingDaoTest, TheLastPriceIsTheClientsLatestSaleOfThatVariant) {
    Stock(QStringLiteral("P0101"), QStringLiteral("1:1"), 50, 2, today.addDays(-40));
    Stock(QStringLiteral("P0101"), QStringLiteral("1:2"), 50, 2, today.addDays(-40));
    const qint64 zhang = Clients[0], li = Clients[1];
    // Zhang's sales are posted out of date order, so the latest by date, 4.2 on today − 1, must
    // win over the last one posted.
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 4.5, today.addDays(-3), zhang);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 4.2, today.addDays(-1), zhang);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 4.0, today.addDays(-2), zhang);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 3.9, today, li);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:2"), 1, 5.5, today, zhang);
    // This sale has the default client −1, yet the lookup for −1 below still finds no price.
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 3.0, today);

    VariantSettingDao dao;
    EXPECT_EQ(dao.LastSalePrice(zhang, QStringLiteral("P0101"), QStringLiteral("1:1")), 4.2);
    EXPECT_EQ(dao.LastSalePrice(li, QStringLiteral("P0101"), QStringLiteral("1:1")), 3.9);
    EXPECT_EQ(dao.LastSalePrice(li, QStringLiteral("P0101"), QStringLiteral("1:2")), std::nullopt);
    EXPECT_EQ(dao.LastSalePrice(-1, QStringLiteral("P0101"), QStringLiteral("1:1")), std::nullopt);
}

VariantSetting Coded(const QString& code, const QString& style, const QString& barcode) {
    VariantSetting setting;
    setting.PdtCode = code;
    setting.PdtStyleString = style;
    setting.Barcode = barcode;
    return setting;
}

TEST_F(VariantSettingDaoTest, ABarcodeIsStoredTrimmedAndFoundAsItsVariant) {
    VariantSettingDao dao;
    VariantSetting setting =
        Coded(QStringLiteral("P0101"), QStringLiteral("1:2"), QStringLiteral(" 6901234567892\n"));
    setting.RetailPrice = 5.0;
    dao.Write(setting);
    EXPECT_EQ(dao.Read(QStringLiteral("P0101"), QStringLiteral("1:2")).Barcode,
              QStringLiteral("6901234567892"));
    // A barcode alone is a setting worth a row.
    dao.Write(Coded(QStringLiteral("P0102"), QString(), QStringLiteral("036000291452")));
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 2);

    const struct {
        QString scanned;
        std::optional<VariantKey> found;
    } cases[] = {
        {QStringLiteral("6901234567892"), VariantKey{"P0101", "1:2"}},
        {QStringLiteral("6901234567892\r\n"), VariantKey{"P0101", "1:2"}},
        {QStringLiteral("036000291452"), VariantKey{"P0102", ""}},
        {QStringLiteral("0036000291452"), VariantKey{"P0102", ""}}, // a UPC-A read as EAN-13
        {QStringLiteral("4006381333931"), std::nullopt},
        {QStringLiteral("690123456789"), std::nullopt}, // a part of a code
        {QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<VariantKey> found = dao.FindByBarcode(c.scanned);
        EXPECT_EQ(found.has_value(), c.found.has_value()) << c.scanned.toStdString();
        if (found && c.found) {
            EXPECT_EQ(found->PdtCode, c.found->PdtCode);
            EXPECT_EQ(found->PdtStyleString, c.found->PdtStyleString);
        }
    }

    // Blanks are no barcode; without one the row keeps its price.
    setting.Barcode = QStringLiteral("  ");
    dao.Write(setting);
    EXPECT_EQ(dao.Read(QStringLiteral("P0101"), QStringLiteral("1:2")).Barcode, std::nullopt);
    EXPECT_EQ(dao.FindByBarcode(QStringLiteral("6901234567892")), std::nullopt);
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 2);
}

TEST_F(VariantSettingDaoTest, ABarcodeThatCannotBePrintedIsRefusedAndNothingIsWritten) {
    const struct {
        QString barcode;
        const char* says;
    } cases[] = {
        {QStringLiteral("6901234567890"), "校验位"},
        {QStringLiteral("96385075"), "校验位"},
        {QStringLiteral("036000291453"), "校验位"},
        {QStringLiteral("条码"), "不能打印"},
        {QString(49, u'7'), "48"},
    };
    VariantSettingDao dao;
    for (const auto& c : cases) {
        try {
            dao.Write(Coded(QStringLiteral("P0101"), QString(), c.barcode));
            ADD_FAILURE() << c.barcode.toStdString();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().contains(QString::fromUtf8(c.says))) << e.Text().toStdString();
        }
    }
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 0);
}

TEST_F(VariantSettingDaoTest, ABarcodeOfAnotherVariantIsRefusedNamingThatVariant) {
    Stock(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 2, today, QStringLiteral("红"));
    VariantSettingDao dao;
    dao.Write(
        Coded(QStringLiteral("P0101"), QStringLiteral("1:1"), QStringLiteral("036000291452")));
    VariantSetting other = Coded(QStringLiteral("P0102"), QString(), QString());
    other.RetailPrice = 3.0;
    dao.Write(other);
    // The table dump taken here proves that no refused write changes anything.
    const QStringList before = DumpTables();

    // The same code, or the same symbol read as EAN-13, on another variant.
    for (const QString& code : {QStringLiteral("036000291452"), QStringLiteral("0036000291452")}) {
        for (const VariantKey& variant :
             {VariantKey{"P0102", ""}, VariantKey{"P0101", "1:2"}, VariantKey{"P0103", ""}}) {
            try {
                dao.Write(Coded(variant.PdtCode, variant.PdtStyleString, code));
                ADD_FAILURE() << code.toStdString() << " " << variant.PdtCode.toStdString();
            } catch (const DbError& e) {
                EXPECT_TRUE(e.Text().contains(QStringLiteral("P0101 茶杯 红")))
                    << e.Text().toStdString();
                EXPECT_TRUE(e.Text().contains(QStringLiteral("036000291452")))
                    << e.Text().toStdString();
            }
        }
    }
    EXPECT_EQ(DumpTables(), before);

    // A product removed from the catalogue holds its code no more.
    BaseDao().ExecSql(QStringLiteral("delete from ProductDefine where PdtCode = 'P0101'"));
    dao.Write(Coded(QStringLiteral("P0102"), QString(), QStringLiteral("0036000291452")));
    EXPECT_EQ(dao.FindByBarcode(QStringLiteral("036000291452")), (VariantKey{"P0102", ""}));
    EXPECT_EQ(dao.Read(QStringLiteral("P0101"), QStringLiteral("1:1")).Barcode, std::nullopt);
    AddProduct(QStringLiteral("P0101"), QStringLiteral("茶杯"));
    // A blank frees P0102's code again, so the re-added P0101 1:1 can store it once more.
    dao.Write(Coded(QStringLiteral("P0102"), QString(), QStringLiteral(" ")));

    // The variant that holds it may store it again, with other values.
    VariantSetting again =
        Coded(QStringLiteral("P0101"), QStringLiteral("1:1"), QStringLiteral("036000291452"));
    again.MinCount = 2.0;
    dao.Write(again);
    EXPECT_EQ(dao.FindByBarcode(QStringLiteral("036000291452")), (VariantKey{"P0101", "1:1"}));
    EXPECT_EQ(*dao.Read(QStringLiteral("P0101"), QStringLiteral("1:1")).MinCount, 2);
}

TEST_F(VariantSettingDaoTest, InStoreBarcodesGoToEveryKnownVariantWithoutOne) {
    // P0101 has a specification group: its variants are the stocked ones.
    BaseDao().InsertRecord(QStringLiteral("PdtStyle"),
                           {QStringLiteral("PdtCode"), QStringLiteral("StyleId")},
                           {QStringLiteral("P0101"), 1});
    Stock(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 2, today, QStringLiteral("红"));
    Stock(QStringLiteral("P0101"), QStringLiteral("1:2"), 1, 2, today, QStringLiteral("蓝"));
    VariantSettingDao dao;
    const QString own = QStringLiteral("6901234567892");
    const QString inStore = Barcode::Ean13(QStringLiteral("200000000041"));
    dao.Write(Coded(QStringLiteral("P0102"), QString(), own));
    dao.Write(Coded(QStringLiteral("P0101"), QStringLiteral("1:2"), inStore));
    VariantSetting priced;
    priced.PdtCode = QStringLiteral("P0101");
    priced.PdtStyleString = QStringLiteral("1:3");
    priced.RetailPrice = 9.0;
    dao.Write(priced);

    // Without one: P0101 1:1 (stocked), P0101 1:3 (its setting), P0103.
    EXPECT_EQ(dao.AssignInStoreBarcodes(), 3);
    const QStringList codes = RowTexts(SqlStatement(
        "select PdtCode, PdtStyleString, Barcode from PdtVariantSetting order by Barcode"));
    ASSERT_EQ(codes.size(), 5) << codes.join(u'\n').toStdString();
    QStringList variants;
    QSet<QString> seen;
    for (const QString& row : codes) {
        const QStringList cells = row.split(u'|');
        const QString code = cells.value(2);
        seen.insert(code);
        variants << cells.value(0) + u' ' + cells.value(1);
        if (code == own)
            continue;
        // Every code handed out must be an in-store code starting with "20", come after the
        // highest one already in use, and differ from all the others.
        EXPECT_TRUE(Barcode::IsInStore(code)) << code.toStdString();
        EXPECT_TRUE(code.startsWith(QStringLiteral("20"))) << code.toStdString();
        EXPECT_GE(code, inStore); // after the highest in use
    }
    EXPECT_EQ(seen.size(), 5);
    variants.sort();
    EXPECT_EQ(variants, (QStringList{"P0101 1:1", "P0101 1:2", "P0101 1:3", "P0102 ", "P0103 "}));
    EXPECT_EQ(dao.Read(QStringLiteral("P0101"), QStringLiteral("1:2")).Barcode, inStore);
    // Assigning a barcode keeps the values already set on the row, here the price 9.
    EXPECT_EQ(*dao.Read(QStringLiteral("P0101"), QStringLiteral("1:3")).RetailPrice, 9);
    // Each new one finds its variant.
    const std::optional<QString> given = dao.Read(QStringLiteral("P0103"), QString()).Barcode;
    ASSERT_TRUE(given.has_value());
    EXPECT_EQ(dao.FindByBarcode(*given), (VariantKey{"P0103", ""}));

    // Nothing left to give.
    const QStringList before = DumpTables();
    // A second run finds every variant coded, gives out none and changes no table.
    EXPECT_EQ(dao.AssignInStoreBarcodes(), 0);
    EXPECT_EQ(DumpTables(), before);
}

} // namespace
