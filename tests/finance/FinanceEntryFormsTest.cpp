/*
 * Drives the wage, other-expense, other-income, profit, balance-sheet and finance-setting forms
 * over the staff fixture's shop. It checks what each form shows, which messages it raises through
 * scripted dialogs, and what reaches the OtherIncome and ShouldIncomeAmount tables. Each test
 * builds a form and shows it once so it loads. The test then feeds it through Choose and Type,
 * which raise the same signals a user's pick or keystrokes would. Stored rows are read back in id
 * order as pipe-joined strings, and party balances straight from ShouldIncomeAmount. Every test
 * runs as the administrator logged in by SetUp, until the settings test swaps in a clerk near its
 * end.
 */
#include "../staff/StaffFixture.h"

#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/BooksDao.h"
#include "dao/OperationLogDao.h"
#include "dao/SysDao.h"
#include "finance/SettlementParty.h"
#include "finance/TAssetsLiabilitiesTblFrm.h"
#include "finance/TExpensesEditFrm.h"
#include "finance/TFinanceSettingFrm.h"
#include "finance/TOtherIncomeEditFrm.h"
#include "finance/TProfitTblFrm.h"
#include "shell/AppForms.h"
#include "shell/ComboFill.h"
#include "shell/ConditionRow.h"
#include "shell/QueryGrid.h"

#include "shell/QueryGridModel.h"
#include "support/ScriptedDialogs.h"
#include <QCheckBox>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// Adds to the staff fixture one employee with a login, an administrator login for the forms to
// check, and scripted dialogs that record the messages the forms raise.
class FinanceEntryFormsTest : public StaffFixture {
protected:
    // BuildShop runs before the employee is added. The 3000 base salary is what the wage page
    // later shows as the salary and, with no day worked, as the whole absence deduction.
    void SetUp() override {
        StaffFixture::SetUp();
        BuildShop();
        wang = NewEmployee(QStringLiteral("小王"), PreSale, 3000);
        wangUser = NewLogin(wang, QStringLiteral("wang"));
        // The operator joins the administrator group, which the finance settings require for
        // closing, reopening and saving the opening cash; the settings test later replaces this
        // login with a clerk's.
        LoginInfo login;
        login.UserId = Operator;
        login.UserName = QStringLiteral("Admin");
        login.AuthGroupId = SysDao::AdminGroup;
        login.UserIdInGroup = 1;
        CommonInfo::Instance().SetLogin(login);
    }
    // Registered forms, the login and the cached system users live in singletons, so they are
    // reset before the fixture's own teardown or they would carry into the next test.
    void TearDown() override {
        AppForms::Instance().Clear();
        CommonInfo::Instance().SetLogin(LoginInfo());
        CommonInfo::Instance().ClearSysUsers();
        StaffFixture::TearDown();
    }
    // Showing the form runs what it loads on show, such as filling its lists and computing the
    // month's figures, and hiding it again keeps the test free of an open window.
    template <class Form> static void Show(Form& form) {
        form.show();
        form.hide();
    }
    // A programmatic selection does not emit QComboBox::activated, so it is emitted by hand to run
    // the form's reaction to a user's pick; the assertion ends the helper and fails the test if
    // the id is not listed.
    static void Choose(QComboBox* list, qint64 id) {
        ASSERT_TRUE(SelectComboId(list, id)) << id;
        emit list->activated(list->currentIndex());
    }
    // QLineEdit::setText does not emit textEdited, so the signal is raised by hand to make the
    // form recompute as if the text had been typed.
    static void Type(QLineEdit* box, const QString& text) {
        box->setText(text);
        emit box->textEdited(text);
    }
    // "type|amount|client|supplier|employee" of every OtherIncome row.
    static QStringList OtherIncomeRows() {
        QStringList rows;
        BaseDao dao;
        QSqlQuery& query = dao.OpenSql(SqlStatement(
            "select IncomeType, IncomeAmount, ClientId, SupplierId, EmployeeId from OtherIncome "
            "order by Id"));
        // Rows come in id order; parties a row does not name read back as -1, as the expected
        // strings show, and amounts print in the double's shortest form, so 439.5 stays 439.5.
        while (query.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toDouble())
                        .arg(query.value(2).toLongLong())
                        .arg(query.value(3).toLongLong())
                        .arg(query.value(4).toLongLong());
        return rows;
    }
    // The column name is spliced into the statement text, while the id is bound as a parameter.
    static double Balance(const QString& column, qint64 id) {
        return BaseDao()
            .Scalar(SqlStatement(QStringLiteral("select ShouldIncomeAmount from "
                                                "ShouldIncomeAmount where %1 = ?")
                                     .arg(column),
                                 {id}),
                    0)
            .toDouble();
    }

