/*
 * Tests the administrator list and dialog, the staff-login grid and dialog, and signing in. SetUp
 * adds two employees to the test database, one of them with a login in group 2. The dialogs are
 * registered by form name and driven by ScriptedDialogs, which fills and confirms each modal as it
 * opens and records every message. AdminThrough and StaffThrough return those messages and set
 * stayedOpen when validation kept the dialog up. The cases check that bad input stores nothing,
 * that login names are unique across administrators and staff, and that a blank password leaves
 * the stored one unchanged. They also check that deletion never removes the built-in
 * administrator, the current login or the last administrator.
 */
#include "admin/TAdminEditFrm.h"
#include "admin/TAdminInfoEditFrm.h"
#include "admin/TEmployeeAuthEditFrm.h"
#include "admin/TEmployeeAuthQryFrm.h"
#include "app/TLoginFrm.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/PasswordHash.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TMyButton1.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The administrator and staff-login forms over the delivered database (the
// administrator Admin) plus the staff members 张三 (login "zhang", group 销售员)
// and 李四 (no login).
class LoginFormsTest : public DbTest {
protected:
    // Sales is the group the fixture login joins; Buyers is the group the regroup test expects
    // afterwards.
    static constexpr qint64 Sales = 2, Buyers = 3; // AuthGroup ids

    void SetUp() override {
        DbTest::SetUp();
        AppForms& forms = AppForms::Instance();
        // Each form is both registered and kept in a fixture pointer, so tests can drive it
        // directly.
        forms.Add(QStringLiteral("TAdminInfoEditFrm"), adminDialog = new TAdminInfoEditFrm);
        forms.Add(QStringLiteral("TEmployeeAuthEditFrm"), staffDialog = new TEmployeeAuthEditFrm);
        forms.Add(QStringLiteral("TAdminEditFrm"), admins = new TAdminEditFrm);
        forms.Add(QStringLiteral("TEmployeeAuthQryFrm"), staff = new TEmployeeAuthQryFrm);
        zhang = AddEmployee(QStringLiteral("张三"));
        li = AddEmployee(QStringLiteral("李四"));
        EmployeeAuthInfo login;
        login.EmployeeId = zhang;
        login.EmployeeName = QStringLiteral("张三");
        login.AuthGroupId = Sales;
        login.LoginName = QStringLiteral("zhang");
        login.LoginPass = QStringLiteral("zs-pass");
        SysDao().InsertEmployeeLogin(login);
        // The login's id is read back from the record after the insert, so tests can log in as
        // this member.
        zhangLogin = login.LoginUserId;
        // Login user id 1 belongs to the delivered administrator; the deletion test removes that
        // LoginUser row later.
        LogInAs(1);
    }
    void TearDown() override {
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }

    static qint64 AddEmployee(const QString& name) {
        BaseDao dao;
        dao.InsertRecord(QStringLiteral("EmployeeInfo"), {QStringLiteral("EmployeeName")}, {name});
        return dao.LastInsertId();
    }
    static void LogInAs(qint64 loginUserId) {
        LoginInfo login;
        login.LoginUserId = loginUserId;
        // Every LogInAs grants the administration right; only the login id changes, and that id is
        // what the current-login checks compare.
        login.Permissions[static_cast<int>(Permission::Administration)] = true;
        CommonInfo::Instance().SetLogin(login);
    }
    static QString PassOf(const QString& loginName) {
        return Value(QStringLiteral("select LoginPass from LoginUser where LoginName = '%1'")
                         .arg(loginName))
            .toString();
    }

    // Opens the administrator dialog from the list (add, or change of `row`),
    // fills the boxes and confirms. Returns the messages shown.
    QStringList AdminThrough(int row, const QString& name, const QString& login,
                             const QString& pass, const QString& confirm) {
        dialogs.Clear();
        // Reset so that a dialog that never opens leaves stayedOpen false.
        stayedOpen = false;
        // The script captures by reference; this is sound only because it runs inside AddClicked
        // or ChangeClicked, before this function returns.
        dialogs.QueueModal([&](QDialog& d) {
            auto& dialog = static_cast<TAdminInfoEditFrm&>(d);
            // The password box starts empty even when an existing administrator is changed.
            EXPECT_TRUE(dialog.PasswordBox()->text().isEmpty()); // never shown
            EXPECT_EQ(dialog.PasswordBox()->echoMode(), QLineEdit::Password);
            dialog.NameBox()->setText(name);
            dialog.LoginBox()->setText(login);
            dialog.PasswordBox()->setText(pass);
            dialog.ConfirmBox()->setText(confirm);
            dialog.findChild<TMyButton1*>()->Click();
            // Read after the click: a dialog still visible means validation refused the input.
            stayedOpen = dialog.isVisible();
        });
        admins->show();
        // A negative row selects the add path; otherwise the given list row is changed.
        if (row < 0) {
            admins->AddClicked();
        } else {
            admins->List()->setCurrentRow(row);
            admins->ChangeClicked();
        }
        return dialogs.Texts();
    }

