/*
 * Tests the sale entry form: setup stocks five red M shirts at a cost of 4.567, shows the form and
 * chooses product P0101. The tests type inputs like a user, confirm, and compare the form's
 * figures with the rows written to the sale, stock and receivable tables. They cover the computed
 * totals and profit, and the rule that a second confirm without changes books nothing. They also
 * cover credit sales that need a registered client, each input check and its message, and the
 * resets on changing variant or reshowing. The remaining tests handle rights that reveal profit
 * and cost, database failures, and the Tab order with the keys that save.
 */
#include "TradingFormsFixture.h"

#include "dao/BaseDao.h"
#include "shell/ComboFill.h"
#include "shell/EntryForm.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "trading/TTradeDocFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

namespace {

class SaleDocFormTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        // 5 red M shirts at 4.567: the form shows the cost as 4.57.
        Stock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), 5, 4.567, Today);
        Sell().show();
        Choose(Sell(), QStringLiteral("P0101"));
    }

    // Quantity, price and extra cost as a user types them.
    void Enter(const QString& count, const QString& price, const QString& extra = {}) {
        // A null extra leaves the extra cost box untouched, so it keeps the 0 a fresh entry shows,
        // while an empty non-null string clears it.
        Type(Sell().CountBox(), count);
        Type(Sell().PriceBox(), price);
        if (!extra.isNull())
            Type(Sell().ExtraBox(), extra);
    }

    // Finds the label whose buddy is the given field, so the tests can check that the label hides
    // with its box; when none exists it records a test failure and returns nullptr.
    const QLabel* LabelOf(const QWidget* field) {
        for (const QLabel* label : Sell().findChildren<QLabel*>())
            if (label->buddy() == field)
                return label;
        ADD_FAILURE() << "no label";
        return nullptr;
    }

    // Total, paid, open and profit, in the order the tests list their expected texts.
    static QStringList Figures(const TSaleDocFrm& form) {
        return {form.TotalBox()->text(), form.PaidBox()->text(), form.OpenBox()->text(),
                form.ProfitBox()->text()};
    }
};

TEST_F(SaleDocFormTest, FiguresFollowTheTypingAndAPaidSaleIsBookedOnce) {
    EXPECT_EQ(Sell().StockCountBox()->text(), "5");
    EXPECT_EQ(Sell().StockCostBox()->text(), "4.57");
    EXPECT_EQ(Sell().ExtraBox()->text(), "0");
    Enter("2", "10", "3");
    // Unit profit against the cost as shown: 10 - 4.57.
    EXPECT_EQ(Figures(Sell()), (QStringList{"17", "17", "0", "5.43"}));

    // A remark with apostrophes and non-ASCII text must come back unchanged from the Rem column.
    Sell().RemarkBox()->setPlainText(QStringLiteral("O'Brien's 礼品"));
    Confirm(Sell());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Sale)});
    EXPECT_EQ(Value("select PdtCode || '|' || PdtStyleString || '|' || PdtCount || '|' || "
                    "PdtPrice || '|' || ExtraPay || '|' || ActuallyIncome || '|' || ShouldIncome "
                    "|| '|' || DecDate || '|' || SaleId || '|' || ClientId || '|' || "
                    "ClientFromType || '|' || Rem from PdtDecRecord")
                  .toString(),
              QStringLiteral("P0101|%1|2.0|10.0|3.0|17.0|0.0|%2|1|-1|%3|O'Brien's 礼品")
                  .arg(ShirtStyle(cat.Red, cat.M), Today.toString(Qt::ISODate))
                  .arg(Mall));
    // A fully paid sale with no registered client creates no receivable row, and its sale row
    // carries ClientId -1.
    EXPECT_EQ(Count("ShouldIncomeAmount"), 0);
    // The stock shown follows the booking; the next document starts empty.
    EXPECT_EQ(Sell().StockCountBox()->text(), "3");
    // Count and price are cleared, the extra cost returns to 0, and the profit box goes empty
    // rather than showing 0.
    for (const QLineEdit* box : {Sell().CountBox(), Sell().PriceBox()})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(Figures(Sell()), (QStringList{"0", "0", "0", ""}));
    EXPECT_EQ(Sell().RemarkBox()->toPlainText(), "");

    // A second save without a change books nothing.
    Confirm(Sell());
    EXPECT_EQ(Shown(), QStringList{"信息已保存!"});
    EXPECT_EQ(Count("PdtDecRecord"), 1);
    // Any change of an input allows the next sale.
    Enter("1", "10");
    Confirm(Sell());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Sale, 2)});
    EXPECT_EQ(Count("PdtDecRecord"), 2);
}