    // Both stay -1 until SetUp creates the employee and the login.
    qint64 wang = -1, wangUser = -1;
    ScriptedDialogs dialogs;
};

TEST_F(FinanceEntryFormsTest, WagePageComputesTheMonthAndStoresTheWageAsAnExpense) {
    const QDate today = QDate::currentDate();
    // The sale and the 20 planned days set below are in place before the form is built, so the
    // figures checked next come from its loading on show.
    Sale(wangUser, QDate(today.year(), today.month(), 1), 4, 50); // 4 pieces, 200
    SysDao().SetWorkDays(today.year(), today.month(), 20);
    TExpensesEditFrm form;
    Show(form);
    EXPECT_EQ(form.EmployeeList()->currentText(), QStringLiteral("小王"));
    EXPECT_EQ(form.SalaryBox()->text(), QStringLiteral("3000"));
    EXPECT_EQ(form.SellCountBox()->text(), QStringLiteral("4"));
    EXPECT_EQ(form.SellAmountBox()->text(), QStringLiteral("200"));
    EXPECT_EQ(form.PlannedDaysBox()->text(), QStringLiteral("20"));
    EXPECT_EQ(form.WorkedDaysBox()->text(), QStringLiteral("0"));
    // No day worked: the whole base salary is deducted.
    EXPECT_EQ(form.AbsenceBox()->text(), QStringLiteral("3000.00"));

    // Each pay method id with the boxes it enables and the commission it yields from 4 pieces
    // worth 200, when both the per-piece and the rate box hold 10.
    struct Case {
        qint64 method;
        bool perPieceOn, rateOn;
        const char* commission;
    };
    // Method 25 pays per piece, 4 × 10 = 40; method 26 pays by rate, 10 percent of 200 = 20;
    // method 27 uses neither box and gives 0.
    const Case cases[] = {
        {25, true, false, "40"}, {26, false, true, "20"}, {27, false, false, "0"}};
    // Both boxes are filled before any method is chosen, so every case reads its commission from
    // the same inputs.
    Type(form.PerPieceBox(), QStringLiteral("10"));
    Type(form.RateBox(), QStringLiteral("10"));
    for (const Case& c : cases) {
        Choose(form.MethodList(), c.method);
        EXPECT_EQ(form.PerPieceBox()->isEnabled(), c.perPieceOn) << c.method;
        EXPECT_EQ(form.RateBox()->isEnabled(), c.rateOn) << c.method;
        EXPECT_EQ(form.CommissionBox()->text(), QString::fromUtf8(c.commission)) << c.method;
    }
    Choose(form.MethodList(), 25); // 40
    Type(form.BonusBox(), QStringLiteral("500"));
    Type(form.TaxBox(), QStringLiteral("100.5"));
    EXPECT_EQ(form.TotalBox()->text(), QStringLiteral("439.5")); // 40 + 3000 + 500 - 100.5 - 3000
    // The save goes through with one success message and a single OtherIncome row.
    form.SaveClicked();
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    // The wage is stored under type 10 as a negative amount, with the employee as the only party
    // and -1 for client and supplier.
    EXPECT_EQ(OtherIncomeRows(), QStringList{QStringLiteral("10|-439.5|-1|-1|%1").arg(wang)});
}

TEST_F(FinanceEntryFormsTest, AWageOfZeroOrLessOrWithoutEmployeeIsRefused) {
    TExpensesEditFrm form;
    Show(form);
    // No work days were set in this test, so the planned days read as not set and no absence is
    // deducted.
    EXPECT_EQ(form.PlannedDaysBox()->text(), QStringLiteral("未设置"));
    EXPECT_EQ(form.AbsenceBox()->text(), QStringLiteral("0"));
    // A tax of 3000 against the 3000 salary brings the total to exactly 0, which the first save
    // refuses.
    Type(form.TaxBox(), QStringLiteral("3000"));
    EXPECT_EQ(form.TotalBox()->text(), QStringLiteral("0"));
    form.SaveClicked();
    // A tax of 3500 drives the total below zero, and the second save is refused with the same
    // message.
    Type(form.TaxBox(), QStringLiteral("3500"));
    form.SaveClicked();
    // Clearing the list and emitting activated with -1 leaves no payee; the third save asks for
    // the payee instead.
    form.EmployeeList()->setCurrentIndex(-1);
    emit form.EmployeeList()->activated(-1);
    form.SaveClicked();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"工资总支出必须大于0，不能保存！", "工资总支出必须大于0，不能保存！",
                           "请选择薪酬支付对象！"}));
    // None of the three refused saves wrote a row.
    EXPECT_TRUE(OtherIncomeRows().isEmpty());
}

