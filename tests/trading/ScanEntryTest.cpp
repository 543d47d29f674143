/*
 * Drives the trade document forms the way a barcode scanner would. SetUp stocks two shirt variants
 * and stores a barcode with a retail price of 25 for blue L, plus a code with no price for red M.
 * Each test opens a form through Open, enters codes with Scan and reads the lines back through
 * Rows. form_ owns the open form and is reset in TearDown before the fixture's own teardown runs.
 */
#include "TradingFormsFixture.h"

#include "dao/VariantSettingDao.h"
#include "shell/TQryFrm.h"
#include "trading/TTradeDocFrm.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A scanner types the code into the document's code box and presses Enter.
class ScanEntryTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        // Red M is 20 at cost 5 and blue L is 10 at cost 6; a purchase scan of blue L takes that 6
        // as its price.
        Stock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), 20, 5, Today);
        Stock(QStringLiteral("P0101"), ShirtStyle(cat.Blue, cat.L), 10, 6, Today);
        Store(QStringLiteral("P0101"), ShirtStyle(cat.Blue, cat.L), QStringLiteral("6901234567892"),
              25);
        // std::nullopt leaves red M without a retail price, so a sale scan of RED-M stops at the
        // price box.
        Store(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), QStringLiteral("RED-M"),
              std::nullopt);
        // The returned messages are dropped, so each test's Shown() sees only what the test itself
        // caused.
        Shown();
    }
    void TearDown() override {
        form_.reset();
        TradingFormsFixture::TearDown();
    }

    static void Store(const QString& code, const QString& style, const QString& barcode,
                      std::optional<double> price) {
        VariantSetting setting;
        setting.PdtCode = code;
        setting.PdtStyleString = style;
        setting.Barcode = barcode;
        setting.RetailPrice = price;
        VariantSettingDao().Write(setting);
    }

    // The factory lets one helper open sale and purchase forms alike; the form lives until the
    // next Open or TearDown.
    TTradeDocFrm& Open(std::function<std::unique_ptr<TTradeDocFrm>()> make) {
        form_ = make();
        form_->show();
        return *form_;
    }

    // The whole code is typed first and Return ends it, as a scanner sends it.
    static void Scan(TTradeDocFrm& form, const QString& code) {
        Type(form.CodeBox(), code);
        QTest::keyClick(form.CodeBox(), Qt::Key_Return);
    }

    // The grid's rows: code, specification, count, price.
    static QStringList Rows(const TTradeDocFrm& form) {
        // Each line becomes code|style|count|price, e.g. P0101|<blue L>|1|25, so a whole grid
        // compares as one list.
        QStringList rows;
        for (const DocumentLine& line : form.Lines())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(line.PdtCode, line.PdtStyleString)
                        .arg(line.Count)
                        .arg(line.Price);
        return rows;
    }

    std::unique_ptr<TTradeDocFrm> form_;
};

TEST_F(ScanEntryTest, AScannedSaleLineIsAddedAtOnceWithCountOneAndTheRetailPrice) {
    TTradeDocFrm& form = Open([] { return std::make_unique<TSaleDocFrm>(); });
    Scan(form, "6901234567892");
    EXPECT_EQ(Shown(), QStringList{});
    const QString blueL = QStringLiteral("P0101|%1").arg(ShirtStyle(cat.Blue, cat.L));
    // The count defaults to 1 and the price 25 comes from the stored retail price.
    EXPECT_EQ(Rows(form), QStringList{blueL + "|1|25"});
    EXPECT_EQ(form.LineGrid()->rowCount(), 1);
    // Focus returns to an empty code box, ready for the next scan.
    EXPECT_EQ(form.focusWidget(), form.CodeBox());
    EXPECT_TRUE(form.CodeBox()->text().isEmpty());

    // A count typed first is kept; the same code again is another line.
    Type(form.CountBox(), "3");
    // Surrounding spaces are trimmed and the typed count 3 is used; the same variant becomes a
    // second line instead of adding to the first.
    Scan(form, " 6901234567892 ");
    EXPECT_EQ(Rows(form), (QStringList{blueL + "|1|25", blueL + "|3|25"}));

    // Without a retail price the line waits for its price, the variant chosen.
    Scan(form, "RED-M");
    EXPECT_EQ(Shown(), QStringList{"销售价格不能为空!"});
    // The scan still selects red M and sets the count to 1, so only the price is missing.
    EXPECT_EQ(form.Qry()->GetChosenStyleString(), ShirtStyle(cat.Red, cat.M));
    EXPECT_EQ(form.CountBox()->text(), "1");
    EXPECT_EQ(form.focusWidget(), form.PriceBox());
    Type(form.PriceBox(), "30");
    QTest::keyClick(form.PriceBox(), Qt::Key_Return);
    // Enter after typing 30 completes the third line at that price.
    ASSERT_EQ(Rows(form).size(), 3);
    EXPECT_EQ(Rows(form).last(), QStringLiteral("P0101|%1|1|30").arg(ShirtStyle(cat.Red, cat.M)));
}

TEST_F(ScanEntryTest, AnUnknownCodeSaysSoAndKeepsTheFocusInTheCodeBox) {
    TTradeDocFrm& form = Open([] { return std::make_unique<TSaleDocFrm>(); });
    Scan(form, "4006381333931");
    EXPECT_EQ(Shown(), QStringList{"商品编码不存在: 4006381333931"});
    EXPECT_TRUE(form.Lines().isEmpty());
    EXPECT_EQ(form.focusWidget(), form.CodeBox());
    // A product code still works as before: Enter goes on to its count.
    Scan(form, "P0101");
    EXPECT_EQ(Shown(), QStringList{});
    EXPECT_TRUE(form.Lines().isEmpty());
    EXPECT_EQ(form.focusWidget(), form.CountBox());
}

TEST_F(ScanEntryTest, APurchaseScanTakesTheStockCostAsItsPrice) {
    TTradeDocFrm& form = Open([] { return std::make_unique<TPurchaseDocFrm>(); });
    // A purchase takes blue L's stock cost of 6, not the retail price of 25.
    Scan(form, "6901234567892");
    EXPECT_EQ(Shown(), QStringList{});
    EXPECT_EQ(Rows(form),
              QStringList{QStringLiteral("P0101|%1|1|6").arg(ShirtStyle(cat.Blue, cat.L))});
}

} // namespace