    // Opens the staff-login dialog for the grid row of `name` and saves.
    QStringList StaffThrough(const QString& name, const QString& group, const QString& login,
                             const QString& pass, const QString& confirm) {
        dialogs.Clear();
        stayedOpen = false;
        dialogs.QueueModal([&](QDialog& d) {
            auto& dialog = static_cast<TEmployeeAuthEditFrm&>(d);
            EXPECT_EQ(dialog.NameBox()->text(), name);
            EXPECT_TRUE(dialog.PasswordBox()->text().isEmpty());
            // If the group text is not found, findText gives -1 and the combo box is left with no
            // current item.
            dialog.GroupBox()->setCurrentIndex(dialog.GroupBox()->findText(group));
            dialog.LoginBox()->setText(login);
            dialog.PasswordBox()->setText(pass);
            dialog.ConfirmBox()->setText(confirm);
            dialog.findChild<TMyButton1*>()->Click();
            stayedOpen = dialog.isVisible();
        });
        SelectStaff(name);
        staff->EditClicked();
        return dialogs.Texts();
    }
    void SelectStaff(const QString& name) {
        staff->show();
        // Selects the grid row whose first column equals the name; if no row matches, the
        // selection is left as it was.
        for (int r = 0; r < staff->Grid()->RowCount(); ++r)
            if (staff->Grid()->GridModel()->record(r).value(0).toString() == name)
                staff->Grid()->selectRow(r);
    }
    // Column `column` of the staff grid's row of `name`.
    QString StaffCell(const QString& name, int column) {
        // Refreshed first, so the cell reflects the latest save.
        staff->Refresh();
        const QueryGridModel* model = staff->Grid()->GridModel();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->record(r).value(0).toString() == name)
                return model->record(r).value(column).toString();
        // A marker distinct from an empty cell, so a missing row fails differently from a member
        // who has no group or login.
        return QStringLiteral("<not listed>");
    }

    ScriptedDialogs dialogs;
    TAdminInfoEditFrm* adminDialog = nullptr;
    TEmployeeAuthEditFrm* staffDialog = nullptr;
    TAdminEditFrm* admins = nullptr;
    TEmployeeAuthQryFrm* staff = nullptr;
    qint64 zhang = -1, li = -1, zhangLogin = -1;
    bool stayedOpen = false;
};

// Cases are written as UTF-8 literals and converted with fromUtf8 when used.
struct DialogCase {
    const char* name;
    const char* login;
    const char* pass;
    const char* confirm;
    const char* message;
};