TEST_F(FinanceEntryFormsTest, OtherExpenseSettlesTheChosenSupplierAndRefusesBadAmounts) {
    TExpensesEditFrm form;
    Show(form);
    // Index 1 is the other-expense page, with its own kind list and payment party.
    form.Pages()->setCurrentIndex(1);
    EXPECT_EQ(form.KindList()->findData(10, ComboFill::IdRole), -1); // wages: first page only
    // With no kind chosen, the first save asks for the expense type.
    form.SaveClicked();
    // Kind 40 takes a supplier. The caption and the visible list switch here although no activated
    // signal is raised.
    SelectComboId(form.KindList(), 40);
    EXPECT_EQ(form.Party()->Caption()->text(), QStringLiteral("供应商名称"));
    EXPECT_FALSE(form.Party()->SupplierList()->isHidden());
    EXPECT_TRUE(form.Party()->ClientList()->isHidden());
    // With no amount typed, the save asks for the amount.
    form.SaveClicked();
    // A negative and a zero amount are each refused with the same message.
    for (const char* bad : {"-5", "0"}) {
        form.PayAmountBox()->setText(QString::fromUtf8(bad));
        form.SaveClicked();
    }
    SelectComboId(form.Party()->SupplierList(), Suppliers[1]);
    form.PayAmountBox()->setText(QStringLiteral("500"));
    form.SaveClicked();
    // A second save of the unchanged entry only reports it as saved already; the single stored row
    // shows it is not written twice.
    form.SaveClicked();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"请选择支出类型", "您还未输入支出金额", "支出费用必须大于0!",
                           "支出费用必须大于0!", "保存成功!", "信息已保存!"}));
    EXPECT_EQ(OtherIncomeRows(), QStringList{QStringLiteral("40|-500|-1|%1|-1").arg(Suppliers[1])});
    // Paying the supplier 500 puts 500 on its ShouldIncomeAmount row.
    EXPECT_DOUBLE_EQ(Balance(QStringLiteral("SupplierId"), Suppliers[1]), 500);

    SelectComboId(form.KindList(), 1); // 房租: no party
    EXPECT_EQ(form.Party()->Caption()->text(), QStringLiteral("支付对象 无"));
    EXPECT_TRUE(form.Party()->SupplierList()->isHidden());
}

TEST_F(FinanceEntryFormsTest, OtherIncomeFromAClientLowersItsBalance) {
    TOtherIncomeEditFrm form;
    Show(form);
    // The income kind list starts with nothing chosen, so the first save asks for the income type.
    EXPECT_EQ(form.KindList()->currentIndex(), -1);
    form.SaveClicked();
    SelectComboId(form.KindList(), 42);
    EXPECT_EQ(form.Party()->Caption()->text(), QStringLiteral("客户名称"));
    // Kind 42 takes a client; saving before an amount is typed asks for the amount.
    form.SaveClicked();
    SelectComboId(form.Party()->ClientList(), Clients[0]);
    form.AmountBox()->setText(QStringLiteral("300"));
    form.SaveClicked();
    // Kind 44 takes no party, so the second row has -1 for all three ids.
    SelectComboId(form.KindList(), 44);
    form.AmountBox()->setText(QStringLiteral("12.5"));
    form.SaveClicked();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"请选择收入类型", "您还未输入收入金额", "保存成功!", "保存成功!"}));
    EXPECT_EQ(OtherIncomeRows(), (QStringList{QStringLiteral("42|300|%1|-1|-1").arg(Clients[0]),
                                              QStringLiteral("44|12.5|-1|-1|-1")}));
    // The 300 from the client is stored as a positive income and takes the client's balance to
    // -300.
    EXPECT_DOUBLE_EQ(Balance(QStringLiteral("ClientId"), Clients[0]), -300);
}