TEST_F(SaleDocFormTest, ASaleOnCreditNeedsARegisteredClient) {
    Enter("2", "10", "3");
    // Receiving 10 of 17 leaves 7 open, which an ordinary client may not carry.
    Type(Sell().PaidBox(), "10");
    EXPECT_EQ(Sell().OpenBox()->text(), "7");
    Confirm(Sell());
    EXPECT_EQ(Shown(), QStringList{"应收金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
                                   "若用户不在列表中，请先添加用户!"});
    EXPECT_EQ(Count("PdtDecRecord"), 0);

    // The client list stays disabled until the VIP option is selected.
    EXPECT_FALSE(Sell().PartyList()->isEnabled());
    Sell().VipButton()->click();
    EXPECT_TRUE(Sell().PartyList()->isEnabled());
    // The picked client's name contains quotes and a semicolon; the sale must still be booked
    // against that client's id.
    Pick(Sell().PartyList(), QStringLiteral("O'Brien \"张三\" ; drop table ClientInfo"));
    Confirm(Sell());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Sale)});
    EXPECT_EQ(Value("select ClientId from PdtDecRecord").toLongLong(), OBrien);
    EXPECT_EQ(Value("select ShouldIncome from PdtDecRecord").toDouble(), 7);
    // The open 7 becomes the client's balance, stored positive here, and the month's history
    // entry.
    EXPECT_EQ(Value(QStringLiteral("select ShouldIncomeAmount || '|' || ShouldIncomeType from "
                                   "ShouldIncomeAmount where SupplierId = -1 and ClientId = %1")
                        .arg(OBrien))
                  .toString(),
              "7.0|42");
    EXPECT_EQ(Value(QStringLiteral("select ShouldIncomeAmount from ShouldIncomeHistory where "
                                   "ClientId = %1 and ShouldIncomeYear = %2 and "
                                   "ShouldIncomeMonth = %3")
                        .arg(OBrien)
                        .arg(Today.year())
                        .arg(Today.month()))
                  .toDouble(),
              7);
    // The fixture's two clients are still the only client rows.
    EXPECT_EQ(Count("ClientInfo"), 2);

    // Without any registered client, "Vip客户" cannot be booked.
    BaseDao().ExecSql(QStringLiteral("delete from ClientInfo"));
    // Showing the form again reloads the now empty client list, and the product is chosen again
    // before the next attempt.
    Sell().hide();
    Sell().show();
    Choose(Sell(), QStringLiteral("P0101"));
    Enter("1", "10");
    Confirm(Sell());
    EXPECT_EQ(Shown(),
              QStringList{"VIP客户不能为空,请先添加! 若无账务往来,客户类型可以选择为普通用户!"});
    // Only the earlier credit sale remains booked.
    EXPECT_EQ(Count("PdtDecRecord"), 1);
}

