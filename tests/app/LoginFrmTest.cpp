/*
 * Drives the login window through its whole path. It covers the credentials check and its failure
 * messages, the wait after repeated failures, setting a first password, and TMainFrm shown modally
 * after a good login. It also covers creating the up-front forms, loading the catalogue, the
 * backup at login, and logging out back to the login window. Each test gets a fresh TLoginFrm,
 * shown on a DbTest database, whose first two direct QLineEdit children serve as the name and
 * password boxes; Try fills them and clicks the confirm button. ScriptedDialogs records messages
 * and modal forms, and QueueModal handlers run while the main window is modal, which is where most
 * checks on the logged-in state happen.
 */
#include "app/ModuleColumn.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/TLoginFrm.h"
#include "app/TMainFrm.h"
#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/PasswordHash.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/FormRegistry.h"
#include "shell/LoginBackup.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Notes `probe()` when a window of the class shows.
class ShowWatch : public QObject {
public:
    // Installs itself as an event filter on the whole application, so it sees the Show event of
    // every widget for as long as the watch object lives.
    ShowWatch(QString className, std::function<bool()> probe)
        : className_(std::move(className)), probe_(std::move(probe)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        // Compares the widget's class name with the watched one; each matching Show appends the
        // probe's answer, so Seen holds one entry per showing.
        if (event->type() == QEvent::Show && object->metaObject()->className() == className_)
            Seen << probe_();
        // Returning false lets every event go on to its target; the watch only observes.
        return false;
    }
    QList<bool> Seen;

private:
    QString className_;
    std::function<bool()> probe_;
};

class LoginFrmTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        form = std::make_unique<TLoginFrm>();
        form->show();
        // The name box comes before the password box among the form's direct children, and the
        // fixture relies on that order.
        const QList<QLineEdit*> boxes = form->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        userName = boxes.at(0);
        password = boxes.at(1);
    }
    void TearDown() override {
        form.reset();
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    void Try(const QString& name, const QString& pass) {
        userName->setText(name);
        password->setText(pass);
        // The first TMyButton1 found under the form is the confirm button.
        form->findChild<TMyButton1*>()->Click();
    }
    static QStringList Backups() {
        // Backups are the files named Vendalo-*.data in the default backup folder.
        return QDir(AppPaths::DefaultBakDir())
            .entryList({QStringLiteral("Vendalo-*.data")}, QDir::Files);
    }
    static QString StoredPass() {
        // Reads user 1's stored password straight from the table, so tests can see whether and how
        // it was hashed.
        return Value(QStringLiteral("select LoginPass from LoginUser where Id = 1")).toString();
    }

    std::unique_ptr<TLoginFrm> form;
    QLineEdit* userName = nullptr;
    QLineEdit* password = nullptr;
};

TEST_F(LoginFrmTest, FailedTriesThenTheThirdRightOpensTheMainWindow) {
    // Gives user 1, whose name the box shows prefilled, a known password.
    SysDao().SetLoginPassword(1, QStringLiteral("Secret7"));
    ScriptedDialogs dialogs;
    EXPECT_EQ(userName->text(), QStringLiteral("Admin")); // the delivered administrator
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(form->StatusVisible());

    // An unknown name and a wrong password get the same answer.
    Try(QStringLiteral("Admin "), QStringLiteral("Secret7")); // looked up as typed
    // Each failed try shows one message box and sets the status line.
    EXPECT_EQ(dialogs.Texts(), QStringList{"用户名或密码错误!"});
    EXPECT_EQ(form->StatusText(), QStringLiteral("验证失败!"));
    EXPECT_TRUE(form->StatusVisible());
    Try(QStringLiteral("Admin"), QStringLiteral("secret7"));
    EXPECT_EQ(dialogs.Texts(), (QStringList{"用户名或密码错误!", "用户名或密码错误!"}));
    EXPECT_EQ(form->StatusText(), QStringLiteral("验证失败!"));
    // The wrong password is gone and the box is ready for the next try.
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_EQ(form->focusWidget(), password);
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());
    EXPECT_TRUE(form->isVisible());

    // The spy counts accepted(), which fires once the main window's modal showing returns after a
    // good login.
    QSignalSpy done(form.get(), &QDialog::accepted);
    dialogs.QueueModal([&](QDialog& main) {
        EXPECT_FALSE(form->isVisible()); // hidden while the main window is up
        EXPECT_TRUE(main.isVisible());
    });
    Try(QStringLiteral("Admin"), QStringLiteral("Secret7"));
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TMainFrm"});
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(form->StatusText(), QStringLiteral("验证成功!  载入系统..."));
    const LoginInfo& login = CommonInfo::Instance().Login();
    EXPECT_EQ(login.UserName, QStringLiteral("Admin"));
    // The administrator's login carries permission 27, which the logout test later expects to be
    // gone.
    EXPECT_TRUE(login.Has(27));

    // CreatForms made every form made up front, in the order of the table's rows.
    EXPECT_EQ(AppForms::Instance().Names(), FormRegistry::Program().CreationOrder());
    // Seventy forms are created up front at login; adding or removing such a row in the form table
    // changes this count.
    EXPECT_EQ(AppForms::Instance().Names().size(), 70);
}

