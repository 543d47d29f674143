/*
 * Drives the purchase entry form through its fixture: each test starts with the form shown and
 * product P0101 chosen. It then types quantity, price and extra cost, confirms, and reads the
 * resulting rows in the purchase, stock, cost and supplier-balance tables. The tests cover credit
 * purchases and the running average cost, and every input check that blocks a save. They also
 * cover keystroke filtering in the count box, how specification names are stored, and the date,
 * permission and supplier-list behaviour across hiding and showing the form.
 */
#include "TradingFormsFixture.h"

#include "dao/BaseDao.h"
#include "shell/TMyButton1.h"
#include "shell/TQryFrm.h"
#include "trading/TTradeDocFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

namespace {

class PurchaseDocFormTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        Buy().show();
        Choose(Buy(), QStringLiteral("P0101"));
    }

    // Types the three inputs in order; the total, paid and open boxes recompute from them.
    void Enter(const QString& count, const QString& price, const QString& extra) {
        Type(Buy().CountBox(), count);
        Type(Buy().PriceBox(), price);
        Type(Buy().ExtraBox(), extra);
    }

    // Reads the supplier's balance row, the one with ClientId -1; the tests expect money owed to a
    // supplier to be stored negative.
    static double Balance(qint64 supplier) {
        return Value(QStringLiteral("select ShouldIncomeAmount from ShouldIncomeAmount where "
                                    "ClientId = -1 and SupplierId = %1")
                         .arg(supplier))
            .toDouble();
    }
};

TEST_F(PurchaseDocFormTest, APurchaseOnCreditRaisesStockAndCostAndOwesTheSupplier) {
    Pick(Buy().PartyList(), QStringLiteral("东方贸易"));
    Enter("10", "5", "2");
    // Total is 10 × 5 + 2 = 52, and the paid amount defaults to the total, leaving 0 open.
    EXPECT_EQ(Buy().TotalBox()->text(), "52");
    EXPECT_EQ(Buy().PaidBox()->text(), "52");
    EXPECT_EQ(Buy().OpenBox()->text(), "0");
    Type(Buy().PaidBox(), "40");
    // Paying 40 of 52 leaves 12 open, which becomes the supplier balance of -12 and the month's
    // history entry.
    EXPECT_EQ(Buy().OpenBox()->text(), "12");
    Confirm(Buy());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Purchase)});

    const QString style = ShirtStyle(cat.Red, cat.M);
    EXPECT_EQ(Value("select IncCount || '|' || IncPrice || '|' || ExtraPay || '|' || ActuallyPay "
                    "|| '|' || ShouldPay || '|' || IncDate || '|' || PdtStyleString || '|' || "
                    "SupplierId || '|' || OperatorId from PdtIncRecord")
                  .toString(),
              QStringLiteral("10.0|5.0|2.0|40.0|12.0|%1|%2|%3|1")
                  .arg(Today.toString(Qt::ISODate), style)
                  .arg(Dongfang));
    EXPECT_EQ(Balance(Dongfang), -12);
    EXPECT_EQ(Value("select ShouldIncomeType from ShouldIncomeAmount").toInt(), 40);
    EXPECT_EQ(Value(QStringLiteral("select ShouldIncomeAmount from ShouldIncomeHistory where "
                                   "SupplierId = %1 and ShouldIncomeYear = %2 and "
                                   "ShouldIncomeMonth = %3")
                        .arg(Dongfang)
                        .arg(Today.year())
                        .arg(Today.month()))
                  .toDouble(),
              -12);
    // First purchase: (10 x 5 + 2) / 10.
    EXPECT_DOUBLE_EQ(Dao().GetPdtCount("P0101", style).Price, 5.2);
    // After the booking, the form shows the new stock and its average cost.
    EXPECT_EQ(Buy().StockCountBox()->text(), "10");
    EXPECT_EQ(Buy().StockCostBox()->text(), "5.2");

    // 10 more at 6, paid in full: (10 x 5.2 + 10 x 6) / 20.
    Enter("10", "6", "0");
    // The second purchase costs 60 and is fully paid, so the supplier balance stays at -12.
    Confirm(Buy());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Purchase, 2)});
    EXPECT_DOUBLE_EQ(Dao().GetPdtCount("P0101", style).Price, 5.6);
    EXPECT_EQ(Buy().StockCostBox()->text(), "5.6");
    EXPECT_EQ(Balance(Dongfang), -12);
    // The month's cost total is both purchases' costs: 52 + 60 = 112.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select PdtPrice from PdtCost where CostYear = %1 and "
                                          "CostMonth = %2")
                               .arg(Today.year())
                               .arg(Today.month()))
                         .toDouble(),
                     112);

    // Confirming again without any change books nothing and only reports the data as saved, so
    // there are still two purchase rows.
    Confirm(Buy());
    EXPECT_EQ(Shown(), QStringList{"信息已保存!"});
    EXPECT_EQ(Count("PdtIncRecord"), 2);
}

