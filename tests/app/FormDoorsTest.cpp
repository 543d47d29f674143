// Every way into every form tests the form's right in one place
// (AppForms::Admit): the navigation's menu and panel, and the buttons,
// pictures and double-clicks by which forms open one another. Each door is
// walked with a login that lacks the right of the form behind it, then with
// one that holds it.

#include "admin/TAdminEditFrm.h"
#include "admin/TAuthEditFrm.h"
#include "admin/TEmployeeAuthQryFrm.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/TFrmContainer.h"
#include "app/TMainFrm.h"
#include "catalogue/TPdtCtrlFrm.h"
#include "catalogue/TPdtDirFrm.h"
#include "core/catalogue/ProductTree.h"
#include "core/navigation/Navigation.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/EmployeeDao.h"
#include "dao/SysDao.h"
#include "finance/TExpensesEditFrm.h"
#include "inventory/TPdtCountFrm.h"
#include "parties/TClientEditFrm.h"
#include "parties/TClientMailFrm.h"
#include "parties/TSupplierEditFrm.h"
#include "shell/AppForms.h"
#include "shell/FormRegistry.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/Toolbar.h"
#include "staff/TEmployeeEditFrm.h"
#include "staff/TEmployeeSellQryFrm.h"
#include "support/LedgerFixture.h"
#include "support/ScriptedDialogs.h"
#include "trading/TTradeDocFrm.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The refusal text most doors show. The tests compare message texts with it exactly, so one
// changed character fails every door that uses it.
const QString NoRight = QStringLiteral("您所在的用户组没有权限访问该模块!");

// A login holding every flag but `lacking`.
void LogInWithout(const QList<int>& lacking) {
    // Every index not in lacking is granted. For example, lacking {3} grants all flags but 3, and
    // an empty list grants all.
    LoginInfo login;
    login.UserId = 1;
    login.UserName = QStringLiteral("张伟");
    login.AuthGroupId = SysDao::AdminGroup;
    for (int n = 0; n < LoginInfo::FlagCount; ++n)
        login.Permissions[n] = !lacking.contains(n);
    CommonInfo::Instance().SetLogin(login);
}