TEST_F(LoginFrmTest, ARestoreEndsTheRunWithoutTheExitQuestion) {
    SysDao().SetLoginPassword(1, QStringLiteral("Secret7"));
    ScriptedDialogs dialogs;
    QSignalSpy done(form.get(), &QDialog::accepted);
    // The restore signal is emitted while the main window is modal; the window must close without
    // the exit question, and the login still counts as accepted.
    dialogs.QueueModal([&](QDialog& main) {
        // What the database settings form tells once a backup replaced the database.
        emit AppForms::Instance().Get<TDatabaseSettingFrm>()->databaseRestored();
        EXPECT_FALSE(main.isVisible());
    });
    Try(QStringLiteral("Admin"), QStringLiteral("Secret7"));
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Question).isEmpty());
}

TEST_F(LoginFrmTest, AfterFiveFailuresTheNextTryWaitsAndTheWaitCountsDown) {
    SysDao().SetLoginPassword(1, QStringLiteral("Secret7"));
    ScriptedDialogs dialogs;
    // The clock is injected, so the wait can be moved on by hand instead of in real time.
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    form->SetClock([&] { return now; });
    TMyButton1* confirm = form->findChild<TMyButton1*>();
    // Four failures pass without a wait; the fifth starts one of one second.
    for (int i = 0; i < 4; ++i) {
        Try(QStringLiteral("Admin"), QStringLiteral("wrong"));
        EXPECT_FALSE(form->Waiting()) << i;
    }
    Try(QStringLiteral("Admin"), QStringLiteral("wrong"));
    EXPECT_EQ(dialogs.Texts(), QStringList(5, QStringLiteral("用户名或密码错误!")));
    EXPECT_TRUE(form->Waiting());
    EXPECT_EQ(form->StatusText(), QStringLiteral("登录失败次数过多,请等待1秒后再试"));
    EXPECT_FALSE(confirm->isEnabled());

    // Meanwhile a try (Enter) checks nothing, not even the right password.
    dialogs.Clear();
    Try(QStringLiteral("Admin"), QStringLiteral("Secret7"));
    // Shown() being empty means neither a message box nor a modal form appeared during the wait.
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_TRUE(form->Waiting());

    // Another workstation sees the wait at its first try: no check, the count-down.
    TLoginFrm other;
    other.SetClock([&] { return now; });
    other.show();
    const QList<QLineEdit*> boxes = other.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    boxes.at(1)->setText(QStringLiteral("Secret7"));
    // The failures are kept in the database, as the SettingType rows starting with LoginFailures:
    // checked below show, so a second TLoginFrm on the same database meets the wait at its first
    // try.
    other.Login();
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_TRUE(other.Waiting());
    EXPECT_EQ(other.StatusText(), QStringLiteral("登录失败次数过多,请等待1秒后再试"));

    // The count-down ends with the button back; the right password gets in.
    now = now.addSecs(1);
    // With the injected clock one second on, QTRY keeps processing events for up to 5000 ms until
    // the form's countdown ends.
    QTRY_VERIFY_WITH_TIMEOUT(!form->Waiting(), 5000);
    EXPECT_TRUE(confirm->isEnabled());
    dialogs.QueueModal([](QDialog&) {});
    Try(QStringLiteral("Admin"), QStringLiteral("Secret7"));
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TMainFrm"});
    // A successful login removes the stored failure records.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from SysSetting where SettingType like "
                                   "'LoginFailures:%'"))
                  .toInt(),
              0);
}

