/*
 * Exercises the staff forms end to end against a test database: adding, changing and deleting
 * employees, clocking in and out, the attendance query, editing a day's state, the working time
 * and commission settings, and the sales performance query with its month detail. SetUp builds a
 * shop with two employees, wang and li, and gives each a login. It installs FixedClock as the
 * server clock so each test sets "now" itself, logs in as administrator and registers three forms
 * in AppForms so one form can open another. ScriptedDialogs records message texts and runs queued
 * callbacks on modal dialogs, so a test drives a form and then compares the recorded texts and the
 * stored rows.
 */
#include "StaffFixture.h"

#include "core/settings/CommonInfo.h"
#include "dao/EmployeeDao.h"
#include "dao/ServerClock.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/ConditionRow.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TMyButton1.h"
#include "staff/TEmployeeEditFrm.h"
#include "staff/TEmployeeInfoEditFrm.h"
#include "staff/TEmployeeSellDetailQryFrm.h"
#include "staff/TEmployeeSellQryFrm.h"
#include "staff/TSalarySettingFrm.h"
#include "staff/TWorkStateEditFrm.h"
#include "staff/TWorkTimeLoginFrm.h"
#include "staff/TWorkTimeQryFrm.h"
#include "staff/TWorktimeSettingFrm.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Server clock that returns whatever the test put into now. An empty optional makes the clock
// unreadable, which the clock-in test uses to reach the failure messages.
class FixedClock : public ServerClock {
public:
    std::optional<QDateTime> Now() override { return now; }
    std::optional<QDateTime> now;
};

// The permission string of the built-in administrators' group.
const QString AllRights =
    QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
                   "29,30");

