/*
 * Tests the supplier return form. SetUp stocks 10 red M shirts at cost 5, shows the form and
 * chooses P0101; Enter types the count, the price and optionally an extra cost. Confirm then
 * posts, and the tests compare the messages shown and the rows written to SupplierPdtReturn,
 * PdtCount, PdtCost and ShouldIncomeAmount. The cases are a full posting with its amounts, each
 * refused input with its own message, the question asked when a return exceeds the stock, and what
 * hiding and showing the form keeps.
 */
#include "TradingFormsFixture.h"

#include "dao/BaseDao.h"
#include "trading/TTradeDocFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace {

// Returning more than the stock asks as every posting that takes stock below 0 does.
const char* const MoreThanStock = "库存不足(当前库存 10),确认继续吗?";

class SupplierReturnDocFormTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        // 10 red M shirts at 5.
        Stock(QStringLiteral("P0101"), RedM(), 10, 5, Today);
        Form().show();
        Choose(Form(), QStringLiteral("P0101"));
    }

    TSupplierReturnDocFrm& Form() { return BuyReturn(); }
    QString RedM() const { return ShirtStyle(cat.Red, cat.M); }

    // A defaulted extra is a null QString and is not typed, so the box keeps its value; an empty
    // literal clears it instead.
    void Enter(const QString& count, const QString& price, const QString& extra = {}) {
        Type(Form().CountBox(), count);
        Type(Form().PriceBox(), price);
        if (!extra.isNull())
            Type(Form().ExtraBox(), extra);
    }
};

TEST_F(SupplierReturnDocFormTest, AReturnLeavesStockAtCostAndTheSupplierOwesWhatIsNotReceived) {
    // Choosing the product shows its stock of 10 at cost 5.
    EXPECT_EQ(Form().StockCountBox()->text(), "10");
    EXPECT_EQ(Form().StockCostBox()->text(), "5");
    // The extra cost lowers the amount: 2 x 8 - 1.
    Enter("2", "8", "1");
    // The paid box follows the total until a value is typed into it, so nothing is left open.
    EXPECT_EQ(Form().TotalBox()->text(), "15");
    EXPECT_EQ(Form().PaidBox()->text(), "15");
    EXPECT_EQ(Form().OpenBox()->text(), "0");
    Type(Form().PaidBox(), "10");
    // Paying 10 of the 15 leaves 5 open.
    EXPECT_EQ(Form().OpenBox()->text(), "5");
    Pick(Form().PartyList(), QStringLiteral("东方贸易"));
    Form().RemarkBox()->setPlainText(QStringLiteral("破损退回"));

    Confirm(Form());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::SupplierReturn)});
    // Profit of the return: (8 - cost 5) x 2 - 1.
    EXPECT_EQ(Value("select ReturnDate || '|' || PdtCode || '|' || PdtStyleString || '|' || "
                    "ReturnCount || '|' || ReturnPrice || '|' || ExtraPay || '|' || Profit || "
                    "'|' || ActuallyIncome || '|' || ShouldIncome || '|' || SupplierId || '|' "
                    "|| OperatorId || '|' || Rem from SupplierPdtReturn")
                  .toString(),
              QStringLiteral("%1|P0101|%2|2.0|8.0|1.0|5.0|10.0|5.0|%3|1|破损退回")
                  .arg(Today.toString(Qt::ISODate), RedM())
                  .arg(Dongfang));
    // The stock falls from 10 to 8 and keeps its cost of 5.
    EXPECT_EQ(Value("select PdtCount || '|' || PdtPrice from PdtCount").toString(), "8.0|5.0");
    // The month's cost row holds 8 × 5 = 40 for what remains in stock.
    EXPECT_EQ(Value(QStringLiteral("select PdtPrice from PdtCost where CostYear = %1 and "
                                   "CostMonth = %2")
                        .arg(Today.year())
                        .arg(Today.month()))
                  .toDouble(),
              40);
    // The supplier owes the 5 that was not received; the type column is compared as stored.
    EXPECT_EQ(Value(QStringLiteral("select ShouldIncomeAmount || '|' || ShouldIncomeType from "
                                   "ShouldIncomeAmount where SupplierId = %1")
                        .arg(Dongfang))
                  .toString(),
              "5.0|43");
    EXPECT_EQ(Form().StockCountBox()->text(), "8");

    // Confirming the saved form again only repeats the saved message and writes no second return.
    Confirm(Form());
    EXPECT_EQ(Shown(), QStringList{"信息已保存!"});
    EXPECT_EQ(Count("SupplierPdtReturn"), 1);
}

