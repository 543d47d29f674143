/*
 * Tests the permission-group editor against the test database, which starts with four groups. The
 * first group is the built-in administrator group and stays read-only. Custom groups are added
 * through the name dialog, ticked, saved to AuthGroup.AuthString as a comma-separated list of box
 * indices, renamed and deleted. ScriptedDialogs scripts the modal name dialog and the
 * confirmations and records every message shown, and the tests compare those messages. The fixture
 * logs in with the administration right and registers the name dialog before it builds and shows
 * the editor.
 */
#include "admin/TAuthEditFrm.h"
#include "admin/TAuthNewFrm.h"
#include "core/settings/CommonInfo.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/TMyButton1.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

class AuthEditFrmTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        LoginInfo login; // the administration right the editor and its name dialog need
        login.Permissions[static_cast<int>(Permission::Administration)] = true;
        CommonInfo::Instance().SetLogin(login);
        // Registered under its form name before the editor exists, so the editor's new-group
        // action can open it.
        AppForms::Instance().Add(QStringLiteral("TAuthNewFrm"), new TAuthNewFrm);
        form = std::make_unique<TAuthEditFrm>();
        form->show();
    }
    void TearDown() override {
        // The editor is destroyed before the form registry is cleared and the database fixture is
        // torn down.
        form.reset();
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    // Adds a group through the name dialog, as the user types it.
    void AddGroup(const QString& name) {
        // The script must be queued before NewGroup, because the name dialog is modal and NewGroup
        // does not return until it closes.
        dialogs.QueueModal([name](QDialog& ask) {
            ask.findChild<QLineEdit*>()->setText(name);
            ask.findChild<TMyButton1*>()->Click();
        });
        form->NewGroup();
    }
    // Each click toggles a box, so ticking the same indices a second time clears them again.
    void Tick(std::initializer_list<int> boxes) {
        for (int n : boxes)
            form->PermissionBoxes()[n]->click();
    }
    static QString Stored(const QString& name) {
        return Value(QStringLiteral("select AuthString from AuthGroup where AuthGroupName = '%1'")
                         .arg(name))
            .toString();
    }
    static int Rows(const QString& name) {
        return Value(QStringLiteral("select count(*) from AuthGroup where AuthGroupName = '%1'")
                         .arg(name))
            .toInt();
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<TAuthEditFrm> form;
};

TEST_F(AuthEditFrmTest, ShowsThePermissionsOfTheSelectedGroup) {
    // There is one box for each permission flag.
    ASSERT_EQ(form->PermissionBoxes().size(), LoginInfo::FlagCount);
    EXPECT_EQ(form->PermissionBoxes()[30]->text(), QStringLiteral("登录时备份数据库"));
    // The four groups present at the start, with the built-in administrator group selected.
    EXPECT_EQ(form->GroupList()->count(), 4);
    EXPECT_EQ(form->GroupList()->currentRow(), 0);
    for (QCheckBox* box : form->PermissionBoxes()) {
        EXPECT_TRUE(box->isChecked()); // administrators hold every permission
        // The built-in group's boxes cannot be changed.
        EXPECT_FALSE(box->isEnabled());
    }
    EXPECT_FALSE(form->NameBox()->isEnabled());
    EXPECT_EQ(form->NameBox()->text(), QStringLiteral("系统管理员"));

    form->GroupList()->setCurrentRow(1); // 销售员: 2,3,4,5,10,18,19,24,25
    EXPECT_TRUE(form->PermissionBoxes()[2]->isChecked());
    EXPECT_FALSE(form->PermissionBoxes()[6]->isChecked());
    EXPECT_EQ(form->NameBox()->text(), QStringLiteral("销售员"));
}

TEST_F(AuthEditFrmTest, TickingThreeZeroSixteenGivesTheOrderedString) {
    // The padded name is trimmed before it appears in the list.
    AddGroup(QStringLiteral("  仓库组  "));
    EXPECT_EQ(form->GroupList()->currentItem()->text(), QStringLiteral("仓库组"));
    // The group is already editable after being added, as the next test shows; ChangeGroup keeps
    // it editable.
    form->ChangeGroup();
    EXPECT_TRUE(form->Editing());
    Tick({3, 0, 16});
    form->SaveGroups();
    // Boxes clicked in the order 3, 0, 16 are stored sorted ascending.
    EXPECT_EQ(Stored(QStringLiteral("仓库组")), QStringLiteral("0,3,16"));
    EXPECT_EQ(dialogs.Texts(), QStringList{"操作信息已保存!"});

    // Changed again in the same run: the same row is updated, not a second one.
    Tick({0, 3, 16}); // all off again
    form->SaveGroups();
    EXPECT_EQ(Rows(QStringLiteral("仓库组")), 1);
    // With no box ticked, the stored string is empty.
    EXPECT_EQ(Stored(QStringLiteral("仓库组")), QString());
    // Four built-in rows plus this one: the second save updated the row instead of inserting
    // another.
    EXPECT_EQ(Count(QStringLiteral("AuthGroup")), 5);

    // Nothing pending: no message.
    dialogs.Clear();
    // A save with no pending change shows no message.
    form->SaveGroups();
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}

// The boxes of a new group take clicks at once; while a group's boxes take
// none, a hint says why and how to change them.
TEST_F(AuthEditFrmTest, ANewGroupTakesClicksAtOnceAndReadOnlyBoxesSayHow) {
    // The hint is visible at the start because the selected group is built-in.
    EXPECT_FALSE(form->EditHint()->isHidden());
    EXPECT_TRUE(form->EditHint()->text().contains(QStringLiteral("系统权限组")));

    AddGroup(QStringLiteral("仓库组"));
    EXPECT_TRUE(form->Editing());
    EXPECT_TRUE(form->NameBox()->isEnabled());
    EXPECT_TRUE(form->EditHint()->isHidden());
    QCheckBox* box = form->PermissionBoxes()[3];
    // A real mouse press on the indicator at the left edge, not click(), shows that the new
    // group's boxes accept input at once.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    form->SaveGroups();
    EXPECT_EQ(Stored(QStringLiteral("仓库组")), QStringLiteral("3"));

    // Chosen again from the list it is read-only, and the hint names the button.
    form->GroupList()->setCurrentRow(0);
    // Moving away and back reloads the group from the list in read-only state.
    form->GroupList()->setCurrentRow(4);
    EXPECT_FALSE(form->Editing());
    EXPECT_TRUE(form->EditHint()->text().contains(QStringLiteral("修改自定义权限组")));
    EXPECT_FALSE(form->EditHint()->isHidden());
    form->ChangeGroup();
    EXPECT_TRUE(form->EditHint()->isHidden());
}

TEST_F(AuthEditFrmTest, BuiltInGroupsAndBlankNamesAreRefused) {
    // With the built-in group selected, both change and delete are refused.
    form->ChangeGroup();
    form->DeleteGroup();
    EXPECT_EQ(dialogs.Texts(), (QStringList{"系统权限组不能被修改!", "系统权限组不能被删除!"}));
    EXPECT_FALSE(form->Editing());

    // The name dialog refuses blanks and stays open.
    dialogs.Clear();
    dialogs.QueueModal([](QDialog& ask) {
        ask.findChild<QLineEdit*>()->setText(QStringLiteral("   "));
        ask.findChild<TMyButton1*>()->Click();
        // The blank name is refused inside the dialog, which is still visible after the click.
        EXPECT_TRUE(ask.isVisible());
    });
    form->NewGroup();
    EXPECT_EQ(dialogs.Texts(), QStringList{"名称不能为空!"});
    EXPECT_EQ(form->GroupList()->count(), 4);

    // A name changed to blanks is refused when saving, with its position.
    AddGroup(QStringLiteral("临时"));
    form->ChangeGroup();
    form->NameBox()->clear();
    // Typing into the name box renames the list item at once, before anything is saved.
    QTest::keyClicks(form->NameBox(), QStringLiteral("  "));
    EXPECT_EQ(form->GroupList()->item(4)->text(), QStringLiteral("  "));
    dialogs.Clear();
    form->SaveGroups();
    EXPECT_EQ(dialogs.Texts(), QStringList{"第4组权限组名称不能为空,此组保存失败!"});
    // Still four rows: the blank-named group is not stored at all.
    EXPECT_EQ(Count(QStringLiteral("AuthGroup")), 4);
}

TEST_F(AuthEditFrmTest, ClosingSavesAndDeletingRemovesTheRow) {
    AddGroup(QStringLiteral("客服组"));
    form->ChangeGroup();
    Tick({24});
    // Closing the editor saves the pending ticks.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Stored(QStringLiteral("客服组")), QStringLiteral("24"));
    // The editor is shown again so the list can be checked as it was left.
    form->show();

    // Reopened, the list is as it was left; a rename is stored on the same row.
    form->GroupList()->setCurrentRow(4);
    form->ChangeGroup();
    // The cursor is moved to the end, so the typed letter is appended to the existing name.
    form->NameBox()->end(false);
    QTest::keyClicks(form->NameBox(), QStringLiteral("A"));
    form->SaveGroups();
    EXPECT_EQ(Rows(QStringLiteral("客服组A")), 1);
    // Still five rows: the rename updated the same row.
    EXPECT_EQ(Count(QStringLiteral("AuthGroup")), 5);

    dialogs.Clear();
    // The first deletion is declined and the second is accepted.
    dialogs.AnswerQuestions({false, true});
    form->DeleteGroup();
    EXPECT_EQ(Count(QStringLiteral("AuthGroup")), 5);
    form->DeleteGroup();
    EXPECT_EQ(dialogs.Texts(), (QStringList{"确认删除此权限组吗？", "确认删除此权限组吗？"}));
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("确认删除"));
    EXPECT_EQ(Count(QStringLiteral("AuthGroup")), 4);
    EXPECT_EQ(form->GroupList()->count(), 4);
    // After a deletion the selection returns to the first group in read-only state.
    EXPECT_EQ(form->GroupList()->currentRow(), 0);
    EXPECT_FALSE(form->Editing());
}