TEST_F(SaleDocFormTest, EachCheckStopsTheSaveWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(TSaleDocFrm&)> spoil;
        const char* message;
    };
    // Every case starts from a valid sale of 2 at 10 and spoils one input; the form must show that
    // case's message, write no sale row and stay unsaved.
    const Case cases[] = {
        {"no price", [](TSaleDocFrm& f) { Type(f.PriceBox(), " "); }, "销售价格不能为空!"},
        {"no quantity", [](TSaleDocFrm& f) { Type(f.CountBox(), ""); }, "销售数量不能为空!"},
        {"no amount received", [](TSaleDocFrm& f) { Type(f.PaidBox(), ""); }, "实收不能为空!"},
        // Only an empty or exactly "0" receivable passes for an ordinary client.
        {"receivable 0.00", [](TSaleDocFrm& f) { f.OpenBox()->setText("0.00"); },
         "应收金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
         "若用户不在列表中，请先添加用户!"},
        {"a category",
         [](TSaleDocFrm& f) {
             // P01 is a category, which cannot be sold.
             Choose(f, "P01");
             Type(f.PriceBox(), "10");
             Type(f.CountBox(), "1");
         },
         "不能对商品类别进行操作!"},
        {"a source typed, not chosen",
         [](TSaleDocFrm& f) { f.SourceList()->setEditText(QStringLiteral("朋友介绍")); },
         "顾客来源不在列表中,请从列表中选择!"},
        {"a quantity that is no number", [](TSaleDocFrm& f) { Type(f.CountBox(), "-"); },
         "销售数量不是有效的数字!"},
        {"a price that is no number", [](TSaleDocFrm& f) { Type(f.PriceBox(), "."); },
         "销售价格不是有效的数字!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The source is reset to the list's first entry each round, because one case types a
        // source that is not in the list.
        Sell().SourceList()->setEditText(Sell().SourceList()->itemText(0));
        Choose(Sell(), QStringLiteral("P0101"));
        Enter("2", "10");
        c.spoil(Sell());
        Confirm(Sell());
        EXPECT_EQ(Shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Count("PdtDecRecord"), 0);
        EXPECT_FALSE(Sell().IsSaved());
    }
    // An extra cost or amount received that is no number counts as 0.
    Choose(Sell(), QStringLiteral("P0101"));
    // The extra cost "-" counts as 0, so the total is 20 and paying 20 leaves nothing open:
    // ExtraPay + ShouldIncome is 0 + 0.
    Enter("2", "10", "-");
    Type(Sell().PaidBox(), "20");
    Confirm(Sell());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Sale)});
    EXPECT_EQ(Value("select ExtraPay + ShouldIncome from PdtDecRecord").toDouble(), 0);
}

TEST_F(SaleDocFormTest, AnotherSpecificationKeepsThePriceAndClearsTheRest) {
    // A second variant, red L, has 7 in stock at 3, so switching to it changes the stock figures
    // shown.
    Stock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.L), 7, 3, Today);
    Enter("2", "10", "3");
    Sell().RemarkBox()->setPlainText(QStringLiteral("备注"));
    Pick(Sell().Qry()->StyleLists().at(1), QStringLiteral("L"));
    // Switching the size keeps the typed price but empties the count and every computed box.
    EXPECT_EQ(Sell().PriceBox()->text(), "10");
    for (const QLineEdit* box : {Sell().CountBox(), Sell().TotalBox(), Sell().PaidBox(),
                                 Sell().OpenBox(), Sell().ProfitBox()})
        EXPECT_EQ(box->text(), "");
    // The remark belongs to the document, not to the line.
    EXPECT_EQ(Sell().RemarkBox()->toPlainText(), "备注");
    EXPECT_EQ(Sell().ExtraBox()->text(), "0");
    EXPECT_EQ(Sell().StockCountBox()->text(), "7");
    EXPECT_EQ(Sell().StockCostBox()->text(), "3");

    // Another product clears the price too.
    Choose(Sell(), QStringLiteral("P0201"));
    // A different product also empties the price, and its stock shows 0 since nothing of P0201 is
    // stocked.
    EXPECT_EQ(Sell().PriceBox()->text(), "");
    EXPECT_EQ(Sell().StockCountBox()->text(), "0");

    // Booking the chosen variant, then another one needs no further change.
    Choose(Sell(), QStringLiteral("P0101"));
    Pick(Sell().Qry()->StyleLists().at(1), QStringLiteral("L"));
    Enter("1", "9");
    Confirm(Sell());
    // Choosing another size after a booking counts as a change, so the second confirm books again
    // instead of reporting the data as saved.
    Pick(Sell().Qry()->StyleLists().at(1), QStringLiteral("M"));
    Enter("1", "9");
    Confirm(Sell());
    // The two postings get consecutive numbers, and the rows hold the L style key, then the M one.
    EXPECT_EQ(Shown(), (QStringList{Posted(DocKind::Sale, 1), Posted(DocKind::Sale, 2)}));
    EXPECT_EQ(Value("select group_concat(PdtStyleString, ' ') from PdtDecRecord").toString(),
              ShirtStyle(cat.Red, cat.L) + " " + ShirtStyle(cat.Red, cat.M));
}

