#include "TradingFormsFixture.h"

#include "dao/Money.h"
#include "dao/VariantSettingDao.h"
#include "shell/TQryFrm.h"
#include "trading/TTradeDocFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class SellPriceTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        Stock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), 20, 4, Today);
        Stock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.L), 20, 4, Today);
        // Red M has a retail price, red L none.
        VariantSetting retail;
        retail.PdtCode = QStringLiteral("P0101");
        retail.PdtStyleString = ShirtStyle(cat.Red, cat.M);
        retail.RetailPrice = 12.5;
        VariantSettingDao().Write(retail);
        Sell().show();
        Choose(Sell(), QStringLiteral("P0101")); // red M
    }

    void SellTo(qint64 client, const QString& style, double price, const QDate& date) {
        PdtStockDao::Sale sale;
        sale.PdtCode = QStringLiteral("P0101");
        sale.PdtStyleString = style;
        sale.PdtCount = 1;
        sale.PdtPrice = price;
        sale.ActuallyIncome = price;
        sale.DecDate = date;
        sale.ClientId = client;
        Dao().AddPdtDecRecord(sale);
    }

    QComboBox* SizeList() { return Sell().Qry()->StyleLists().at(1); }
};

TEST_F(SellPriceTest, TheRetailPriceIsTheDefaultPriceAndATypedPriceStays) {
    EXPECT_EQ(Sell().PriceBox()->text(), "12.50");
    EXPECT_FALSE(Sell().PriceBox()->isReadOnly());
    // A variant without a retail price takes away the offered one.
    Pick(SizeList(), QStringLiteral("L"));
    EXPECT_EQ(Sell().PriceBox()->text(), "");
    Pick(SizeList(), QStringLiteral("M"));
    EXPECT_EQ(Sell().PriceBox()->text(), "12.50");

    // The offered price is booked like a typed one.
    Type(Sell().CountBox(), QStringLiteral("2"));
    EXPECT_EQ(Sell().TotalBox()->text(), "25");
    Confirm(Sell());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Sale)});
    EXPECT_EQ(Value("select PdtPrice || '|' || PdtCount from PdtDecRecord").toString(), "12.5|2.0");

    // A price the user typed is theirs: another variant leaves it.
    EXPECT_EQ(Sell().PriceBox()->text(), ""); // the document posted, its line went with it
    Type(Sell().PriceBox(), QStringLiteral("11"));
    Pick(SizeList(), QStringLiteral("L"));
    EXPECT_EQ(Sell().PriceBox()->text(), "11");
    Pick(SizeList(), QStringLiteral("M"));
    EXPECT_EQ(Sell().PriceBox()->text(), "11");
    // Choosing the product again starts afresh.
    Choose(Sell(), QStringLiteral("P0101"));
    EXPECT_EQ(Sell().PriceBox()->text(), "12.50");
}

// A product typed by code gets its retail price as one chosen in the tree
// does; a price typed beside it stays.
TEST_F(SellPriceTest, ALineTypedByCodeTakesTheRetailPriceUnlessAPriceWasTyped) {
    Choose(Sell(), QStringLiteral("P0201"));
    EXPECT_EQ(Sell().PriceBox()->text(), "");
    Type(Sell().CodeBox(), QStringLiteral("P0101"));
    Type(Sell().CountBox(), QStringLiteral("2"));
    QTest::keyClick(Sell().CountBox(), Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringList{});
    ASSERT_EQ(Sell().Lines().size(), 1);
    EXPECT_EQ(Sell().Lines()[0].PdtStyleString, ShirtStyle(cat.Red, cat.M));
    EXPECT_DOUBLE_EQ(Sell().Lines()[0].Price, 12.5);

    Choose(Sell(), QStringLiteral("P0201"));
    Type(Sell().CodeBox(), QStringLiteral("P0101"));
    Type(Sell().CountBox(), QStringLiteral("1"));
    Type(Sell().PriceBox(), QStringLiteral("11"));
    QTest::keyClick(Sell().PriceBox(), Qt::Key_Return);
    ASSERT_EQ(Sell().Lines().size(), 2);
    EXPECT_DOUBLE_EQ(Sell().Lines()[1].Price, 11);
    EXPECT_EQ(Sell().TotalBox()->text(), "36");
}

TEST_F(SellPriceTest, TheLastPriceSoldToTheChosenClientShowsBesideThePrice) {
    SellTo(Zhang, ShirtStyle(cat.Red, cat.M), 9.8, Today.addDays(-2));
    SellTo(Zhang, ShirtStyle(cat.Red, cat.M), 10.2, Today.addDays(-1));
    SellTo(OBrien, ShirtStyle(cat.Red, cat.M), 7, Today);
    SellTo(Zhang, ShirtStyle(cat.Red, cat.L), 8.5, Today);
    SellTo(-1, ShirtStyle(cat.Red, cat.M), 6, Today);

    // A walk-in client has no last price.
    EXPECT_EQ(Sell().LastPriceBox()->text(), "");
    Sell().VipButton()->click();
    Pick(Sell().PartyList(), QStringLiteral("张三"));
    EXPECT_EQ(Sell().LastPriceBox()->text(), "10.20");
    EXPECT_EQ(Sell().PriceBox()->text(), "12.50"); // the retail price stays the default
    Pick(SizeList(), QStringLiteral("L"));
    EXPECT_EQ(Sell().LastPriceBox()->text(), "8.50");
    Pick(Sell().PartyList(), QStringLiteral("O'Brien \"张三\" ; drop table ClientInfo"));
    EXPECT_EQ(Sell().LastPriceBox()->text(), "");
    Pick(SizeList(), QStringLiteral("M"));
    EXPECT_EQ(Sell().LastPriceBox()->text(), "7.00");
    Sell().OrdinaryButton()->click();
    EXPECT_EQ(Sell().LastPriceBox()->text(), "");
}

} // namespace