TEST_F(PurchaseDocFormTest, EachCheckStopsTheSaveWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(TPurchaseDocFrm&)> spoil;
        const char* message;
    };
    // Each case starts from valid input and spoils one thing; the form must show that case's
    // message and write no purchase, stock or balance row.
    const Case cases[] = {
        {"no price", [](TPurchaseDocFrm& f) { Type(f.PriceBox(), ""); }, "采购价格不能为空!"},
        {"no quantity", [](TPurchaseDocFrm& f) { Type(f.CountBox(), " "); }, "采购数量不能为空!"},
        {"no amount paid", [](TPurchaseDocFrm& f) { Type(f.PaidBox(), ""); }, "实付不能为空!"},
        {"no supplier", [](TPurchaseDocFrm& f) { f.PartyList()->setCurrentIndex(-1); },
         "供应商不能为空!"},
        {"a category",
         [](TPurchaseDocFrm& f) {
             // P0102 is a category rather than a product, so the form refuses to book it.
             Choose(f, "P0102");
             Type(f.PriceBox(), "5");
             Type(f.CountBox(), "1");
         },
         "不能对商品类别进行操作!"},
        {"a specification without choice",
         [](TPurchaseDocFrm& f) {
             // P0201 has specifications but none is chosen after the switch, so the save stops.
             Choose(f, "P0201");
             Type(f.PriceBox(), "5");
             Type(f.CountBox(), "1");
         },
         "请为商品的每个规格选择一项!"},
        // An emptied extra cost is no number: an error, not a booking.
        {"an emptied extra cost", [](TPurchaseDocFrm& f) { Type(f.ExtraBox(), ""); },
         "额外费用不是有效的数字!"},
        {"a quantity that is no number", [](TPurchaseDocFrm& f) { Type(f.CountBox(), "-."); },
         "采购数量不是有效的数字!"},
        {"an amount paid that is no number", [](TPurchaseDocFrm& f) { Type(f.PaidBox(), "-"); },
         "实付不是有效的数字!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Supplier and inputs are restored every round, since the supplier case clears the party
        // list and other cases switch products.
        Buy().PartyList()->setCurrentIndex(0);
        Choose(Buy(), QStringLiteral("P0101"));
        Enter("10", "5", "2");
        c.spoil(Buy());
        Confirm(Buy());
        EXPECT_EQ(Shown(), QStringList{QString::fromUtf8(c.message)});
        // Summing the three row counts checks that no partial booking reached any of them.
        EXPECT_EQ(Count("PdtIncRecord") + Count("PdtCount") + Count("ShouldIncomeAmount"), 0);
    }
    // dialogs.Shown() keeps the whole log with each entry's kind, so the emptied-extra-cost
    // message can be checked to be of the Error kind.
    const auto emptied = std::find_if(
        dialogs.Shown().begin(), dialogs.Shown().end(),
        [](const ScriptedDialogs::Entry& e) { return e.text == "额外费用不是有效的数字!"; });
    ASSERT_NE(emptied, dialogs.Shown().end());
    EXPECT_EQ(emptied->kind, ScriptedDialogs::Kind::Error);
}