class StaffFormsTest : public StaffFixture {
protected:
    // wang is a pre-sale employee with salary 3000, which the change test reads back, and li is
    // after-sale. The old clock is kept so TearDown can reinstall it. The detail query form is
    // registered because the performance test reaches it through AppForms.
    void SetUp() override {
        StaffFixture::SetUp();
        BuildShop();
        wang = NewEmployee(QStringLiteral("小王"), PreSale, 3000);
        li = NewEmployee(QStringLiteral("小李"), AfterSale);
        wangUser = NewLogin(wang, QStringLiteral("wang"));
        liUser = NewLogin(li, QStringLiteral("li"));
        previousClock = ServerClock::Install(&clock);
        LogInAdministrator();
        AppForms& forms = AppForms::Instance();
        forms.Add(QStringLiteral("TEmployeeEditFrm"), new TEmployeeEditFrm);
        forms.Add(QStringLiteral("TEmployeeInfoEditFrm"), new TEmployeeInfoEditFrm);
        forms.Add(QStringLiteral("TEmployeeSellDetailQryFrm"), new TEmployeeSellDetailQryFrm);
    }
    // Undoes SetUp's process-wide changes (form registry, clock, login, cached system users)
    // before the fixture tears down the database, so none of them carry into the next test.
    void TearDown() override {
        AppForms::Instance().Clear();
        ServerClock::Install(previousClock);
        CommonInfo::Instance().SetLogin(LoginInfo());
        CommonInfo::Instance().ClearSysUsers();
        StaffFixture::TearDown();
    }
    // Administrator login in the admin group with rights 0 to 30. The clock-in form treats this
    // group as non-staff, which is why that test's first message refuses attendance.
    static void LogInAdministrator() {
        LoginInfo login;
        login.UserId = Operator;
        login.UserName = QStringLiteral("Admin");
        login.AuthGroupId = SysDao::AdminGroup;
        login.UserIdInGroup = 1;
        login.SetPermissions(AllRights);
        CommonInfo::Instance().SetLogin(login);
    }
    // Logs in li with the 销售员 group.
    void LogInLi() {
        LoginInfo login;
        login.UserId = liUser;
        login.UserName = QStringLiteral("li");
        login.AuthGroupId = SalesGroup;
        // UserIdInGroup carries the employee id, not the login id. The forms tie the login to its
        // employee this way, so deleting li later leaves a login with no employee.
        login.UserIdInGroup = li;
        login.SetPermissions(QStringLiteral("2,3,4,5,10,18,19,24,25")); // the group's
        CommonInfo::Instance().SetLogin(login);
    }
    // Showing and then hiding runs the form's show-time loading (lists, grid, enabling by login)
    // without leaving a window open. Calling it again after a login change reloads the form for
    // the new user.
    template <class Form> static void Show(Form& form) {
        form.show();
        form.hide();
    }
    // Reads one model column as text from top to bottom, sum rows included, so a whole column can
    // be compared with a QStringList literal.
    static QStringList Column(const QueryGrid* grid, int column) {
        QStringList values;
        for (int row = 0; row < grid->GridModel()->rowCount(); ++row)
            values << grid->GridModel()->index(row, column).data().toString();
        return values;
    }
    static QStringList Items(const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // These stay -1 until SetUp stores the ids that NewEmployee and NewLogin return.
    qint64 wang = -1, li = -1, wangUser = -1, liUser = -1;
    FixedClock clock;
    ServerClock* previousClock = nullptr;
    // Collects the messages shown. Tests clear it between steps so that Texts holds only the
    // current step's messages.
    ScriptedDialogs dialogs;
};

TEST_F(StaffFormsTest, AddingChecksTheFieldsInOrderAndStoresTheEmployee) {
    auto& list = *AppForms::Instance().Get<TEmployeeEditFrm>();
    Show(list);
    ASSERT_EQ(Column(list.Grid(), 0), (QStringList{"小王", "小李"}));
    struct Case {
        const char* name;
        const char* email;
        const char* msn;
        const char* phone;
        const char* message;
    };
    const Case cases[] = {
        {" ", "", "", "", "客服名称不能为空,请重新输入!"},
        {"0", "", "", "", "客服名称不能为空,请重新输入!"},
        {"小张", "a@b", "", "", "电子邮件格式有误,请重新输入!"},
        {"小张", "", "x@y", "", "MSN格式有误,请重新输入!"},
        {"小张", "a@b.cn", "", "12800000000", "手机号码格式有误,请重新输入!"},
    };
    for (const Case& c : cases) {
        dialogs.Clear();
        // Runs when AddClicked opens the modal edit dialog. Fields are found by object name, and
        // the button click is what triggers validation.
        dialogs.QueueModal([&c](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("EmployeeName")->setText(QString::fromUtf8(c.name));
            dialog.findChild<QLineEdit*>("EMail")->setText(QString::fromLatin1(c.email));
            dialog.findChild<QLineEdit*>("MSN")->setText(QString::fromLatin1(c.msn));
            dialog.findChild<QLineEdit*>("Phone")->setText(QString::fromLatin1(c.phone));
            dialog.findChild<TMyButton1*>()->Click();
            EXPECT_TRUE(dialog.isVisible());
        });
        list.AddClicked();
        // Exactly one message per case: validation stops at the first failing field.
        EXPECT_EQ(dialogs.Texts(), QStringList{QString::fromUtf8(c.message)});
    }
    // None of the refused attempts stored a row, so the count is still wang and li.
    EXPECT_EQ(Count(QStringLiteral("EmployeeInfo")), 2);

    // Valid add with only the name and type set, which leaves the salary box empty.
    dialogs.QueueModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("增加客服信息"));
        dialog.findChild<QLineEdit*>("EmployeeName")->setText(QStringLiteral("小张"));
        auto* type = dialog.findChild<QComboBox*>("EmployeeType");
        type->setCurrentIndex(type->findText(QStringLiteral("仓库管理员")));
        dialog.findChild<TMyButton1*>()->Click();
    });
    list.AddClicked();
    // The new employee is appended last, and column 1 shows the type's text rather than a code.
    EXPECT_EQ(Column(list.Grid(), 0), (QStringList{"小王", "小李", "小张"}));
    EXPECT_EQ(Column(list.Grid(), 1).last(), QStringLiteral("仓库管理员"));
    // The empty salary is stored as 0; the new row is the current one.
    EXPECT_EQ(Value(QStringLiteral("select Salary from EmployeeInfo where EmployeeName = '小张'"))
                  .toDouble(),
              0);
    EXPECT_EQ(list.Grid()->CurrentRecord().value(0).toString(), QStringLiteral("小张"));
}