TEST_F(SupplierReturnDocFormTest, EachCheckStopsTheSaveWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(TSupplierReturnDocFrm&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"no price", [](TSupplierReturnDocFrm& f) { Type(f.PriceBox(), " "); },
         "退货价格不能为空!"},
        {"no quantity", [](TSupplierReturnDocFrm& f) { Type(f.CountBox(), ""); },
         "退货数量不能为空!"},
        {"no amount received", [](TSupplierReturnDocFrm& f) { Type(f.PaidBox(), ""); },
         "实收不能为空!"},
        {"a category",
         [](TSupplierReturnDocFrm& f) {
             // P01 is a category, so a price and a count are typed for the line to get as far as
             // the category check.
             Choose(f, "P01");
             Type(f.PriceBox(), "10");
             Type(f.CountBox(), "1");
         },
         "不能对商品类别进行操作!"},
        {"quantity 0", [](TSupplierReturnDocFrm& f) { Type(f.CountBox(), "0"); },
         "退货数量必须大于0!"},
        {"a negative price", [](TSupplierReturnDocFrm& f) { Type(f.PriceBox(), "-8"); },
         "退货价格必须大于0!"},
        // Every number is read strictly, the extra cost included: an empty
        // one is refused with a message, not a conversion error.
        {"no extra cost", [](TSupplierReturnDocFrm& f) { Type(f.ExtraBox(), ""); },
         "额外费用不是有效的数字!"},
        {"an amount received that is no number",
         [](TSupplierReturnDocFrm& f) { Type(f.PaidBox(), "."); }, "实收不是有效的数字!"},
        {"a quantity that is no number", [](TSupplierReturnDocFrm& f) { Type(f.CountBox(), "-"); },
         "退货数量不是有效的数字!"},
    };
    // Each case starts from a valid line (P0101, count 2, price 8) and spoils a single field, so
    // the message shown belongs to that field.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(Form(), QStringLiteral("P0101"));
        Enter("2", "8");
        c.spoil(Form());
        Confirm(Form());
        EXPECT_EQ(Shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Count("SupplierPdtReturn"), 0);
        // A refused save also leaves the form unmarked as saved.
        EXPECT_FALSE(Form().IsSaved());
    }

    // Without any supplier nothing can be booked.
    BaseDao().ExecSql(QStringLiteral("delete from SupplierInfo"));
    // Hiding and showing refills the supplier list, which is now empty.
    Form().hide();
    Form().show();
    Choose(Form(), QStringLiteral("P0101"));
    Enter("2", "8");
    Confirm(Form());
    EXPECT_EQ(Shown(), QStringList{"供应商不能为空!"});
    EXPECT_EQ(Count("SupplierPdtReturn"), 0);
}

TEST_F(SupplierReturnDocFormTest, ReturningMoreThanTheStockAsksFirst) {
    // 11 is more than the 10 in stock; the queued false answers No.
    Enter("11", "8");
    dialogs.AnswerQuestions({false});
    Confirm(Form());
    EXPECT_EQ(Shown(), QStringList{MoreThanStock});
    EXPECT_EQ(Count("SupplierPdtReturn"), 0);
    EXPECT_FALSE(Form().IsSaved());

    dialogs.AnswerQuestions({true});
    Confirm(Form());
    EXPECT_EQ(Shown(), (QStringList{MoreThanStock, Posted(DocKind::SupplierReturn)}));
    // Answering Yes posts the return anyway: 10 − 11 = −1.
    EXPECT_EQ(Value("select PdtCount from PdtCount").toDouble(), -1);
    EXPECT_EQ(Form().StockCountBox()->text(), "-1");

    // The whole stock goes back without a question.
    Stock(QStringLiteral("P0101"), RedM(), 4, 5, Today);
    Choose(Form(), QStringLiteral("P0101"));
    Enter("3", "8");
    Confirm(Form());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::SupplierReturn, 2)});
}

TEST_F(SupplierReturnDocFormTest, ShowingKeepsTheDateAndOffersNewSuppliers) {
    Enter("2", "8", "1");
    Form().DateEdit()->setDate(Today.addDays(-3));
    const qint64 fresh = AddSupplier(QStringLiteral("新供应商"));
    Form().hide();
    Form().show();
    // Hiding and showing clears the line fields but keeps the chosen date.
    EXPECT_EQ(Form().DateEdit()->date(), Today.addDays(-3));
    for (const QLineEdit* box : {Form().CountBox(), Form().PriceBox(), Form().TotalBox(),
                                 Form().PaidBox(), Form().OpenBox()})
        EXPECT_EQ(box->text(), "");
    // The extra cost resets to 0 rather than to an empty box.
    EXPECT_EQ(Form().ExtraBox()->text(), "0");
    // The list is refilled on show, so it includes the supplier added while the form was open.
    ASSERT_EQ(Form().PartyList()->count(), 3);
    Pick(Form().PartyList(), QStringLiteral("新供应商"));
    Choose(Form(), QStringLiteral("P0101"));
    Enter("1", "8");
    Confirm(Form());
    // The document posts under the kept date, three days back.
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::SupplierReturn, 1, Today.addDays(-3))});
    EXPECT_EQ(Value("select SupplierId || '|' || ReturnDate from SupplierPdtReturn").toString(),
              QStringLiteral("%1|%2").arg(fresh).arg(Today.addDays(-3).toString(Qt::ISODate)));
}

} // namespace
