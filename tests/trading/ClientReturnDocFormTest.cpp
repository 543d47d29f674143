/*
 * Exercises the client-return form against a real database. The fixture stocks five red M shirts
 * of P0101 at cost 4, books a sale of two to 张三 at 30, shows the form and chooses the product.
 * Each test then types into the form's boxes, confirms, and compares the messages the scripted
 * dialogs recorded and the rows written. Together they cover a full posting, each validation that
 * stops a save, the question asked when a return exceeds what the client bought, and the reset
 * that showing the form performs.
 */
#include "TradingFormsFixture.h"

#include "dao/BaseDao.h"
#include "shell/TQryFrm.h"
#include "trading/TTradeDocFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>

namespace {

const char* const MoreThanBought = "退货数量大于该客户的购买数量,是否继续?";

class ClientReturnDocFormTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        // 5 red M shirts at 4; 张三 bought 2 of them.
        Stock(QStringLiteral("P0101"), RedM(), 5, 4, Today);
        PdtStockDao::Sale sale;
        sale.PdtCode = QStringLiteral("P0101");
        sale.PdtStyleString = RedM();
        sale.PdtCount = 2;
        sale.PdtPrice = 30;
        sale.ActuallyIncome = 60;
        sale.SaleId = Operator;
        sale.DecDate = Today;
        sale.ClientFromType = static_cast<int>(Mall);
        sale.ClientId = Zhang;
        Dao().AddPdtDecRecord(sale);
        // Shown before the product is chosen, since showing resets the entry.
        Form().show();
        Choose(Form(), QStringLiteral("P0101"));
    }

    TClientReturnDocFrm& Form() { return SellReturn(); }
    QString RedM() const { return ShirtStyle(cat.Red, cat.M); }

    // A defaulted extra is a null string and leaves the extra box untouched; passing "" types it
    // empty.
    void Enter(const QString& count, const QString& price, const QString& extra = {}) {
        Type(Form().CountBox(), count);
        Type(Form().PriceBox(), price);
        if (!extra.isNull())
            Type(Form().ExtraBox(), extra);
    }
    void ChooseClient(const QString& name) {
        // Switches to the registered-client choice before picking from the party list.
        Form().VipButton()->click();
        Pick(Form().PartyList(), name);
    }
};

TEST_F(ClientReturnDocFormTest, AReturnComesBackIntoStockAtCostAndOwesTheClientTheUnpaidRefund) {
    // The 5 stocked minus the 2 sold; the cost stays 4.
    EXPECT_EQ(Form().StockCountBox()->text(), "3");
    EXPECT_EQ(Form().StockCostBox()->text(), "4");
    Enter("1", "30", "5");
    // The total is 1 x 30 plus the extra 5; paid follows the total until typed, so nothing is
    // open.
    EXPECT_EQ(Form().TotalBox()->text(), "35");
    EXPECT_EQ(Form().PaidBox()->text(), "35");
    EXPECT_EQ(Form().OpenBox()->text(), "0");
    Type(Form().PaidBox(), "20");
    // 35 total minus 20 paid leaves 15 still owed to the client.
    EXPECT_EQ(Form().OpenBox()->text(), "15");
    ChooseClient(QStringLiteral("张三"));
    Pick(Form().SourceList(), QStringLiteral("线下门店"));
    Form().RemarkBox()->setPlainText(QStringLiteral("O'Brien's 尺码不合"));

    Confirm(Form());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::ClientReturn)});
    // The record carries the loss the return causes: (cost 4 - 30) x 1 - 5.
    EXPECT_EQ(Value("select PdtCode || '|' || PdtStyleString || '|' || PdtCount || '|' || "
                    "PdtPrice || '|' || PdtProfit || '|' || ExtraPay || '|' || ActuallyPay || "
                    "'|' || ShouldPay || '|' || ReturnDate || '|' || SaleId || '|' || ClientId "
                    "|| '|' || ClientFromType || '|' || Rem from ClientPdtReturn")
                  .toString(),
              QStringLiteral("P0101|%1|1.0|30.0|-31.0|5.0|20.0|15.0|%2|1|%3|14|O'Brien's 尺码不合")
                  .arg(RedM(), Today.toString(Qt::ISODate))
                  .arg(Zhang));
    // Back in stock at the cost price, which stays; the month's value follows.
    EXPECT_EQ(Value("select PdtCount || '|' || PdtPrice from PdtCount").toString(), "4.0|4.0");
    // The month's stock value is the 4 units at cost 4.
    EXPECT_EQ(Value(QStringLiteral("select PdtPrice from PdtCost where CostYear = %1 and "
                                   "CostMonth = %2")
                        .arg(Today.year())
                        .arg(Today.month()))
                  .toDouble(),
              16);
    // The shop owes the client the 15 not yet paid back.
    EXPECT_EQ(Value(QStringLiteral("select ShouldIncomeAmount || '|' || ShouldIncomeType from "
                                   "ShouldIncomeAmount where ClientId = %1")
                        .arg(Zhang))
                  .toString(),
              "-15.0|39");
    // The form refreshes its stock after posting: 3 + 1.
    EXPECT_EQ(Form().StockCountBox()->text(), "4");

    // A second confirm of the saved form posts nothing more and only shows the saved notice, so
    // the row count stays 1.
    Confirm(Form());
    EXPECT_EQ(Shown(), QStringList{"信息已保存!"});
    EXPECT_EQ(Count("ClientPdtReturn"), 1);
}