// Row 0 is wang, so the change dialog opens filled with his pre-sale type and the salary 3000 from
// SetUp. Saving a fractional salary updates his row in place, and the count stays at two.
TEST_F(StaffFormsTest, ChangingShowsTheRowAndStoresTheChange) {
    auto& list = *AppForms::Instance().Get<TEmployeeEditFrm>();
    Show(list);
    list.Grid()->selectRow(0);
    dialogs.QueueModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改客服信息"));
        EXPECT_EQ(dialog.findChild<QComboBox*>("EmployeeType")->currentText(),
                  QStringLiteral("售前客服"));
        auto* salary = dialog.findChild<QLineEdit*>("Salary");
        EXPECT_EQ(salary->text(), QStringLiteral("3000"));
        salary->setText(QStringLiteral("3200.5"));
        dialog.findChild<TMyButton1*>()->Click();
    });
    list.ChangeClicked();
    EXPECT_EQ(
        Value(QStringLiteral("select Salary from EmployeeInfo where Id = %1").arg(wang)).toDouble(),
        3200.5);
    EXPECT_EQ(Count(QStringLiteral("EmployeeInfo")), 2);
}

TEST_F(StaffFormsTest, DeletingAsksAboutRecordsAndTheLogin) {
    const qint64 zhao = NewEmployee(QStringLiteral("小赵"));
    // Gives wang an attendance day, so he has records as well as a login. zhao has neither.
    EmployeeDao().SetWorkState(wang, QDate(2024, 3, 1), 34);
    auto& list = *AppForms::Instance().Get<TEmployeeEditFrm>();
    Show(list);
    const QString first = QStringLiteral("确认删除此供客服信息吗？");
    const QString records = QStringLiteral("该员工有考勤或销售记录,确定删除吗?");
    const QString login =
        QStringLiteral("此客服已分配系统使用权限,确认删除此客服并删除此客服权限和登录信息吗？");

    // wang: attendance and a login; No to the login question keeps everything.
    list.Grid()->selectRow(0);
    // Answers go to the three questions in order: confirm, records, login. A No at the login
    // question cancels the whole delete, so the row and the login count stay.
    dialogs.AnswerQuestions({true, true, false});
    list.DeleteClicked();
    EXPECT_EQ(dialogs.Texts(), (QStringList{first, records, login}));
    EXPECT_EQ(Column(list.Grid(), 0), (QStringList{"小王", "小李", "小赵"}));
    EXPECT_EQ(Count(QStringLiteral("SysUser")), 3);

    dialogs.Clear();
    // Yes to all removes wang from the list and his login from SysUser. His attendance row is
    // kept, so EmployeeWork still has one row.
    dialogs.AnswerQuestions({true, true, true});
    list.DeleteClicked();
    EXPECT_EQ(dialogs.Texts(), (QStringList{first, records, login}));
    EXPECT_EQ(Column(list.Grid(), 0), (QStringList{"小李", "小赵"}));
    EXPECT_EQ(Count(QStringLiteral("SysUser")), 2);
    EXPECT_EQ(Count(QStringLiteral("EmployeeWork")), 1);

    // zhao: neither records nor a login; one question.
    list.Grid()->selectRow(1);
    dialogs.Clear();
    dialogs.AnswerQuestions({true});
    list.DeleteClicked();
    EXPECT_EQ(dialogs.Texts(), QStringList{first});
    EXPECT_EQ(Column(list.Grid(), 0), QStringList{"小李"});
    // The row is kept in EmployeeInfo and only marked with DeleteFlg 1, which is why it leaves the
    // list.
    EXPECT_EQ(
        Value(QStringLiteral("select DeleteFlg from EmployeeInfo where Id = %1").arg(zhao)).toInt(),
        1);
}