TEST_F(LoginFrmTest, TheCatalogueLoadsOnceTheMainWindowShowsAndTheFormsTakeItWhenShown) {
    CatalogueFixture().Build();
    SysDao().SetLoginPassword(1, QStringLiteral("Secret7"));
    ScriptedDialogs dialogs;
    // Whether the catalogue was there when the main window showed.
    ShowWatch watch(QStringLiteral("TMainFrm"),
                    [] { return CommonInfo::Instance().Catalogue().MasterLoaded(); });
    dialogs.QueueModal([&](QDialog& main) {
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(CommonInfo::Instance().Catalogue().MasterLoaded());
    });
    Try(QStringLiteral("Admin"), QStringLiteral("Secret7"));
    ASSERT_EQ(dialogs.ModalForms(), QStringList{"TMainFrm"});
    // One entry, false: the main window showed once, the catalogue was not yet loaded then, and it
    // was loaded by the time the handler ran.
    EXPECT_EQ(watch.Seen, QList<bool>{false});

    // Forms built before the load show the whole catalogue, and the editor
    // edits a copy of it, not of the bare root it was built with.
    const ProductTree& master = *CommonInfo::Instance().Catalogue().MasterTree();
    // The master tree must hold a deep product code, so the load brought in the whole catalogue.
    ASSERT_NE(master.FindCode(QStringLiteral("P010201")), nullptr);
    for (const char* name : {"TPdtCountFrm", "TPdtCtrlFrm", "TSaleDocFrm"}) {
        QDialog* shown = AppForms::Instance().Find(QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr) << name;
        shown->show();
        const auto* frame = shown->findChild<TPdtTreeFrm*>();
        ASSERT_NE(frame, nullptr) << name;
        // TreeText renders a tree as text, so each form's tree, taken when shown, must equal the
        // loaded master tree.
        EXPECT_EQ(CatalogueFixture::TreeText(frame->Tree()), CatalogueFixture::TreeText(master))
            << name;
        shown->hide();
    }
}

TEST_F(LoginFrmTest, ACatalogueNotYetLoadedIsLoadedByTheFirstFormThatNeedsIt) {
    CatalogueFixture().Build();
    // Creating the forms without a login leaves the catalogue unloaded; showing the product editor
    // must load it.
    AppForms::Instance().CreateAll();
    ASSERT_FALSE(CommonInfo::Instance().Catalogue().MasterLoaded());
    QDialog* editor = AppForms::Instance().Find(QStringLiteral("TPdtCtrlFrm"));
    ASSERT_NE(editor, nullptr);
    editor->show();
    EXPECT_TRUE(CommonInfo::Instance().Catalogue().MasterLoaded());
    EXPECT_NE(editor->findChild<TPdtTreeFrm*>()->Tree().FindCode(QStringLiteral("P0201")), nullptr);
}