TEST_F(SaleDocFormTest, PermissionsShowProfitAndCost) {
    struct Case {
        const char* flags;
        bool profit, cost;
    };
    // Flag 28 governs the profit box and 29 the cost box; the form is reshown for each combination
    // so the granted rights take effect.
    for (const Case c : {Case{"2", false, false}, Case{"2,28", true, false},
                         Case{"2,29", false, true}, Case{"2,28,29", true, true}}) {
        SCOPED_TRACE(c.flags);
        Grant(QString::fromLatin1(c.flags));
        Sell().hide();
        Sell().show();
        Choose(Sell(), QStringLiteral("P0101"));
        EXPECT_EQ(Sell().ProfitBox()->isVisible(), c.profit);
        EXPECT_EQ(Sell().StockCostBox()->isVisible(), c.cost);
        EXPECT_EQ(LabelOf(Sell().ProfitBox())->isVisible(), c.profit);
        EXPECT_EQ(LabelOf(Sell().StockCostBox())->isVisible(), c.cost);
        // Hidden figures are still computed.
        Enter("1", "10");
        // The profit is 10 − 4.57 = 5.43 in the box whether or not it is visible.
        EXPECT_EQ(Sell().ProfitBox()->text(), "5.43");
    }
}

TEST_F(SaleDocFormTest, TheClientButtonNeedsPermission18AndReloadsTheList) {
    // Without 18, the client button shows the no-permission message and opens no editor.
    Grant(QStringLiteral("2"));
    Sell().EditPartiesButton()->Click();
    EXPECT_EQ(Shown(), QStringList{"您所在的用户组没有权限访问该模块!"});
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());

    Grant(QStringLiteral("2,18"));
    AddClient(QStringLiteral("王五"));
    Sell().EditPartiesButton()->Click();
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TClientEditFrm"});
    // After the editor closes, the list is reloaded: the fixture's two clients plus the one just
    // added, at index 2.
    EXPECT_EQ(Sell().PartyList()->count(), 3);
    EXPECT_EQ(Sell().PartyList()->itemText(2), "王五");
}

TEST_F(SaleDocFormTest, AReadOnlyDatabaseShowsTheWritePermissionMessage) {
    BaseDao().ExecSql(QStringLiteral("PRAGMA query_only = 1"));
    Enter("2", "10");
    Confirm(Sell());
    BaseDao().ExecSql(QStringLiteral("PRAGMA query_only = 0"));
    ASSERT_EQ(dialogs.Shown().size(), 1);
    // The single message is the form's write-denied text, and the form is not marked saved.
    EXPECT_EQ(dialogs.Shown().first().text, EntryForm::WriteDeniedText());
    EXPECT_FALSE(Sell().IsSaved());
}

TEST_F(SaleDocFormTest, ANegativeCountOrPriceIsRefusedByTheForm) {
    // Each confirm stops on its own check, so the messages arrive in order: count first, then
    // price.
    Enter("-2", "10");
    Confirm(Sell());
    Enter("2", "-10");
    Confirm(Sell());
    EXPECT_EQ(Shown(), (QStringList{"销售数量必须大于0!", "销售价格不能小于0!"}));
    EXPECT_EQ(Count(QStringLiteral("PdtDecRecord")), 0);
}

TEST_F(SaleDocFormTest, ADatabaseErrorShowsItsCauseWithItsOwnText) {
    // Dropping the sale table makes the posting fail partway with a database error.
    BaseDao().ExecSql(QStringLiteral("drop table PdtDecRecord"));
    Enter("2", "10");
    Confirm(Sell());
    ASSERT_EQ(dialogs.Shown().size(), 1);
    const ScriptedDialogs::Entry& shown = dialogs.Shown().first();
    EXPECT_EQ(shown.kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(shown.text, QStringLiteral("数据库操作失败，信息未能保存！"));
    // The error's details carry the database's own message, which names the missing table.
    EXPECT_TRUE(shown.details.contains("PdtDecRecord")) << shown.details.toStdString();
    // Nothing of the posting stays, and the mark stays clear.
    EXPECT_EQ(Value("select PdtCount from PdtCount where PdtStyleString = '" +
                    ShirtStyle(cat.Red, cat.M) + "'")
                  .toDouble(),
              5);
    EXPECT_FALSE(Sell().IsSaved());
}

TEST_F(SaleDocFormTest, AFullyPaidSaleOfFractionalUnitsLeavesNothingOpen) {
    // 1.5 x 0.99 = 1.485, shown and received as 1.49.
    Enter("1.5", "0.99");
    // Paid defaults to the rounded total, so the open amount is exactly 0; the sale writes
    // ShouldIncome 0 and no receivable row.
    EXPECT_EQ(Sell().TotalBox()->text(), "1.49");
    EXPECT_EQ(Sell().OpenBox()->text(), "0");
    Confirm(Sell());
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Sale)});
    EXPECT_EQ(Value("select ShouldIncome from PdtDecRecord").toDouble(), 0);
    EXPECT_EQ(Count("ShouldIncomeAmount"), 0);
}