TEST_F(StaffFormsTest, ClockingInNeedsAStaffLoginAndTheClock) {
    TWorkTimeLoginFrm form;
    Show(form);
    const QString noClock = QStringLiteral("未能获取服务器时间,登入失败!");
    clock.now = QDateTime(QDate(2024, 3, 12), QTime(9, 0, 0));
    // Still the administrator: the form refuses attendance for a non-employee group and writes
    // nothing.
    form.LoginClicked();
    EXPECT_EQ(dialogs.Texts(), QStringList{"您所处于的用户组为非员工组,不需考勤!"});
    EXPECT_EQ(Count(QStringLiteral("EmployeeWork")), 0);

    LogInLi();
    Show(form);
    // After li logs in, the name box shows the login name. The date box stays empty until a
    // clock-in succeeds.
    EXPECT_EQ(form.NameBox()->text(), QStringLiteral("li"));
    EXPECT_TRUE(form.DateBox()->text().isEmpty());
    dialogs.Clear();
    // An empty optional makes both clocking in and reading the time fail, each with its own
    // message, and no row is written.
    clock.now.reset();
    form.LoginClicked();
    form.ReadTimeClicked();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{noClock, "获取服务器时间失败!请检查和服务器的网络连接以及服务器上数据库"
                                    "所在文件夹的共享设置!"}));
    EXPECT_EQ(Count(QStringLiteral("EmployeeWork")), 0);

    dialogs.Clear();
    clock.now = QDateTime(QDate(2024, 3, 12), QTime(8, 59, 59));
    form.LoginClicked();
    clock.now = QDateTime(QDate(2024, 3, 12), QTime(17, 30, 0));
    // A second clock-in on the same day reports the first time again (08:59:59) instead of storing
    // 17:30.
    form.LoginClicked();
    form.LogoutClicked();
    EXPECT_EQ(dialogs.Texts(), (QStringList{"登入成功! 登入日期：2024-03-12 登入时间:08:59:59",
                                            "登入成功! 登入日期：2024-03-12 登入时间:08:59:59",
                                            "登出成功! 登出日期：2024-03-12 登出时间:17:30:00"}));
    EXPECT_EQ(form.TimeBox()->text(), QStringLiteral("17:30:00"));
    EXPECT_EQ(
        Value(QStringLiteral("select WorkState from EmployeeWork where EmployeeId = %1").arg(li))
            .toInt(),
        29);
    // Deleted while logged in: no more days are written.
    EmployeeDao().DeleteEmployee(li);
    dialogs.Clear();
    // With the employee gone, logout is refused and the earlier OffWorkTime 17:30:00 is left as it
    // was.
    form.LogoutClicked();
    EXPECT_EQ(dialogs.Texts(), QStringList{"未找到您的员工信息,不能考勤!"});
    EXPECT_EQ(Value(QStringLiteral("select OffWorkTime from EmployeeWork")).toString(),
              QStringLiteral("17:30:00"));
}

TEST_F(StaffFormsTest, ClockingAgainstTheDaysOrderIsRefusedWithTheReason) {
    LogInLi();
    TWorkTimeLoginFrm form;
    Show(form);
    clock.now = QDateTime(QDate(2024, 3, 12), QTime(9, 30, 0));
    form.LoginClicked();
    dialogs.Clear();
    clock.now = QDateTime(QDate(2024, 3, 12), QTime(9, 0, 0)); // the clock set back
    // Logout at 09:00 comes before the 09:30 clock-in, so it is refused with both times in the
    // text. The next clock-in reports the stored 09:30.
    form.LogoutClicked();
    form.LoginClicked(); // a second clock-in keeps the first
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"登出时间09:00:00早于今天的上班登入时间09:30:00,不能下班登出!",
                           "登入成功! 登入日期：2024-03-12 登入时间:09:30:00"}));
    // Only the refusal is a warning; the success message is of another kind.
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Warning).size(), 1);
    // One row: WorkTime 09:30:00 and no OffWorkTime, so the refused logout wrote nothing.
    EXPECT_EQ(Value(QStringLiteral("select WorkTime || '|' || coalesce(OffWorkTime, '') || '|' || "
                                   "WorkState from EmployeeWork"))
                  .toString(),
              QStringLiteral("09:30:00||36"));
}