TEST_F(AuthEditFrmTest, AGroupThatLoginsStillUseIsNotDeleted) {
    AddGroup(QStringLiteral("仓库组"));
    form->SaveGroups();
    // The new group's id is read so that a login can be placed in it.
    const qint64 group = Value(QStringLiteral("select Id from AuthGroup where AuthGroupName = "
                                              "'仓库组'"))
                             .toLongLong();
    EmployeeAuthInfo login;
    login.EmployeeId = 9;
    login.EmployeeName = QStringLiteral("小李");
    login.AuthGroupId = group;
    login.LoginName = QStringLiteral("li");
    login.LoginPass = QStringLiteral("pw");
    // A staff login that refers to the new group keeps the group in use.
    SysDao().InsertEmployeeLogin(login);

    dialogs.Clear();
    dialogs.AnswerQuestions({true});
    form->GroupList()->setCurrentRow(4);
    form->DeleteGroup();
    // The confirmation comes first; the in-use check refuses only after the user agrees.
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"确认删除此权限组吗？", "此权限组正在被使用,不能被删除!"}));
    EXPECT_EQ(Rows(QStringLiteral("仓库组")), 1);
    EXPECT_EQ(form->GroupList()->count(), 5);
    EXPECT_EQ(form->GroupList()->currentItem()->text(), QStringLiteral("仓库组"));
    // The member still logs in.
    LoginInfo info;
    // The refused deletion leaves the member's login working.
    EXPECT_EQ(SysDao().Login(QStringLiteral("li"), QStringLiteral("pw"), info), SysDao::LoginOk);
}

} // namespace
