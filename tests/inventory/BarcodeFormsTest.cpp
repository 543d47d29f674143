/*
 * Exercises the variant setting form's barcode handling: storing or refusing a barcode for the
 * chosen variant, giving in-store codes to variants that have none, and finding a product by
 * scanning into the tree's filter box. The fixture registers the form, stocks red M and blue L
 * shirts and shows the form. Store and BarcodeOf write and read variant settings straight through
 * the DAO, so the checks on what was saved do not rest on what the form displays.
 */
#include "InventoryFormsFixture.h"

#include "catalogue/TVariantSettingFrm.h"
#include "dao/Barcode.h"
#include "dao/VariantSettingDao.h"
#include "shell/AppForms.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

class BarcodeFormsTest : public InventoryFormsFixture {
protected:
    void SetUp() override {
        InventoryFormsFixture::SetUp();
        AppForms::Instance().Add(QStringLiteral("TVariantSettingFrm"), new TVariantSettingFrm);
        // The third and fourth arguments are count and cost; blue L's count of 7 shows up again in
        // the stock box when it is scanned.
        Stock("P0101", Shirt(cat.Red, cat.M), 5, 4, Today, "红 M");
        Stock("P0101", Shirt(cat.Blue, cat.L), 7, 4, Today, "蓝 L");
        Settings().show();
    }

    static TVariantSettingFrm& Settings() { return Get<TVariantSettingFrm>(); }

    // Writes a setting straight through the DAO; without a price RetailPrice stays unset.
    static void Store(const QString& code, const QString& style, const QString& barcode,
                      std::optional<double> price = std::nullopt) {
        VariantSetting setting;
        setting.PdtCode = code;
        setting.PdtStyleString = style;
        setting.Barcode = barcode;
        setting.RetailPrice = price;
        VariantSettingDao().Write(setting);
    }

    // "-" marks a pair with no barcode, so it cannot be mistaken for an empty one.
    static QString BarcodeOf(const QString& code, const QString& style) {
        return VariantSettingDao().Read(code, style).Barcode.value_or(QStringLiteral("-"));
    }

    // The product codes the tree shows, depth first.
    static QStringList ShownCodes(const TPdtTreeFrm* tree) {
        QStringList codes;
        const QAbstractItemModel* model = tree->View()->model();
        // The lambda calls itself, so it is held in a std::function; only items naming one of the
        // four products are kept, which drops category nodes, while the search still descends into
        // every item.
        std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex index = model->index(r, 0, parent);
                const QString text = index.data().toString();
                if (text.contains(QStringLiteral("衬衫")) ||
                    text.contains(QStringLiteral("夹克")) ||
                    text.contains(QStringLiteral("跑鞋")) || text.contains(QStringLiteral("袜子")))
                    codes << text;
                visit(index);
            }
        };
        visit(QModelIndex());
        return codes;
    }

    // Typing the code and then pressing Return is what a scanner sends.
    static void Scan(QLineEdit* box, const QString& code) {
        Type(box, code);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(BarcodeFormsTest, TheSettingFormStoresABarcodeAndRefusesOneThatCannotBeUsed) {
    Choose(Settings().Tree(), "P0101"); // red M
    EXPECT_EQ(Settings().BarcodeBox()->text(), "");
    // A valid 13-digit code; the form checks its last digit, as the wrong-digit refusal below
    // shows.
    Type(Settings().BarcodeBox(), "6901234567892");
    Settings().ConfirmButton()->Click();
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});
    EXPECT_EQ(BarcodeOf("P0101", Shirt(cat.Red, cat.M)), "6901234567892");

    // Shown again for its variant only.
    Pick(Settings().Qry()->StyleLists().at(1), "L");
    EXPECT_EQ(Settings().BarcodeBox()->text(), "");
    Pick(Settings().Qry()->StyleLists().at(1), "M");
    EXPECT_EQ(Settings().BarcodeBox()->text(), "6901234567892");

    // Three refusals: a wrong check digit, a code already held by red M (the message names that
    // variant), and a code that is not ASCII.
    const struct {
        const char* variant; // the size chosen
        const char* barcode;
        const char* says;
    } refused[] = {
        {"L", "6901234567890", "最后一位应为2"},
        {"L", "6901234567892", "P0101 衬衫 红 M"},
        {"M", "条码", "不能打印"},
    };
    for (const auto& c : refused) {
        Pick(Settings().Qry()->StyleLists().at(1), QString::fromUtf8(c.variant));
        Settings().BarcodeBox()->setText(QString::fromUtf8(c.barcode)); // keys are ASCII only
        Settings().ConfirmButton()->Click();
        const QStringList shown = Shown();
        // Each refusal shows exactly one message.
        ASSERT_EQ(shown.size(), 1) << c.barcode;
        EXPECT_TRUE(shown.front().contains(QString::fromUtf8(c.says)))
            << shown.front().toStdString();
    }
    // None of the refusals wrote anything: blue L still has no code, and the table holds only red
    // M's row.
    EXPECT_EQ(BarcodeOf("P0101", Shirt(cat.Blue, cat.L)), "-");
    EXPECT_EQ(BarcodeOf("P0101", Shirt(cat.Red, cat.M)), "6901234567892");
    EXPECT_EQ(Count("PdtVariantSetting"), 1);

    // Emptying the box removes the barcode.
    Pick(Settings().Qry()->StyleLists().at(1), "M");
    Type(Settings().BarcodeBox(), "");
    Settings().ConfirmButton()->Click();
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});
    // The row is deleted rather than kept with an empty barcode.
    EXPECT_EQ(Count("PdtVariantSetting"), 0);
}