// Clicks the first ToolbarPicture whose caption matches exactly. If none matches, the failure is
// recorded without stopping the door, so its later expectations fail as well.
void ClickPicture(QWidget& form, const QString& caption) {
    for (ToolbarPicture* picture : form.findChildren<ToolbarPicture*>()) {
        if (picture->Caption() == caption) {
            QTest::mouseClick(picture, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no picture " << caption.toStdString();
}

// Works like ClickPicture, but for TMyButton1 captions.
void ClickButton(QWidget& form, const QString& caption) {
    for (TMyButton1* button : form.findChildren<TMyButton1*>()) {
        if (button->Caption() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

// Rows are fetched as the view asks for them; a test asks for all at once.
void SelectFirstRow(QueryGrid* grid) {
    grid->FetchAll();
    // An ASSERT here only leaves this helper; the caller goes on.
    ASSERT_GT(grid->RowCount(), 0);
    grid->selectRow(0);
}

void DoubleClickFirstRow(QueryGrid* grid) {
    SelectFirstRow(grid);
    // The first visible column is used, because a hidden column's cell has an empty rectangle. The
    // loop assumes at least one column is shown.
    int column = 0;
    while (grid->isColumnHidden(column))
        ++column;
    QCoreApplication::processEvents(); // the fetched rows laid out
    const QRect cell = grid->visualRect(grid->model()->index(0, column));
    // The centre must lie inside the viewport or the clicks would miss the row. The single click
    // makes the row current before the double-click.
    ASSERT_TRUE(grid->viewport()->rect().contains(cell.center()));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Returns the one instance AppForms holds, shown and laid out, so each call sees the same form
// whatever the current login.
template <class Form> Form& Shown() {
    Form* form = AppForms::Instance().Get<Form>();
    form->show();
    QCoreApplication::processEvents(); // laid out, so clicks land where the rows are
    return *form;
}

// One way into a form from another.
struct Door {
    const char* name;
    QString target; // the form behind the door
    int argument;   // as handed to it (0 clients, 1 suppliers; -1 none)
    std::function<void()> open;
    QString refusal; // what the door says without the right; empty: nothing
};

// The fixture builds the shop ledger and gives every door a row or a file to act on. It grants
// every right, then creates all forms.
class FormDoorsTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        BuildShop();
        // Listed by the registers: a kind and a level of the code lists.
        BaseDao().ExecSql(
            QStringLiteral("update ClientInfo set ClientType = 11, ClientLevel = 16"));
        BaseDao().ExecSql(
            QStringLiteral("update SupplierInfo set SupplierType = 11, SupplierLevel = 19"));
        // One stock entry for P0101, so the stock query has a row to select and double-click.
        Stock(QStringLiteral("P0101"), QString(), 10, 2, QDate::currentDate());
        // One employee, so the staff register has a row.
        EmployeeInfo staff;
        staff.EmployeeName = QStringLiteral("小王");
        EmployeeDao().InsertEmployee(staff);
        // A picture in the cup's folder for the viewer.
        SysDao().SetPdtDirSetting({pictures.path(), 1, 1});
        const QString cups =
            QDir(pictures.path()).filePath(QStringLiteral("[P]所有类别/[P01]餐具/[P0101]茶杯"));
        // The folder is made under the temporary directory. The single 8x8 picture makes the
        // viewer list exactly one file, which the picture door asserts.
        QDir().mkpath(cups);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(QDir(cups).filePath(QStringLiteral("a.png")));

        // The login is set before the master tree is loaded and the forms are created.
        LogInWithout({});
        CommonInfo::Instance().LoadMasterTree();
        AppForms::Instance().CreateAll();
    }
    void TearDown() override {
        // Forms are cleared before the ledger is torn down.
        AppForms::Instance().Clear();
        LedgerFixture::TearDown();
    }

    static FormRights RightsOf(const QString& form) {
        return FormRegistry::Program().RightsOf(form);
    }

    // Each lambda fetches its form through Shown when called. The same door can therefore be
    // walked under one login and then another. sameRight is the common refusal.
    std::vector<Door> Doors() {
        const QString sameRight = NoRight;
        return {
            {"mail window: settings picture", "TMailSettingFrm", -1,
             [] { ClickPicture(Shown<TClientMailFrm>(), QStringLiteral("设置")); }, sameRight},
            {"client register: mail picture", "TClientMailFrm", 0,
             [] { ClickPicture(Shown<TClientEditFrm>(), QStringLiteral("发送邮件")); }, sameRight},
            {"client register: mail-all picture", "TClientMailFrm", 0,
             [] { ClickPicture(Shown<TClientEditFrm>(), QStringLiteral("群发邮件")); }, sameRight},
            {"supplier register: mail picture", "TClientMailFrm", 1,
             [] { ClickPicture(Shown<TSupplierEditFrm>(), QStringLiteral("发送邮件")); },
             sameRight},
            {"supplier register: mail-all picture", "TClientMailFrm", 1,
             [] { ClickPicture(Shown<TSupplierEditFrm>(), QStringLiteral("群发邮件")); },
             sameRight},
            {"client register: add picture", "TClientInfoEditFrm", -1,
             [] { ClickPicture(Shown<TClientEditFrm>(), QStringLiteral("增加")); }, sameRight},
            {"client register: double-click", "TClientInfoEditFrm", -1,
             [] { DoubleClickFirstRow(Shown<TClientEditFrm>().findChild<QueryGrid*>()); },
             sameRight},
            {"supplier register: change picture", "TSupplierInfoEditFrm", -1,
             [] {
                 // The change picture acts on a selected row, so the first row is selected first.
                 auto& form = Shown<TSupplierEditFrm>();
                 SelectFirstRow(form.findChild<QueryGrid*>());
                 ClickPicture(form, QStringLiteral("修改"));
             },
             sameRight},
            {"sales form: client list button", "TClientEditFrm", -1,
             [] { Shown<TSaleDocFrm>().EditPartiesButton()->Click(); }, sameRight},
            {"purchase form: supplier list button", "TSupplierEditFrm", -1,
             [] { Shown<TPurchaseDocFrm>().EditPartiesButton()->Click(); }, sameRight},
            {"wage page: working days button", "TWorktimeSettingFrm", -1,
             [] { Shown<TExpensesEditFrm>().WorkDaysButton()->click(); },
             QStringLiteral("您所在的用户组没有权限使用此功能模块!")},
            {"stock query: change picture", "TPdtCountEditFrm", -1,
             [] {
                 auto& form = Shown<TPdtCountFrm>();
                 SelectFirstRow(form.findChild<QueryGrid*>());
                 ClickPicture(form, QStringLiteral("修改库存"));
             },
             QStringLiteral("您所在的用户组没有权限访修改库存!")},
            {"stock query: double-click", "TPdtCountEditFrm", -1,
             [] { DoubleClickFirstRow(Shown<TPdtCountFrm>().findChild<QueryGrid*>()); }, QString()},
            {"staff register: add picture", "TEmployeeInfoEditFrm", -1,
             [] { ClickPicture(Shown<TEmployeeEditFrm>(), QStringLiteral("增加")); }, sameRight},
            {"staff register: double-click", "TEmployeeInfoEditFrm", -1,
             [] { DoubleClickFirstRow(Shown<TEmployeeEditFrm>().findChild<QueryGrid*>()); },
             sameRight},
            {"sales performance: double-click a month", "TEmployeeSellDetailQryFrm", -1,
             [] {
                 // The query runs first so the grid has months to double-click.
                 auto& form = Shown<TEmployeeSellQryFrm>();
                 form.RunQuery();
                 DoubleClickFirstRow(form.findChild<QueryGrid*>());
             },
             sameRight},
            {"administrators: add picture", "TAdminInfoEditFrm", -1,
             [] { ClickButton(Shown<TAdminEditFrm>(), QStringLiteral("增加")); }, sameRight},
            {"staff logins: double-click", "TEmployeeAuthEditFrm", -1,
             [] { DoubleClickFirstRow(Shown<TEmployeeAuthQryFrm>().findChild<QueryGrid*>()); },
             sameRight},
            {"authority groups: new group button", "TAuthNewFrm", -1,
             [] { ClickButton(Shown<TAuthEditFrm>(), QStringLiteral("新增自定义权限组")); },
             sameRight},
            {"database settings: restore from a backup", "TRestoreBackupFrm", -1,
             [] { Shown<TDatabaseSettingFrm>().RestoreFromBackup(); },
             QStringLiteral("只有管理员才能从备份恢复数据库!")},
            {"tree editor: change button", "TPdtEditFrm", -1,
             [] {
                 // P0101 is selected in the tree before the change, so the change has a node to
                 // edit.
                 auto& form = Shown<TPdtCtrlFrm>();
                 TPdtTreeFrm* tree = form.TreeFrame();
                 tree->SelectNode(tree->Tree().FindCode(QStringLiteral("P0101")));
                 form.ChangeNode();
             },
             sameRight},
            {"picture manager: root button", "TPdtRootDirEditFrm", -1,
             [] { ClickButton(Shown<TPdtDirFrm>(), QStringLiteral("重新设定商品目录根目录")); },
             sameRight},
            {"picture manager: double-click a picture", "TPdtImage", -1,
             [] {
                 // NodeClicked fills the file list for P0101. The ASSERT leaves only this lambda.
                 auto& form = Shown<TPdtDirFrm>();
                 TPdtTreeFrm* tree = form.TreeFrame();
                 form.NodeClicked(tree->Tree().FindCode(QStringLiteral("P0101")));
                 QListWidget* files = form.FileList();
                 ASSERT_EQ(files->count(), 1);
                 QCoreApplication::processEvents();
                 // Events are processed first, so the item's rectangle is laid out before its
                 // centre is taken.
                 const QPoint at = files->visualItemRect(files->item(0)).center();
                 QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
                 QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
             },
             sameRight},
        };
    }

    // The picture folder is deleted with the fixture.
    QTemporaryDir pictures;
    ScriptedDialogs dialogs;
};

// Exactly the forms in open have no rights. Each navigation row's flag must be among its form's
// flags for the row's argument, and a row with a negative flag must lead to a form needing none.
TEST_F(FormDoorsTest, EveryFormHasItsRightAndTheNavigationAsksNoOther) {
    const FormRegistry& registry = FormRegistry::Program();
    const QSet<QString> open = {
        QStringLiteral("TMainFrm"),        QStringLiteral("THelpFrm"),
        QStringLiteral("TAboutFrm"),       QStringLiteral("TLoginFrm"),
        QStringLiteral("TSetPasswordFrm"), QStringLiteral("TFindDatabaseFrm"),
        QStringLiteral("TLanguageFrm")};
    for (const QString& form : registry.Names())
        EXPECT_EQ(registry.RightsOf(form).IsOpen(), open.contains(form)) << form.toStdString();
    // A row's flag is one of the rights of its form for its argument.
    for (const NavigationRow& row : FormRegistry::Program().NavigationRows()) {
        const QList<int> flags = RightsOf(row.FormClass).FlagsFor(row.Argument);
        if (row.Flag < 0)
            EXPECT_TRUE(flags.isEmpty()) << row.FormClass.toStdString();
        else
            EXPECT_TRUE(flags.contains(row.Flag)) << row.MenuCaption().toStdString();
    }
}

TEST_F(FormDoorsTest, TheMenuAndThePanelRefuseEveryFormWithoutItsRight) {
    auto* main = AppForms::Instance().Get<TMainFrm>();
    main->show();
    // Each row with a flag is walked under two logins: one lacking only the row's flag, one
    // lacking every flag of its form. Both the menu and the panel must show exactly one NoRight
    // message and open no modal form.
    for (const NavigationRow& row : FormRegistry::Program().NavigationRows()) {
        if (row.Flag < 0)
            continue;
        SCOPED_TRACE(row.MenuCaption().toStdString());
        // Lacking the row's flag, or every right of the form behind it.
        for (const QList<int>& lacking :
             {QList<int>{row.Flag}, RightsOf(row.FormClass).FlagsFor(row.Argument)}) {
            LogInWithout(lacking);
            dialogs.Clear();
            // The row's Module picks the top menu action and Function picks the entry inside its
            // menu.
            main->Menu()->actions().at(row.Module)->menu()->actions().at(row.Function)->trigger();
            EXPECT_EQ(dialogs.Texts(), QStringList{NoRight});
            EXPECT_TRUE(dialogs.ModalForms().isEmpty());

            dialogs.Clear();
            // The panel is switched to the row's module, then the pointer is moved, pressed and
            // released at the centre of the function's rectangle.
            main->Container()->SetMainFucBg(row.Module);
            const QPoint at = main->Container()->FunctionRect(row.Function).center();
            QTest::mouseMove(main->Container(), at);
            QTest::mousePress(main->Container(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(main->Container(), Qt::LeftButton, {}, at);
            EXPECT_EQ(dialogs.Texts(), QStringList{NoRight});
            EXPECT_TRUE(dialogs.ModalForms().isEmpty());
        }
    }
}

TEST_F(FormDoorsTest, EveryButtonPictureAndDoubleClickRefusesAFormWithoutItsRight) {
    // For each door, a login lacking every right of the target for the door's argument must give
    // the door's refusal, or no message, and no target form. A full login must then open the
    // target.
    for (const Door& door : Doors()) {
        SCOPED_TRACE(door.name);
        const QList<int> rights = RightsOf(door.target).FlagsFor(door.argument);
        // If the target had no rights, the first walk would lack nothing and prove nothing.
        ASSERT_FALSE(rights.isEmpty());
        LogInWithout(rights);
        dialogs.Clear();
        door.open();
        EXPECT_EQ(dialogs.Texts(),
                  door.refusal.isEmpty() ? QStringList() : QStringList{door.refusal});
        EXPECT_FALSE(dialogs.ModalForms().contains(door.target)) << door.target.toStdString();

        // With the right, the same door opens the form: the walk took the real way in.
        LogInWithout({});
        dialogs.Clear();
        door.open();
        EXPECT_TRUE(dialogs.ModalForms().contains(door.target))
            << door.target.toStdString() << ": " << dialogs.Texts().join('|').toStdString();
        // Dialogs under the main window are hidden, so the next door starts with none of them
        // showing.
        for (QDialog* form : AppForms::Instance().Get<TMainFrm>()->findChildren<QDialog*>())
            form->hide();
    }
}

} // namespace