TEST_F(ClientReturnDocFormTest, EachCheckStopsTheSaveWithItsMessage) {
    const char* const open = "应付金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
                             "若用户不在列表中，请先添加用户!";
    struct Case {
        const char* name;
        std::function<void(TClientReturnDocFrm&)> spoil;
        const char* message;
    };
    // Each case starts from a valid entry of 1 at 30 and spoils one thing, so the expected message
    // is the only one shown and nothing is booked.
    const Case cases[] = {
        {"no price", [](TClientReturnDocFrm& f) { Type(f.PriceBox(), " "); }, "退货价格不能为空!"},
        {"no quantity", [](TClientReturnDocFrm& f) { Type(f.CountBox(), ""); },
         "退货数量不能为空!"},
        {"no amount paid", [](TClientReturnDocFrm& f) { Type(f.PaidBox(), ""); }, "实付不能为空!"},
        {"a refund left open", [](TClientReturnDocFrm& f) { Type(f.PaidBox(), "10"); }, open},
        {"payable 0.00", [](TClientReturnDocFrm& f) { f.OpenBox()->setText("0.00"); }, open},
        {"a category",
         [](TClientReturnDocFrm& f) {
             // The category code P01 is chosen instead of a product, with a valid price and count,
             // so only the category check can stop the save.
             Choose(f, "P01");
             Type(f.PriceBox(), "10");
             Type(f.CountBox(), "1");
         },
         "不能对商品类别进行操作!"},
        {"a quantity that is no number", [](TClientReturnDocFrm& f) { Type(f.CountBox(), "-"); },
         "退货数量不是有效的数字!"},
        {"a price that is no number", [](TClientReturnDocFrm& f) { Type(f.PriceBox(), "."); },
         "退货价格不是有效的数字!"},
        // A negative return would be a sale in disguise.
        {"quantity 0", [](TClientReturnDocFrm& f) { Type(f.CountBox(), "0"); },
         "退货数量必须大于0!"},
        {"a negative quantity", [](TClientReturnDocFrm& f) { Type(f.CountBox(), "-1"); },
         "退货数量必须大于0!"},
        {"price 0", [](TClientReturnDocFrm& f) { Type(f.PriceBox(), "0"); }, "退货价格必须大于0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts by choosing the product again, undoing the category the case before may
        // have chosen.
        Choose(Form(), QStringLiteral("P0101"));
        Enter("1", "30");
        c.spoil(Form());
        Confirm(Form());
        EXPECT_EQ(Shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Count("ClientPdtReturn"), 0);
        EXPECT_FALSE(Form().IsSaved());
    }

    // Without any registered client, "Vip客户" cannot be booked.
    BaseDao().ExecSql(QStringLiteral("delete from ClientInfo"));
    // Hiding and showing again reloads the client list, which is now empty.
    Form().hide();
    Form().show();
    Choose(Form(), QStringLiteral("P0101"));
    Enter("1", "30");
    Form().VipButton()->click();
    Confirm(Form());
    EXPECT_EQ(Shown(),
              QStringList{"VIP客户不能为空,请先添加! 若无账务往来,客户类型可以选择为普通用户!"});
    EXPECT_EQ(Count("ClientPdtReturn"), 0);

    // An extra cost that is no number counts as 0, as on the sales form.
    Form().OrdinaryButton()->click();
    // Walk-in clients bought none of the variant, so the question comes up, and the default yes
    // lets the save go ahead.
    dialogs.SetDefaultAnswer(true);
    Enter("1", "30", "-");
    Confirm(Form());
    EXPECT_EQ(Shown(), (QStringList{MoreThanBought, Posted(DocKind::ClientReturn)}));
    EXPECT_EQ(Value("select ExtraPay || '|' || ShouldPay from ClientPdtReturn").toString(),
              "0.0|0.0");
}

TEST_F(ClientReturnDocFormTest, ReturningMoreThanTheClientBoughtAsksFirst) {
    struct Case {
        const char* name;
        const char* client; // null: an ordinary client
        const char* count;
        bool asked;
        bool yes;
    };
    // 张三 bought 2; walk-in clients bought nothing of the variant.
    const Case cases[] = {
        {"all 张三 bought", "张三", "2", false, false},
        {"more than 张三 bought, kept", "张三", "2.5", true, true},
        {"more than 张三 bought, dropped", "张三", "3", true, false},
        {"never bought by walk-ins", nullptr, "1", true, false},
        {"another client", "O'Brien \"张三\" ; drop table ClientInfo", "1", true, true},
    };
    // Running count of posted returns; each booked return's message carries the number one past
    // the previous.
    int booked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(Form(), QStringLiteral("P0101"));
        if (c.client)
            ChooseClient(QString::fromUtf8(c.client));
        else
            Form().OrdinaryButton()->click();
        Enter(c.count, "30");
        // The answer is queued only where the question is expected; an unexpected question would
        // add a message and fail the comparison.
        if (c.asked)
            dialogs.AnswerQuestions({c.yes});
        Confirm(Form());
        // Example: 张三 returning 2.5 is asked, answered yes and booked; returning 3 is answered no,
        // so the count stays.
        const bool books = !c.asked || c.yes;
        QStringList expected;
        if (c.asked)
            expected << QString::fromUtf8(MoreThanBought);
        if (books)
            expected << Posted(DocKind::ClientReturn, booked + 1);
        EXPECT_EQ(Shown(), expected);
        booked += books;
        EXPECT_EQ(Count("ClientPdtReturn"), booked);
        EXPECT_EQ(Form().IsSaved(), books);
    }
}