TEST_F(LoginFormsTest, AdministratorDialogRefusesBadInputAndStoresNothing) {
    // The cases cover blank and all-space names, the login "0" counted as empty, taken logins (a
    // padded one is trimmed before the check), and mismatched passwords. A trailing space counts
    // as a mismatch, so passwords are compared untrimmed.
    const DialogCase cases[] = {
        {"", "wang", "pw", "pw", "管理员名称不能为空!"},
        {"   ", "wang", "pw", "pw", "管理员名称不能为空!"},
        {"王五", "", "pw", "pw", "登录名不能为空!"},
        {"王五", "  ", "pw", "pw", "登录名不能为空!"},
        {"王五", "0", "pw", "pw", "登录名不能为空!"},
        {"王五", "Admin", "pw", "pw", "此登录名称已经被使用,请重新选择一个登录名!"},
        {"王五", " zhang ", "pw", "pw", "此登录名称已经被使用,请重新选择一个登录名!"},
        {"王五", "wang", "pw", "pw2", "两次输入的密码不一致!"},
        {"王五", "wang", "pw", "", "两次输入的密码不一致!"},
        {"王五", "wang", "", "pw", "两次输入的密码不一致!"},
        {"王五", "wang", "pw ", "pw", "两次输入的密码不一致!"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " | " + c.login + " | " + c.pass + " | " + c.confirm);
        EXPECT_EQ(AdminThrough(-1, QString::fromUtf8(c.name), QString::fromUtf8(c.login),
                               QString::fromUtf8(c.pass), QString::fromUtf8(c.confirm)),
                  QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(stayedOpen);
        // Still only the delivered administrator, and only its login plus the fixture staff login.
        EXPECT_EQ(Count(QStringLiteral("AdminUser")), 1);
        EXPECT_EQ(Count(QStringLiteral("LoginUser")), 2);
    }
}

TEST_F(LoginFormsTest, NewAdministratorIsStoredTrimmedAndCanLogIn) {
    // The name and login are trimmed before they are stored.
    EXPECT_EQ(AdminThrough(-1, QStringLiteral(" 王五 "), QStringLiteral(" wang "),
                           QStringLiteral("W5-pass"), QStringLiteral("W5-pass")),
              QStringList{"新增管理员成功!"});
    EXPECT_FALSE(stayedOpen);
    ASSERT_EQ(admins->List()->count(), 2);
    EXPECT_EQ(admins->List()->currentItem()->text(), QStringLiteral("王五")); // the new last line
    // The password is stored as an argon2id hash, not as typed.
    EXPECT_TRUE(PassOf(QStringLiteral("wang")).startsWith(QStringLiteral("$argon2id$")));
    LoginInfo info;
    EXPECT_EQ(SysDao().Login(QStringLiteral("wang"), QStringLiteral("W5-pass"), info),
              SysDao::LoginOk);
    // An administrator created through the dialog signs in with the administrator group.
    EXPECT_EQ(info.AuthGroupId, SysDao::AdminGroup);
    EXPECT_TRUE(info.Has(Permission::Administration));
}

TEST_F(LoginFormsTest, ChangingAnAdministratorKeepsOwnLoginNameAndEmptyPasswordKeepsIt) {
    AdminInfo wang{
        -1, -1, -1, QStringLiteral("王五"), QStringLiteral("wang"), QStringLiteral("W5-pass")};
    SysDao().InsertAdmin(wang);
    const QString stored = PassOf(QStringLiteral("wang"));
    // The administrator keeps its own login name, and a blank password and confirmation leave the
    // stored hash untouched.
    EXPECT_EQ(AdminThrough(1, QStringLiteral("王老五"), QStringLiteral("wang"), {}, {}),
              QStringList{"修改管理员信息成功!"});
    EXPECT_EQ(PassOf(QStringLiteral("wang")), stored);
    EXPECT_EQ(admins->List()->item(1)->text(), QStringLiteral("王老五")); // refilled
    EXPECT_EQ(admins->List()->currentRow(), 1);
    // Another user's name is still refused on change.
    EXPECT_EQ(AdminThrough(1, QStringLiteral("王老五"), QStringLiteral("zhang"), {}, {}),
              QStringList{"此登录名称已经被使用,请重新选择一个登录名!"});
    // The refused change left exactly one row with that login.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from LoginUser where LoginName = 'zhang'")), 1);
}

TEST_F(LoginFormsTest, AdministratorDeletionNeverLocksTheShopOut) {
    AdminInfo wang{-1, -1, -1, QStringLiteral("王五"), QStringLiteral("wang"), {}};
    SysDao().InsertAdmin(wang);
    admins->show();
    ASSERT_EQ(admins->List()->count(), 2);

    struct {
        int row;
        qint64 loggedIn;
        const char* message;
    } const cases[] = {
        {0, wang.LoginUserId, "系统管理员不能被删除!"},
        {1, wang.LoginUserId, "不能删除当前登录使用的帐号!"},
    };
    for (const auto& c : cases) {
        LogInAs(c.loggedIn);
        dialogs.Clear();
        // Every confirmation would be answered yes, so any refusal comes from the form's own
        // checks.
        dialogs.SetDefaultAnswer(true);
        admins->List()->setCurrentRow(c.row);
        admins->DeleteClicked();
        EXPECT_EQ(dialogs.Texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Count(QStringLiteral("AdminUser")), 2);
    }

    // Without the delivered administrator's login, 王五 is the last one.
    BaseDao().ExecSql(QStringLiteral("delete from LoginUser where Id = 1"));
    LogInAs(zhangLogin);
    dialogs.Clear();
    admins->hide();
    // Hidden and shown again so the list is refilled from the database.
    admins->show(); // refilled: the delivered administrator has no login any more
    ASSERT_EQ(admins->List()->count(), 1);
    admins->List()->setCurrentRow(0);
    admins->DeleteClicked();
    EXPECT_EQ(dialogs.Texts(), QStringList{"这是最后一个管理员,不能被删除!"});
    // Both AdminUser rows remain; the delivered one is only no longer listed.
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), 2);
}