// Variants that already hold a barcode are left alone, and a second press finds nothing left to
// do.
TEST_F(BarcodeFormsTest, InStoreCodesAreGivenFromTheSettingFormAndCounted) {
    Store("P0101", Shirt(cat.Red, cat.M), "6901234567892");
    Choose(Settings().Tree(), "P0101");
    Pick(Settings().Qry()->StyleLists().at(0), "蓝");
    Pick(Settings().Qry()->StyleLists().at(1), "L");
    EXPECT_EQ(Settings().BarcodeBox()->text(), "");

    Settings().InStoreButton()->click();
    // Known without one: 蓝 L (stocked) and 袜子 (no specifications); 夹克 and
    // 跑鞋 have specifications but no variant stocked or set.
    EXPECT_EQ(Shown(), QStringList{"已为2个商品规格生成店内条码。"});
    // Two rows start with 20, the in-store codes just given; red M's stored code starts with 69
    // and is not counted.
    EXPECT_EQ(Value("select count(*) from PdtVariantSetting where Barcode like '20%'").toInt(), 2);
    // The chosen variant shows its new code at once.
    EXPECT_TRUE(Barcode::IsInStore(Settings().BarcodeBox()->text()))
        << Settings().BarcodeBox()->text().toStdString();
    // The box is refreshed for blue L without choosing it again.
    EXPECT_EQ(Settings().BarcodeBox()->text(), BarcodeOf("P0101", Shirt(cat.Blue, cat.L)));
    EXPECT_EQ(BarcodeOf("P0101", Shirt(cat.Red, cat.M)), "6901234567892");
    // A product without specifications is keyed by an empty style string.
    EXPECT_TRUE(Barcode::IsInStore(BarcodeOf("P0202", QString())));

    Settings().InStoreButton()->click();
    EXPECT_EQ(Shown(), QStringList{"所有商品规格都已有条码。"});
}

// A scan into the tree's filter box: the product is shown in the tree and
// its variant chosen in the lists; an unknown code says so and keeps focus.
TEST_F(BarcodeFormsTest, AScanChoosesTheVariantAndAnUnknownCodeKeepsTheFocus) {
    // A 12-digit code with a price for blue L, and a non-numeric code for the socks.
    Store("P0101", Shirt(cat.Blue, cat.L), "036000291452", 19.9);
    Store("P0202", QString(), "SOCK-01");
    // Starting on P0202 makes the jump to P0101 visible.
    Choose(Settings().Tree(), "P0202");
    QLineEdit* filter = Settings().Tree()->FilterBox();
    filter->setFocus();

    // The whole code finds the product; a part of it finds nothing.
    Type(filter, "03600029145");
    EXPECT_EQ(ShownCodes(Settings().Tree()), QStringList{});
    Type(filter, "036000291452");
    ASSERT_EQ(ShownCodes(Settings().Tree()).size(), 1);
    EXPECT_TRUE(ShownCodes(Settings().Tree()).front().contains("衬衫"));

    // Return with the full code chooses the product and variant without any message, shows the
    // price to two decimals and the stock count, and leaves focus in the filter for the next scan.
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringList{});
    EXPECT_EQ(Settings().Qry()->CodeBox()->text(), "P0101");
    EXPECT_EQ(Settings().Qry()->GetChosenStyleString(), Shirt(cat.Blue, cat.L));
    EXPECT_EQ(Settings().RetailPriceBox()->text(), "19.90");
    EXPECT_EQ(Settings().StockCountBox()->text(), "7");
    EXPECT_EQ(Settings().focusWidget(), filter);

    // The same symbol read as EAN-13, and a Code 128 one.
    Choose(Settings().Tree(), "P0202");
    // Only a leading zero differs from the stored 12 digits, yet blue L is chosen again.
    Scan(filter, "0036000291452");
    EXPECT_EQ(Settings().Qry()->GetChosenStyleString(), Shirt(cat.Blue, cat.L));
    Scan(filter, "SOCK-01");
    EXPECT_EQ(Settings().Qry()->CodeBox()->text(), "P0202");
    // A non-numeric code also matches, and the box shows the socks' code.
    EXPECT_EQ(Settings().BarcodeBox()->text(), "SOCK-01");

    Scan(filter, "4006381333931");
    // An unknown code leaves the chosen product as it was.
    EXPECT_EQ(Shown(), QStringList{"没有条码或编码为“4006381333931”的商品!"});
    EXPECT_EQ(Settings().Qry()->CodeBox()->text(), "P0202");
    EXPECT_EQ(Settings().focusWidget(), filter);
    EXPECT_EQ(filter->selectedText(), "4006381333931"); // the next scan replaces it
}

} // namespace