TEST_F(LoginFrmTest, AnAccountWithoutPasswordMustSetOneFirst) {
    ScriptedDialogs dialogs;
    // Cancelled: the user stays at the login window.
    Try(QStringLiteral("Admin"), QString());
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TSetPasswordFrm"});
    // No password was stored, so the cancelled dialog wrote nothing.
    EXPECT_EQ(StoredPass(), QString());
    EXPECT_TRUE(form->isVisible());

    dialogs.Clear();
    // Takes the password dialog through each rejection in turn: empty, a lone 0, two entries
    // differing only in case, then a matching pair that closes it.
    dialogs.QueueModal([](QDialog& ask) {
        const QList<QLineEdit*> boxes = ask.findChildren<QLineEdit*>();
        auto* ok = ask.findChild<TMyButton1*>();
        ok->Click(); // empty
        boxes[0]->setText(QStringLiteral("0"));
        ok->Click();
        boxes[0]->setText(QStringLiteral("neu-Pass1"));
        boxes[1]->setText(QStringLiteral("neu-pass1"));
        ok->Click();
        EXPECT_TRUE(ask.isVisible());
        boxes[1]->setText(QStringLiteral("neu-Pass1"));
        ok->Click();
    });
    Try(QStringLiteral("Admin"), QString());
    EXPECT_EQ(dialogs.Texts(), (QStringList{"密码不能为空!", "密码不能为0!",
                                            "两次输入的密码不一致!", "密码设置成功!"}));
    EXPECT_EQ(dialogs.ModalForms(), (QStringList{"TSetPasswordFrm", "TMainFrm"}));
    // The new password is stored as an Argon2id hash string and verified with
    // PasswordHash::Matches, not compared as plain text.
    EXPECT_TRUE(StoredPass().startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(PasswordHash::Matches(StoredPass(), QStringLiteral("neu-Pass1")));
}

TEST_F(LoginFrmTest, PermissionThirtyCopiesTheDatabaseIntoTheBackupFolder) {
    ScriptedDialogs dialogs;
    SysDao dao;
    // The group's permission list holds only 1 and 2, without 30, so its member's login makes no
    // backup.
    const qint64 group = dao.InsertAuthGroup(QStringLiteral("无备份"), QStringLiteral("1, 2"));
    EmployeeAuthInfo staff;
    staff.EmployeeId = 9;
    staff.EmployeeName = QStringLiteral("李娜");
    staff.AuthGroupId = group;
    staff.LoginName = QStringLiteral("li");
    staff.LoginPass = QStringLiteral("pw");
    dao.InsertEmployeeLogin(staff);

    Try(QStringLiteral("li"), QStringLiteral("pw"));
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TMainFrm"});
    EXPECT_TRUE(Backups().isEmpty());
    EXPECT_TRUE(CommonInfo::Instance().Login().Has(2));
    EXPECT_FALSE(CommonInfo::Instance().Login().Has(30));

    AppForms::Instance().Clear();
    dao.SetLoginPassword(1, QStringLiteral("pw"));
    Try(QStringLiteral("Admin"), QStringLiteral("pw"));
    // The copy runs in steps once the main window shows.
    const auto* backup =
        AppForms::Instance().Find(QStringLiteral("TMainFrm"))->findChild<LoginBackup*>();
    ASSERT_NE(backup, nullptr);
    // The copy advances through the event loop, so events are processed until Written() reports a
    // file, capped at 100000 turns so that a stalled copy fails the test instead of hanging it.
    for (int turn = 0; backup->Written().isEmpty() && turn < 100000; ++turn)
        QCoreApplication::processEvents();
    ASSERT_EQ(Backups().size(), 1);
    // The file name carries an eight-digit and a six-digit group of numbers between Vendalo- and
    // .data.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Vendalo-\\d{8}-\\d{6}\\.data$"))
                    .match(Backups().first())
                    .hasMatch());
}

// The tree editor is created at login but shown only when used: a run that
// never opened it still ends through the exit question.
TEST_F(LoginFrmTest, LeavingARunThatNeverOpenedTheTreeEditorEndsIt) {
    SysDao().SetLoginPassword(1, QStringLiteral("Secret7"));
    ScriptedDialogs dialogs;
    QSignalSpy done(form.get(), &QDialog::accepted);
    // Answers yes to the exit question that closing the main window raises.
    dialogs.AnswerQuestions({true});
    dialogs.QueueModal([](QDialog& main) { main.close(); });
    Try(QStringLiteral("Admin"), QStringLiteral("Secret7"));
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(dialogs.Texts(), QStringList{"您确认要退出系统吗？"});
}