TEST_F(LoginFormsTest, DeletingAnotherAdministratorRemovesItsThreeRows) {
    AdminInfo wang{-1, -1, -1, QStringLiteral("王五"), QStringLiteral("wang"), {}};
    SysDao().InsertAdmin(wang);
    admins->show();
    admins->List()->setCurrentRow(1);
    dialogs.AnswerQuestions({false});
    admins->DeleteClicked();
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), 2); // No keeps it
    dialogs.AnswerQuestions({true});
    admins->DeleteClicked();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"确认删除此管理员吗？", "确认删除此管理员吗？", "删除成功!"}));
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), 1);
    // The deleted administrator's AdminUser, SysUser and LoginUser rows are all gone.
    EXPECT_EQ(Count(QStringLiteral("SysUser")), 2); // Admin and 张三
    EXPECT_EQ(Count(QStringLiteral("LoginUser")), 2);
    EXPECT_EQ(admins->List()->count(), 1);
}

TEST_F(LoginFormsTest, StaffLoginDialogRefusesBadInputAndStoresNothing) {
    // The cases cover an empty or "0" login, logins already used by an administrator or by staff,
    // confirmations that are empty or differ only in case, and the unassigned choice, which is
    // refused as no group.
    const DialogCase cases[] = {
        {"销售员", "", "pw", "pw", "登录名不能为空!"},
        {"销售员", "0", "pw", "pw", "登录名不能为空!"},
        {"销售员", "Admin", "pw", "pw", "此登录名称已经被使用,请重新选择一个登录名!"},
        {"销售员", "zhang", "pw", "pw", "此登录名称已经被使用,请重新选择一个登录名!"},
        {"销售员", "li", "pw", "", "两次输入的密码不一致!"},
        {"销售员", "li", "pw", "PW", "两次输入的密码不一致!"},
        {"未分配", "li", "pw", "pw", "请选择权限组!"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " | " + c.login + " | " + c.pass + " | " + c.confirm);
        EXPECT_EQ(StaffThrough(QStringLiteral("李四"), QString::fromUtf8(c.name),
                               QString::fromUtf8(c.login), QString::fromUtf8(c.pass),
                               QString::fromUtf8(c.confirm)),
                  QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(Count(QStringLiteral("SysUser")), 2);
        EXPECT_EQ(Count(QStringLiteral("LoginUser")), 2);
    }
    // A staff login name is then refused to a new administrator as well.
    EXPECT_EQ(StaffThrough(QStringLiteral("李四"), QStringLiteral("采购员"), QStringLiteral("li"),
                           QStringLiteral("pw"), QStringLiteral("pw")),
              QStringList{"保存成功!"});
    EXPECT_EQ(AdminThrough(-1, QStringLiteral("王五"), QStringLiteral("li"), {}, {}),
              QStringList{"此登录名称已经被使用,请重新选择一个登录名!"});
}

TEST_F(LoginFormsTest, StaffMemberKeepsOwnLoginNameAndPasswordWhenRegrouped) {
    const QString stored = PassOf(QStringLiteral("zhang"));
    EXPECT_EQ(StaffCell(QStringLiteral("张三"), 1), QStringLiteral("销售员"));
    // The member keeps its own login name with a blank password while moving to another group.
    EXPECT_EQ(StaffThrough(QStringLiteral("张三"), QStringLiteral("采购员"),
                           QStringLiteral("zhang"), {}, {}),
              QStringList{"保存成功!"});
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(StaffCell(QStringLiteral("张三"), 1), QStringLiteral("采购员"));
    EXPECT_EQ(PassOf(QStringLiteral("zhang")), stored);
    // Selects the member's row outside the administrator group, which must now hold the Buyers id.
    EXPECT_EQ(Value(QStringLiteral("select AuthGroupId from SysUser where UserIdInGroup = %1 "
                                   "and AuthGroupId <> 1")
                        .arg(zhang)),
              Buyers);
}

TEST_F(LoginFormsTest, GroupListOffersEveryStaffGroupButTheAdministrators) {
    // An empty grid row opens the dialog with no member, only so its group list can be read.
    staffDialog->SetGridRow({});
    staffDialog->show();
    QStringList offered;
    for (int i = 0; i < staffDialog->GroupBox()->count(); ++i)
        offered << staffDialog->GroupBox()->itemText(i);
    // The administrator group is left out, and the unassigned entry comes first.
    EXPECT_EQ(offered, (QStringList{"未分配", "销售员", "采购员", "财务"}));
}

TEST_F(LoginFormsTest, NewStaffLoginLogsInWithExactlyItsGroupsPermissions) {
    EXPECT_EQ(StaffCell(QStringLiteral("李四"), 2), QString());
    EXPECT_EQ(StaffThrough(QStringLiteral("李四"), QStringLiteral("销售员"), QStringLiteral("li"),
                           QStringLiteral("Li-4pass"), QStringLiteral("Li-4pass")),
              QStringList{"保存成功!"});
    EXPECT_EQ(StaffCell(QStringLiteral("李四"), 2), QStringLiteral("li"));
    EXPECT_EQ(StaffCell(QStringLiteral("李四"), 1), QStringLiteral("销售员"));
    AppForms::Instance().Clear();

    TLoginFrm login;
    login.show();
    // Only the form's direct children: the first is the login name box, the second the password
    // box.
    const QList<QLineEdit*> boxes = login.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    boxes.at(0)->setText(QStringLiteral("li"));
    boxes.at(1)->setText(QStringLiteral("Li-4pass"));
    dialogs.Clear();
    login.findChild<TMyButton1*>()->Click();
    // A successful sign-in opens the main form modally, and ScriptedDialogs records it by name.
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TMainFrm"});
    const LoginInfo& info = CommonInfo::Instance().Login();
    EXPECT_EQ(info.UserName, QStringLiteral("李四"));
    EXPECT_EQ(info.UserIdInGroup, li);
    QList<int> granted;
    for (int flag = 0; flag < LoginInfo::FlagCount; ++flag)
        if (info.Has(flag))
            granted << flag;
    // Exactly the flags of the Sales group, with no administration right.
    EXPECT_EQ(granted, (QList<int>{2, 3, 4, 5, 10, 18, 19, 24, 25}));
}

TEST_F(LoginFormsTest, DeletingAStaffLoginKeepsTheMemberButNeverTheLoginInUse) {
    // Any confirmation is answered yes, so each refusal below comes from the form's checks.
    dialogs.SetDefaultAnswer(true);
    SelectStaff(QStringLiteral("李四"));
    staff->DeleteClicked();
    // A member without a login is refused before any question is asked.
    EXPECT_EQ(dialogs.Texts(), QStringList{"此客服尚未分配系统权限!"});

    LogInAs(zhangLogin);
    dialogs.Clear();
    SelectStaff(QStringLiteral("张三"));
    staff->DeleteClicked();
    // Logged in as this member, the form refuses to delete the login in use, and no row goes.
    EXPECT_EQ(dialogs.Texts(), QStringList{"不能删除当前登录使用的帐号!"});
    EXPECT_EQ(Count(QStringLiteral("LoginUser")), 2);

    LogInAs(1);
    dialogs.Clear();
    SelectStaff(QStringLiteral("张三"));
    staff->DeleteClicked();
    // One confirmation, then the LoginUser and SysUser rows go while both EmployeeInfo rows stay.
    EXPECT_EQ(dialogs.Texts(), QStringList{"确认删除此客服使用系统权限吗？"});
    EXPECT_EQ(Count(QStringLiteral("LoginUser")), 1);
    EXPECT_EQ(Count(QStringLiteral("SysUser")), 1);
    EXPECT_EQ(Count(QStringLiteral("EmployeeInfo")), 2);
    // The member is still listed, now with empty group and login cells.
    EXPECT_EQ(StaffCell(QStringLiteral("张三"), 1), QString());
    EXPECT_EQ(StaffCell(QStringLiteral("张三"), 2), QString());
}

} // namespace