TEST_F(StaffFormsTest, AttendanceQueryLetsOnlyAdministratorsChoose) {
    EmployeeDao dao;
    // Uses today's date because the query form opens on the current year and month.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    dao.SetWorkState(li, first, 36);
    dao.SetWorkState(li, first.addDays(1), 31);
    dao.SetWorkState(wang, first, 34);

    TWorkTimeQryFrm form;
    Show(form);
    EXPECT_TRUE(form.Conditions()->PickList()->isEnabled());
    EXPECT_EQ(Items(form.Conditions()->PickList()), (QStringList{"小王", "小李"}));
    // The year list runs from 1990 to next year and starts on this year.
    EXPECT_EQ(form.Conditions()->YearList()->itemText(0), QStringLiteral("1990"));
    EXPECT_EQ(form.Conditions()->YearList()->itemText(form.Conditions()->YearList()->count() - 1),
              QString::number(today.year() + 1));
    EXPECT_EQ(form.Conditions()->YearList()->currentText(), QString::number(today.year()));
    EXPECT_EQ(form.Conditions()->MonthList()->currentText(),
              QStringLiteral("%1月").arg(today.month()));
    // One row and one day attended, matching wang's single day this month. wang is the first entry
    // of the list.
    EXPECT_EQ(form.Grid()->RowCount(), 1);
    EXPECT_EQ(form.SummaryLabel()->text(),
              QStringLiteral("本月出勤：1 天    迟到：0 次    早退：0 次"));

    LogInLi();
    Show(form);
    // For li the pick list is locked to himself, and the grid shows his two days.
    EXPECT_FALSE(form.Conditions()->PickList()->isEnabled());
    EXPECT_EQ(Items(form.Conditions()->PickList()), QStringList{"小李"});
    EXPECT_EQ(Column(form.Grid(), 3), (QStringList{"迟到未下班", "事假"}));
    EXPECT_EQ(form.SummaryLabel()->text(),
              QStringLiteral("本月出勤：1 天    迟到：0 次    早退：1 次"));

    // A login whose employee is gone sees nothing and is told so.
    EmployeeDao().DeleteEmployee(li);
    Show(form);
    dialogs.Clear();
    // li's employee is gone, so the query is refused with the choose-an-employee message.
    form.RunQuery();
    EXPECT_EQ(dialogs.Texts(), QStringList{"请先选择查询员工"});
}

TEST_F(StaffFormsTest, StateChangeSetsTheChosenDay) {
    TWorkStateEditFrm form;
    Show(form);
    EXPECT_EQ(form.DateEdit()->date(), QDate::currentDate());
    // The list order is wang, li, so index 1 picks li, as the stored EmployeeId shows.
    form.EmployeeList()->setCurrentIndex(1);
    form.DateEdit()->setDate(QDate(2024, 3, 8));
    form.StateList()->setCurrentIndex(form.StateList()->findText(QStringLiteral("病假")));
    form.OkClicked();
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    // One EmployeeWork row holds li's id, the chosen date and the code stored for the chosen
    // state.
    EXPECT_EQ(Value(QStringLiteral("select EmployeeId || ' ' || WorkDate || ' ' || WorkState "
                                   "from EmployeeWork"))
                  .toString(),
              QStringLiteral("%1 2024-03-08 32").arg(li));
}