// "3x0.5" typed into the count never becomes 30.5: the letter and what
// follows are refused with a beep and a hint, and Enter adds no line until
// the user has corrected the box.
TEST_F(PurchaseDocFormTest, ALetterTypedIntoTheCountIsNotJoinedOnAndEnterWaits) {
    Pick(Buy().PartyList(), QStringLiteral("东方贸易"));
    Enter("1", "5", "0");
    Type(Buy().CountBox(), "3x0.5");
    // Only the leading 3 is kept; x, 0, . and 5 are each refused, and the Return below makes the
    // fifth refusal.
    EXPECT_EQ(Buy().CountBox()->text(), QStringLiteral("3"));
    QTest::keyClick(Buy().CountBox(), Qt::Key_Return);
    // Enter left the line list empty and wrote nothing.
    EXPECT_TRUE(Buy().Lines().isEmpty());
    EXPECT_EQ(Count("PdtIncRecord"), 0);
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Refusal).size(), 5);
    EXPECT_TRUE(Shown().isEmpty());

    // Backspace removes the 3, so the box is empty before 3.5 is typed.
    QTest::keyClick(Buy().CountBox(), Qt::Key_Backspace);
    QTest::keyClicks(Buy().CountBox(), "3.5");
    QTest::keyClick(Buy().CountBox(), Qt::Key_Return);
    ASSERT_EQ(Buy().Lines().size(), 1);
    EXPECT_TRUE(Shown().isEmpty());
    // F9 in the paid box posts the document with its single line.
    QTest::keyClick(Buy().PaidBox(), Qt::Key_F9);
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Purchase)});
    EXPECT_EQ(Value("select IncCount from PdtIncRecord").toDouble(), 3.5);
}

TEST_F(PurchaseDocFormTest, TheSpecificationNameWrittenIsTheOneTheFrameShows) {
    // Style list 0 picks the colour and list 1 the size; the stored map pairs the style key with
    // the two names joined by a space.
    Pick(Buy().Qry()->StyleLists().at(0), QStringLiteral("蓝"));
    Pick(Buy().Qry()->StyleLists().at(1), QStringLiteral("XL"));
    Enter("3", "8", "0");
    Confirm(Buy());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Purchase)});
    EXPECT_EQ(Value("select PdtStyleString || '=' || PdtStyleStringName from PdtStyleStringMap")
                  .toString(),
              ShirtStyle(cat.Blue, cat.XL) + QStringLiteral("=蓝 XL"));

    // A product without specifications books the empty specification.
    Choose(Buy(), QStringLiteral("P010201"));
    Pick(Buy().Qry()->StyleLists().at(0), QStringLiteral("L"));
    Enter("1", "20", "0");
    Confirm(Buy());
    // The key for one chosen value is the size specification id and the value id joined by a
    // colon, and its stored name is just that value.
    EXPECT_EQ(Value("select PdtStyleStringName from PdtStyleStringMap where PdtStyleString = '" +
                    QStringLiteral("%1:%2").arg(cat.Size.Id).arg(cat.L) + "'")
                  .toString(),
              "L");
}

TEST_F(PurchaseDocFormTest, TheDateStaysAndTheSupplierButtonNeedsPermission20) {
    // A date set before hiding survives showing the form again, while the extra cost goes back to
    // 0.
    Buy().DateEdit()->setDate(Today.addDays(-10));
    Buy().hide();
    Buy().show();
    EXPECT_EQ(Buy().DateEdit()->date(), Today.addDays(-10));
    EXPECT_EQ(Buy().ExtraBox()->text(), "0");

    Grant(QStringLiteral("6,29"));
    // The rights granted omit 20, so the supplier button only shows the no-permission message.
    Buy().EditPartiesButton()->Click();
    EXPECT_EQ(Shown(), QStringList{"您所在的用户组没有权限访问该模块!"});
    Grant(QStringLiteral("6,20"));
    AddSupplier(QStringLiteral("新供应商"));
    Buy().EditPartiesButton()->Click();
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TSupplierEditFrm"});
    // The added supplier appears once the list reloads, while the current selection stays on the
    // first entry.
    EXPECT_EQ(Buy().PartyList()->itemText(2), "新供应商");
    EXPECT_EQ(Buy().PartyList()->currentIndex(), 0);

    // Without permission 29 the cost price is hidden.
    Buy().hide();
    // Reshowing applies the rights held now, 6 and 20 without 29, so only the stock count stays
    // visible.
    Buy().show();
    EXPECT_FALSE(Buy().StockCostBox()->isVisible());
    EXPECT_TRUE(Buy().StockCountBox()->isVisible());
}

} // namespace