TEST_F(FinanceEntryFormsTest, StatementFormsShowTheChosenYearAndMonths) {
    Sale(wangUser, QDate(2011, 1, 10), 2, 50); // stocked at 5: profit 90
    TProfitTblFrm profit;
    Show(profit);
    // Before any year is chosen, the profit grid already holds one row per month.
    EXPECT_EQ(profit.Grid()->GridModel()->rowCount(), 12);
    profit.Conditions()->YearList()->setCurrentIndex(
        profit.Conditions()->YearList()->findData(2011));
    profit.RunQuery();
    const QueryGridModel* table = profit.Grid()->GridModel();
    EXPECT_EQ(table->index(0, 0).data().toString(), QStringLiteral("1月"));
    // Column 12 is the total profit, and the January row carries the sale's 90.
    EXPECT_DOUBLE_EQ(table->index(0, 12).data(Qt::EditRole).toDouble(), 90);
    // The two new columns stand before the total.
    QStringList titles;
    for (int c = 9; c < 13; ++c)
        titles << table->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"库存损耗(-)", "成本调整(±)", "盘点差异(±)", "总利润"}));
    // Column 11 has nothing posted in January and shows 0.00.
    EXPECT_EQ(table->index(0, 11).data().toString(), QStringLiteral("0.00"));

    TAssetsLiabilitiesTblFrm sheet;
    Show(sheet);
    sheet.Conditions()->YearList()->setCurrentIndex(sheet.Conditions()->YearList()->findData(2011));
    // Month index 0 is January; the sheet shows an opening and a closing row for the chosen month.
    sheet.Conditions()->MonthList()->setCurrentIndex(0);
    sheet.RunQuery();
    const QueryGridModel* rows = sheet.Grid()->GridModel();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->index(0, 0).data().toString(), QStringLiteral("期初"));
    EXPECT_DOUBLE_EQ(rows->index(0, 1).data(Qt::EditRole).toDouble(), 0);
    EXPECT_EQ(rows->index(1, 0).data().toString(), QStringLiteral("期末"));
    EXPECT_DOUBLE_EQ(rows->index(1, 1).data(Qt::EditRole).toDouble(), 100); // received
    EXPECT_DOUBLE_EQ(rows->index(1, 3).data(Qt::EditRole).toDouble(), 0);   // all sold

    // The money column is the cash held: the opening cash and what came in.
    BooksDao().SetOpeningCash({1000, QDate()}, Operator);
    // Month index 2 is March, and the 1000 opening cash, saved with no date, counts from the start
    // of the books.
    sheet.Conditions()->MonthList()->setCurrentIndex(2);
    sheet.RunQuery();
    // Both rows read 1100: the 1000 opening cash plus the 100 received in January, with nothing
    // posted in February or March.
    EXPECT_DOUBLE_EQ(rows->index(0, 1).data(Qt::EditRole).toDouble(), 1100);
    EXPECT_DOUBLE_EQ(rows->index(1, 1).data(Qt::EditRole).toDouble(), 1100);
}