TEST_F(StaffFormsTest, WorkingTimeSettingsShowAndStoreHoursAndDays) {
    EmployeeSettingInfo hours;
    hours.WorkTime = QTime(8, 30);
    hours.OffWorkTime = QTime(17, 30);
    SysDao().SetWorkTimeSetting(hours);
    TWorktimeSettingFrm form;
    Show(form);
    // The stored times are shown as HH:mm.
    EXPECT_EQ(form.StartBox()->text(), QStringLiteral("08:30"));
    EXPECT_EQ(form.EndBox()->text(), QStringLiteral("17:30"));

    // "9:15" is accepted and stored as 09:15. "25:00" is refused as malformed, and "18:00" is
    // refused because it is not before the 17:30 end, so 09:15 stays.
    form.StartBox()->setText(QStringLiteral("9:15"));
    form.SaveHoursClicked();
    EXPECT_EQ(SysDao().GetWorkTimeSetting().WorkTime, QTime(9, 15));
    form.StartBox()->setText(QStringLiteral("25:00"));
    form.SaveHoursClicked();
    form.StartBox()->setText(QStringLiteral("18:00"));
    form.SaveHoursClicked();
    EXPECT_EQ(SysDao().GetWorkTimeSetting().WorkTime, QTime(9, 15));

    form.YearList()->setCurrentIndex(form.YearList()->findText(QStringLiteral("2024")));
    // Index 1 is February, as the GetWorkDays(2024, 2) checks show.
    form.MonthList()->setCurrentIndex(1);
    // 30 is refused (February 2024 has 29 days), and GetWorkDays gives -1 for a month without a
    // setting. 21 is then stored.
    form.DaysBox()->setText(QStringLiteral("30"));
    form.SaveDaysClicked();
    EXPECT_EQ(SysDao().GetWorkDays(2024, 2), -1);
    form.DaysBox()->setText(QStringLiteral("21"));
    form.SaveDaysClicked();
    EXPECT_EQ(SysDao().GetWorkDays(2024, 2), 21);
    EXPECT_EQ(dialogs.Texts(), (QStringList{"保存成功!", "时间格式有误,请按 09:00 的格式输入!",
                                            "工作时间开始必须早于工作时间结束!",
                                            "考勤天数设置不正确!", "保存成功!"}));
    // One row per year with settings: column 2 carries February's 21 days, and column 3 a month
    // without a setting.
    ASSERT_EQ(form.Grid()->RowCount(), 1);
    EXPECT_EQ(Column(form.Grid(), 0), QStringList{"2024年"});
    EXPECT_EQ(Column(form.Grid(), 2), QStringList{"21天"});
    EXPECT_EQ(Column(form.Grid(), 3), QStringList{"未设置"});
}

// The form shows what it read; a save made elsewhere meanwhile is neither
// overwritten nor lost, and the user is told to refresh.
TEST_F(StaffFormsTest, CommissionSettingsSavedElsewhereMeanwhileAreNotOverwritten) {
    TSalarySettingFrm form;
    Show(form);
    EmployeeSettingInfo other;
    other.SalaryAddType = 26;
    other.SalaryAddRate = 2;
    SysDao().SetSalarySetting(other); // another workstation
    form.MethodList()->setCurrentIndex(
        form.MethodList()->findText(QStringLiteral("按销售金额提成")));
    form.RateBox()->setText(QStringLiteral("4.25"));
    // Finds the button by its caption and clicks it as a user would, so the button's wiring is
    // covered along with the save.
    TMyButton1* ok = nullptr;
    for (TMyButton1* button : form.findChildren<TMyButton1*>())
        if (button->Caption() == QStringLiteral("确定"))
            ok = button;
    ASSERT_NE(ok, nullptr);
    ok->Click();
    // The conflicting save is refused, so the other workstation's rate 2 remains stored.
    EXPECT_EQ(SysDao().GetSalarySetting().SalaryAddRate, 2);
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Warning),
              QStringList{"该信息已被其他用户修改,请刷新后重试"});
    EXPECT_EQ(form.RateBox()->text(), QStringLiteral("4.25")); // kept for another try
}

TEST_F(StaffFormsTest, CommissionSettingsEnableTheMethodsFieldAndStoreAllThree) {
    EmployeeSettingInfo stored;
    stored.SalaryAddType = 25;
    stored.SalaryAddRate = 3;
    stored.SalaryAddAmount = 1.5;
    SysDao().SetSalarySetting(stored);
    TSalarySettingFrm form;
    Show(form);
    // The stored type 25 shows as 按销售件数提成, which enables only the amount box.
    EXPECT_EQ(form.MethodList()->currentText(), QStringLiteral("按销售件数提成"));
    EXPECT_TRUE(form.AmountBox()->isEnabled());
    EXPECT_FALSE(form.RateBox()->isEnabled());
    EXPECT_EQ(form.AmountBox()->text(), QStringLiteral("1.5"));

    form.MethodList()->setCurrentIndex(
        form.MethodList()->findText(QStringLiteral("按销售金额提成")));
    EXPECT_TRUE(form.RateBox()->isEnabled());
    EXPECT_FALSE(form.AmountBox()->isEnabled());
    EXPECT_EQ(form.AmountBox()->text(), QStringLiteral("1.5"));
    form.RateBox()->setText(QStringLiteral("4.25"));
    form.OkClicked();
    const EmployeeSettingInfo saved = SysDao().GetSalarySetting();
    EXPECT_EQ(saved.SalaryAddType, 26);
    EXPECT_EQ(saved.SalaryAddRate, 4.25);
    EXPECT_EQ(saved.SalaryAddAmount, 1.5);

    form.MethodList()->setCurrentIndex(form.MethodList()->findText(QStringLiteral("不提成")));
    EXPECT_FALSE(form.RateBox()->isEnabled());
    EXPECT_FALSE(form.AmountBox()->isEnabled());
    // 不提成 disables both boxes, yet the rate text is still checked. "-" is refused, and the stored
    // type stays 26.
    form.RateBox()->setText(QStringLiteral("-"));
    form.OkClicked();
    EXPECT_EQ(SysDao().GetSalarySetting().SalaryAddType, 26);
    EXPECT_EQ(dialogs.Texts(), (QStringList{"保存成功!", "提成比率应为不小于0的数字,请重新输入!"}));
}