TEST_F(LoginFrmTest, LoggingOutShowsTheLoginWindowAndTheNextUserHasOwnRights) {
    SysDao dao;
    dao.SetLoginPassword(1, QStringLiteral("Secret7"));
    EmployeeAuthInfo clerk;
    clerk.EmployeeId = 9;
    clerk.EmployeeName = QStringLiteral("李娜");
    clerk.AuthGroupId = 2; // 销售员
    clerk.LoginName = QStringLiteral("li");
    clerk.LoginPass = QStringLiteral("pw");
    dao.InsertEmployeeLogin(clerk);
    // The stored main module starts at 0, so reading 4 after logout shows that the click on row 4
    // was saved.
    WriteMainModuleId(0);

    ScriptedDialogs dialogs;
    // finished fires on any close, unlike accepted; a count of 0 after logout shows that the login
    // dialog did not end.
    QSignalSpy done(form.get(), &QDialog::finished);
    QPointer<QDialog> ownersMain;
    dialogs.QueueModal([&](QDialog& main) {
        ownersMain = &main;
        auto& window = static_cast<TMainFrm&>(main);
        // The item sits at the end of the system menu.
        const QList<QAction*> items = window.Menu()->actions().at(9)->menu()->actions();
        ASSERT_EQ(items.last(), window.LogOutItem());
        EXPECT_EQ(items.last()->text(), QStringLiteral("注销 / 切换用户"));
        // Pressing and releasing on row 4 of the module column selects that module, which logout
        // then saves as the main module.
        const QPoint finance = ModuleColumn::RowRect(4).center();
        QTest::mousePress(window.Column(), Qt::LeftButton, {}, finance);
        QTest::mouseRelease(window.Column(), Qt::LeftButton, {}, finance);
        // No keeps the window; Yes leaves it as exit does.
        dialogs.AnswerQuestions({false, true});
        window.LogOutItem()->trigger();
        EXPECT_TRUE(main.isVisible());
        window.LogOutItem()->trigger();
        EXPECT_FALSE(main.isVisible());
    });
    Try(QStringLiteral("Admin"), QStringLiteral("Secret7"));
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Question).size(), 2);
    // The second shown dialog is the logout confirmation, told apart by its title.
    EXPECT_EQ(dialogs.Shown().at(1).title, QStringLiteral("确认注销"));
    // The run goes on at the login window; the owner's forms and rights are gone.
    EXPECT_EQ(done.count(), 0);
    EXPECT_TRUE(form->isVisible());
    // The QPointer turns null once the main window is deleted, so logout destroys it rather than
    // only hiding it.
    EXPECT_TRUE(ownersMain.isNull());
    EXPECT_TRUE(AppForms::Instance().Names().isEmpty());
    EXPECT_FALSE(CommonInfo::Instance().Login().Has(27));
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_EQ(ReadMainModuleId(), 4);

    // The clerk logs in: fresh forms, the clerk's own rights at every door.
    dialogs.Clear();
    dialogs.QueueModal([&](QDialog& main) {
        auto& window = static_cast<TMainFrm&>(main);
        EXPECT_EQ(window.StatusText(1), QStringLiteral("当前用户: 李娜"));
        // OpenModulForm takes a module and a function; the clerk is refused the first with a
        // message and gets the second as a modal form.
        window.OpenModulForm(9, 2); // 权限组设置: administrators only
        window.OpenModulForm(1, 2); // 销售记录查询: a clerk's
    });
    Try(QStringLiteral("li"), QStringLiteral("pw"));
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(CommonInfo::Instance().Login().UserName, QStringLiteral("李娜"));
    EXPECT_EQ(dialogs.Texts(), QStringList{"您所在的用户组没有权限访问该模块!"});
    EXPECT_EQ(dialogs.ModalForms(), (QStringList{"TMainFrm", "TPdtSellDetailFrm"}));
}

} // namespace