TEST_F(ClientReturnDocFormTest, ShowingResetsTheEntryTheDateAndTheClientList) {
    Enter("1", "30", "5");
    Form().DateEdit()->setDate(Today.addDays(-3));
    const qint64 wang = AddClient(QStringLiteral("王五"));
    Form().hide();
    Form().show();
    // Showing sets the date back to today and empties the entry, except the extra box, which reads
    // 0.
    EXPECT_EQ(Form().DateEdit()->date(), Today);
    for (const QLineEdit* box : {Form().CountBox(), Form().PriceBox(), Form().TotalBox(),
                                 Form().PaidBox(), Form().OpenBox()})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(Form().ExtraBox()->text(), "0");
    // A client registered meanwhile can be chosen at once.
    ASSERT_EQ(Form().PartyList()->count(), 3);
    ChooseClient(QStringLiteral("王五"));
    Choose(Form(), QStringLiteral("P0101"));
    Enter("1", "30");
    // 25 paid of 30 leaves 5 that the shop owes 王五, stored as -5.
    Type(Form().PaidBox(), "25");
    dialogs.AnswerQuestions({true});
    Confirm(Form());
    EXPECT_EQ(Shown(), (QStringList{MoreThanBought, Posted(DocKind::ClientReturn)}));
    EXPECT_EQ(Value("select ShouldIncomeAmount from ShouldIncomeAmount where ClientId = " +
                    QString::number(wang))
                  .toDouble(),
              -5);
}

} // namespace