TEST_F(SaleDocFormTest, ShowingResetsTheEntryAndTheDate) {
    Enter("2", "10", "3");
    // The back-dated sale is booked on that date, but showing the form again returns the date to
    // Today.
    Sell().DateEdit()->setDate(Today.addDays(-3));
    Confirm(Sell());
    Shown();
    Sell().hide();
    Sell().show();
    // Reshowing clears the saved mark, so a new sale can be booked without first changing an
    // input.
    EXPECT_FALSE(Sell().IsSaved());
    EXPECT_EQ(Sell().DateEdit()->date(), Today);
    for (const QLineEdit* box : {Sell().CountBox(), Sell().PriceBox(), Sell().TotalBox(),
                                 Sell().PaidBox(), Sell().OpenBox(), Sell().ProfitBox()})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(Sell().ExtraBox()->text(), "0");
    // The variant still chosen shows its stock, so the profit has a cost to go by.
    EXPECT_EQ(Sell().StockCountBox()->text(), "3");
    // The booked row still carries the date set three days back.
    EXPECT_EQ(Value("select DecDate from PdtDecRecord").toString(),
              Today.addDays(-3).toString(Qt::ISODate));
}

TEST_F(SaleDocFormTest, TabFollowsTheReadingOrderAndEnterInTheEntryPartSaves) {
    // The widgets Tab stops at, once round from the product code (the editors
    // inside drop-downs and date pickers are theirs): the single sale's order
    // with the code box first and the line grid with its buttons after the line.
    QList<QWidget*> order;
    // Walks the focus chain once round from the code box. It keeps widgets that take Tab focus,
    // are visible within the form and are enabled, and skips the inner editors of combo boxes and
    // date edits.
    QWidget* w = Sell().CodeBox();
    do {
        const QWidget* owner = w->parentWidget();
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&Sell()) && w->isEnabled() &&
            !qobject_cast<const QComboBox*>(owner) && !qobject_cast<const QDateEdit*>(owner))
            order << w;
        w = w->nextInFocusChain();
    } while (w != Sell().CodeBox());
    const QList<QWidget*> expected = {Sell().CodeBox(),
                                      Sell().CountBox(),
                                      Sell().PriceBox(),
                                      Sell().ExtraBox(),
                                      Sell().LineGrid(),
                                      Sell().AddLineButton(),
                                      Sell().DeleteLineButton(),
                                      Sell().PaidBox(),
                                      Sell().RemarkBox(),
                                      Sell().OrdinaryButton(),
                                      Sell().VipButton(),
                                      Sell().SourceList(),
                                      Sell().EditPartiesButton(),
                                      Sell().OperatorList(),
                                      Sell().DateEdit(),
                                      Sell().ConfirmButton(),
                                      Sell().Tree()->FilterBox(),
                                      Sell().Tree()->View(),
                                      Sell().Qry()->StyleLists().at(0),
                                      Sell().Qry()->StyleLists().at(1)};
    EXPECT_EQ(order, expected);

    Enter("2", "10");
    // Return in the paid box confirms the sale.
    QTest::keyClick(Sell().PaidBox(), Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Sale)});
    // Return in the query's name box saves nothing, so no message follows.
    QTest::keyClick(Sell().Qry()->NameBox(), Qt::Key_Return);
    EXPECT_EQ(Shown(), QStringList{});
}

} // namespace
