#include "dao/VariantSettingDao.h"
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
        BuildShop();
    }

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

    const QDate today{2026, 12, 13};
};

TEST_F(VariantSettingDaoTest, ASettingIsStoredReadBackAndRemovedWhenNothingIsSet) {
    VariantSettingDao dao;
    EXPECT_TRUE(dao.Read(QStringLiteral("P0101"), QStringLiteral("1:2")).IsEmpty());

    dao.Write(Setting(QStringLiteral("P0101"), QStringLiteral("1:2"), 12.345, std::nullopt, 0));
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
    EXPECT_EQ(dao.ReadProduct(QStringLiteral("P0101")).size(), 2);

    // Writing again replaces; writing nothing removes the row.
    dao.Write(Setting(QStringLiteral("P0101"), QStringLiteral("1:2"), 8.0, 3.0, 0));
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 2);
    EXPECT_EQ(*dao.Read(QStringLiteral("P0101"), QStringLiteral("1:2")).MinCount, 3);
    dao.Write(
        Setting(QStringLiteral("P0101"), QStringLiteral("1:2"), std::nullopt, std::nullopt, 0));
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 1);
}

TEST_F(VariantSettingDaoTest, ValuesOutsideTheLedgersRangeAreRefusedAndNothingIsWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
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
            ADD_FAILURE() << c.named;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().contains(QString::fromUtf8(c.named))) << e.Text().toStdString();
        }
    }
    EXPECT_EQ(Count(QStringLiteral("PdtVariantSetting")), 0);
}

TEST_F(VariantSettingDaoTest, TheListHoldsVariantsAtOrBelowTheirMinimumWithTheMonthsSales) {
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
    dao.Write(Setting(QStringLiteral("P0101"), QStringLiteral("1:1"), 3.0, 8.0, 12));
    dao.Write(Setting(QStringLiteral("P0101"), QStringLiteral("1:2"), std::nullopt, 18.0, 5));
    dao.Write(Setting(QStringLiteral("P0102"), QString(), std::nullopt, 15.0, 0));
    // 餐盘: never stocked (no count row), minimum 0: at its minimum.
    dao.Write(Setting(QStringLiteral("P0103"), QString(), std::nullopt, 0.0, 4));
    // A price alone never lists a variant; nor does a product no longer in the catalogue.
    dao.Write(Setting(QStringLiteral("P0103"), QStringLiteral("1:1"), 9.0, std::nullopt, 0));
    dao.Write(Setting(QStringLiteral("P0999"), QString(), std::nullopt, 5.0, 1));

    EXPECT_EQ(Text(dao.LowStock(from, today)),
              QStringLiteral("P0101 茶杯 [1:1] 8/8 sold 8 order 12\n"
                             "P0102 水壶 [] 10/15 sold 0 order 5\n"
                             "P0103 餐盘 [] 0/0 sold 0 order 4"));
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
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 4.5, today.addDays(-3), zhang);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 4.2, today.addDays(-1), zhang);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 4.0, today.addDays(-2), zhang);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 3.9, today, li);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:2"), 1, 5.5, today, zhang);
    Sell(QStringLiteral("P0101"), QStringLiteral("1:1"), 1, 3.0, today);

    VariantSettingDao dao;
    EXPECT_EQ(dao.LastSalePrice(zhang, QStringLiteral("P0101"), QStringLiteral("1:1")), 4.2);
    EXPECT_EQ(dao.LastSalePrice(li, QStringLiteral("P0101"), QStringLiteral("1:1")), 3.9);
    EXPECT_EQ(dao.LastSalePrice(li, QStringLiteral("P0101"), QStringLiteral("1:2")), std::nullopt);
    EXPECT_EQ(dao.LastSalePrice(-1, QStringLiteral("P0101"), QStringLiteral("1:1")), std::nullopt);
}

} // namespace