// The administrator's finance settings: the opening cash, closing the books
// through a month end and reopening; each act is logged, and a posting into
// a closed month is refused with the closing date.
TEST_F(FinanceEntryFormsTest, FinanceSettingsCloseAndReopenTheBooks) {
    TFinanceSettingFrm form;
    Show(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("财务设置"));
    // A fresh database shows zero opening cash, the date box's special text for the start of the
    // books, and no closing.
    EXPECT_EQ(form.OpeningCashBox()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(form.OpeningDateEdit()->text(), QStringLiteral("账簿开始"));
    EXPECT_EQ(form.ClosedLabel()->text(), QStringLiteral("未结账"));

    form.OpeningCashBox()->setText(QStringLiteral("1500"));
    form.OpeningDateEdit()->setDate(QDate(2011, 1, 1));
    // The amount and the date are both stored, as BooksDao reads them back.
    form.SaveCashClicked();
    const OpeningCashInfo cash = BooksDao().GetOpeningCash();
    EXPECT_EQ(cash.Amount, 1500);
    EXPECT_EQ(cash.Date, QDate(2011, 1, 1));

    form.YearList()->setCurrentIndex(form.YearList()->findData(2011));
    // Month index 1 is February, so a close runs through its last day, 2011-02-28.
    form.MonthList()->setCurrentIndex(1);
    form.CloseClicked(); // answered No: nothing happens
    EXPECT_FALSE(BooksDao().ClosedThrough().isValid());
    // The next question is answered Yes, so the second close goes through; the question text
    // therefore appears twice in the messages below.
    dialogs.AnswerQuestions({true});
    form.CloseClicked();
    EXPECT_EQ(BooksDao().ClosedThrough(), QDate(2011, 2, 28));
    EXPECT_EQ(form.ClosedLabel()->text(), QStringLiteral("2011-02-28"));
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"期初现金已保存!",
                           "结账至 2011-02-28 后，该日及以前的数据都不能再录入或更改。确定结账吗？",
                           "结账至 2011-02-28 后，该日及以前的数据都不能再录入或更改。确定结账吗？",
                           "已结账至 2011-02-28!"}));

    // Income dated in February 2011 is refused, naming the closing date.
    dialogs.Clear();
    TOtherIncomeEditFrm income;
    Show(income);
    SelectComboId(income.KindList(), 44);
    income.AmountBox()->setText(QStringLiteral("12.5"));
    // 14 February lies inside the closed period, so the save is refused before any row is written.
    income.IncomeDate()->setDate(QDate(2011, 2, 14));
    income.SaveClicked();
    EXPECT_EQ(dialogs.Texts(), QStringList{"账目已结账至 2011-02-28，不能录入或更改 2011-02-14 的"
                                           "数据！如需更正，请由系统管理员反结账。"});
    EXPECT_TRUE(OtherIncomeRows().isEmpty());

    // The opening cash stays while months are closed.
    dialogs.Clear();
    // Changing the amount to 10 raises exactly one error, whose text starts with the closing date,
    // and the stored 1500 is kept.
    form.OpeningCashBox()->setText(QStringLiteral("10"));
    form.SaveCashClicked();
    ASSERT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error).size(), 1);
    EXPECT_TRUE(dialogs.Texts().front().startsWith(QStringLiteral("账目已结账至 2011-02-28")));
    EXPECT_EQ(BooksDao().GetOpeningCash().Amount, 1500);

    // Reopening February leaves January closed.
    form.YearList()->setCurrentIndex(form.YearList()->findData(2011));
    form.MonthList()->setCurrentIndex(1);
    dialogs.AnswerQuestions({true});
    form.ReopenClicked();
    EXPECT_EQ(BooksDao().ClosedThrough(), QDate(2011, 1, 31));
    EXPECT_EQ(form.ClosedLabel()->text(), QStringLiteral("2011-01-31"));
    QStringList kinds;
    // The log holds one entry for each act that went through, in order: the opening-cash change,
    // the close and the reopening. The refused attempts added none.
    for (const OperationLogEntry& entry : OperationLogDao().Entries())
        kinds << OperationLogDao::KindName(entry.Kind) + QLatin1Char(' ') + entry.After;
    EXPECT_EQ(kinds, (QStringList{"修改期初现金 1500.00（2011-01-01）", "结账 2011-02-28",
                                  "反结账 2011-01-31"}));

    // Someone who is no administrator is told so, and nothing changes.
    LoginInfo clerk;
    clerk.UserId = wangUser;
    // Group 4 is not the administrator group, so the reopening is refused even with a Yes answer
    // queued.
    clerk.AuthGroupId = 4;
    CommonInfo::Instance().SetLogin(clerk);
    dialogs.Clear();
    dialogs.AnswerQuestions({true});
    form.ReopenClicked();
    EXPECT_EQ(dialogs.Texts().last(),
              QStringLiteral("只有系统管理员才能结账、反结账或修改期初现金！"));
    EXPECT_EQ(BooksDao().ClosedThrough(), QDate(2011, 1, 31));
}

} // namespace

// The negative-stock box starts checked on a fresh database. Unchecking it and saving turns the
// stored setting off, and the box then shows the stored value.
TEST_F(FinanceEntryFormsTest, FinanceSettingsTurnNegativeStockOff) {
    TFinanceSettingFrm form;
    Show(form);
    EXPECT_TRUE(form.NegativeStockBox()->isChecked());
    form.NegativeStockBox()->setChecked(false);
    form.SaveStockClicked();
    EXPECT_FALSE(BooksDao().AllowsNegativeStock());
    EXPECT_FALSE(form.NegativeStockBox()->isChecked());
    EXPECT_EQ(dialogs.Texts(), QStringList{"已设置为不允许负库存!"});
}