TEST_F(StaffFormsTest, PerformanceLetsOnlyAdministratorsChooseAndOpensTheMonth) {
    // Sales are keyed by login id. wang's March 2024 sales amount to 3 × 10.5 + 1 × 2 = 33.50.
    Sale(wangUser, QDate(2024, 3, 5), 3, 10.5);
    Sale(wangUser, QDate(2024, 3, 9), 1, 2);
    Sale(liUser, QDate(2024, 3, 5), 9, 100);
    TEmployeeSellQryFrm form;
    Show(form);
    EXPECT_TRUE(form.Conditions()->PickList()->isEnabled());
    // The pick list holds logins (Admin, wang, li), so index 1 is wang.
    EXPECT_EQ(Items(form.Conditions()->PickList()), (QStringList{"Admin", "wang", "li"}));
    EXPECT_EQ(form.Conditions()->YearList()->currentText(),
              QString::number(QDate::currentDate().year()));

    form.Conditions()->PickList()->setCurrentIndex(1);
    form.Conditions()->YearList()->setCurrentIndex(
        form.Conditions()->YearList()->findText(QStringLiteral("2024")));
    form.RunQuery();
    // Rows 0–11 are the months and row 12 is the sum row. March is row 2, column 2.
    ASSERT_EQ(form.Grid()->RowCount(), 13);
    EXPECT_TRUE(form.Grid()->IsSumRow(12));
    EXPECT_EQ(form.Grid()->GridModel()->index(2, 2).data().toString(), QStringLiteral("33.50"));

    // The total row has no month to open.
    form.Grid()->selectRow(12);
    form.DetailClicked();
    EXPECT_EQ(dialogs.Texts(), QStringList{"请先选择要查看明细的月份!"});

    auto* detail = AppForms::Instance().Get<TEmployeeSellDetailQryFrm>();
    QStringList dayRows;
    // Runs while the detail form is open as a modal: it captures the day column, switches to
    // option 1 and queries again. Days 5 and 9 plus the blank sum row give three rows.
    dialogs.QueueModal([&](QDialog&) {
        dayRows = Column(detail->Grid(), 1);
        detail->Conditions()->OptionButton(1)->setChecked(true);
        detail->RunQuery();
    });
    form.Grid()->selectRow(2);
    form.DetailClicked();
    // The detail opens for wang in March, taken from the selected row. Under option 1, column 3
    // gives the counts 3 and 1 with their sum 4.
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TEmployeeSellDetailQryFrm"});
    EXPECT_EQ(dayRows, (QStringList{"5", "9", ""}));
    EXPECT_EQ(detail->Conditions()->PickList()->currentText(), QStringLiteral("wang"));
    EXPECT_EQ(detail->Conditions()->MonthList()->currentText(), QStringLiteral("3月"));
    EXPECT_EQ(Column(detail->Grid(), 3), (QStringList{"3", "1", "4"}));

    LogInLi();
    Show(form);
    EXPECT_FALSE(form.Conditions()->PickList()->isEnabled());
    EXPECT_EQ(Items(form.Conditions()->PickList()), QStringList{"li"});
    // The detail form also locks its pick list to the logged-in seller once it is shown again.
    Show(*detail);
    EXPECT_FALSE(detail->Conditions()->PickList()->isEnabled());
    EXPECT_EQ(Items(detail->Conditions()->PickList()), QStringList{"li"});
}

} // namespace
