#include "app/ModuleColumn.h"
#include "app/TFrmContainer.h"
#include "app/TMainFrm.h"
#include "core/navigation/Navigation.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/SettingsFile.h"
#include "shell/AppForms.h"
#include "shell/FormRegistry.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

namespace {

// Text of the message box that OpenModulForm shows when the login lacks the row's flag; tests
// compare it against the texts the scripted dialogs recorded.
const QString NoAuth = QStringLiteral("您所在的用户组没有权限访问该模块!");
// Text that must never appear when a real form is opened, so every row leads to a working form.
const QString NotFinished = QStringLiteral("该功能尚未完成");

// Pins every row of the navigation table: its flag, menu caption and panel caption. Flag -1 marks
// rows that need no permission. Only the module 8 rows differ between the two captions.
TEST(NavigationTable, FlagsAndCaptionsOfEveryRow) {
    struct Expected {
        int module, function, flag;
        const char* menu;
        const char* panel;
    } const rows[] = {
        {0, 0, 0, "商品树管理", "商品树管理"},
        {0, 1, 0, "商品规格管理", "商品规格管理"},
        {0, 2, 1, "商品图片管理", "商品图片管理"},
        {0, 3, 0, "零售价与库存预警设置", "零售价与库存预警设置"},
        {0, 4, 0, "打印标签", "打印标签"},
        {1, 0, 2, "商品日常销售", "商品日常销售"},
        {1, 1, 2, "顾客商品退货", "顾客商品退货"},
        {1, 2, 4, "销售记录查询", "销售记录查询"},
        {1, 3, 3, "顾客退货查询", "顾客退货查询"},
        {1, 4, 5, "客户帐务往来", "客户帐务往来"},
        {2, 0, 6, "商品采购", "商品采购"},
        {2, 1, 6, "采购退货", "采购退货"},
        {2, 2, 8, "采购记录查询", "采购记录查询"},
        {2, 3, 7, "采购退货查询", "采购退货查询"},
        {2, 4, 9, "供应商帐务往来", "供应商帐务往来"},
        {3, 0, 10, "现库存查询", "现库存查询"},
        {3, 1, 12, "库存损耗", "库存损耗"},
        {3, 2, 12, "库存损耗查询", "库存损耗查询"},
        {3, 3, 13, "库存导入", "库存导入"},
        {3, 4, 13, "库存导入查询", "库存导入查询"},
        {3, 5, 14, "库存转出", "库存转出"},
        {3, 6, 14, "库存转出查询", "库存转出查询"},
        {3, 7, 10, "库存预警", "库存预警"},
        {4, 0, 15, "非营业支出", "非营业支出"},
        {4, 1, 15, "非营业收入", "非营业收入"},
        {4, 2, 16, "销售明细查询", "销售明细查询"},
        {4, 3, 16, "采购明细查询", "采购明细查询"},
        {4, 4, 16, "应收明细查询", "应收明细查询"},
        {4, 5, 16, "应付明细查询", "应付明细查询"},
        {4, 6, 16, "供应商帐务往来", "供应商帐务往来"},
        {4, 7, 16, "客户帐务往来", "客户帐务往来"},
        {4, 8, 16, "帐务收入查询", "帐务收入查询"},
        {4, 9, 16, "帐务支出查询", "帐务支出查询"},
        {4, 10, 16, "收支总表", "收支总表"},
        {5, 0, 18, "客户信息维护", "客户信息维护"},
        {5, 1, 19, "客户邮件发送", "客户邮件发送"},
        {5, 2, 5, "客户帐务往来", "客户帐务往来"},
        {6, 0, 20, "供应商信息维护", "供应商信息维护"},
        {6, 1, 21, "供应商邮件发送", "供应商邮件发送"},
        {6, 2, 9, "供应商帐务往来", "供应商帐务往来"},
        {7, 0, 22, "客服信息维护", "客服信息维护"},
        {7, 1, 24, "客服考勤登录", "客服考勤登录"},
        {7, 2, 24, "客服考勤查询", "客服考勤查询"},
        {7, 3, 26, "考勤状态修改", "考勤状态修改"},
        {7, 4, 25, "销售业绩查询", "销售业绩查询"},
        {8, 0, 17, "商品销量分布统计图", "商品销量分布图"},
        {8, 1, 17, "商品销售额统计图", "商品销售额统计图"},
        {8, 2, 17, "商品销量来源分布统计图", "销量来源分布图"},
        {8, 3, 17, "商品利润统计图", "商品利润统计图"},
        {8, 4, 17, "库存量分布统计图", "库存量分布统计图"},
        {8, 5, 17, "利润表", "利润表"},
        {8, 6, 17, "资产负债表", "资产负债表"},
        {9, 0, 27, "管理员设置", "管理员设置"},
        {9, 1, 27, "客服权限设置", "客服权限设置"},
        {9, 2, 27, "权限组设置", "权限组设置"},
        {9, 3, 6, "邮件发送设置", "邮件发送设置"},
        {9, 4, 27, "客服提成设置", "客服提成设置"},
        {9, 5, 27, "工作时间设置", "工作时间设置"},
        {9, 6, 27, "数据库设置", "数据库设置"},
        {9, 7, 27, "财务设置", "财务设置"},
        {9, 8, 27, "数据导入", "数据导入"},
        {9, 9, 27, "操作日志", "操作日志"},
        {10, 0, -1, "帮助", "帮助"},
        {10, 1, -1, "关于", "关于"},
        {10, 2, -1, "界面语言", "界面语言"},
    };
    // The count must match first so that no row outside the expected list goes unchecked; 65 rows
    // in all.
    ASSERT_EQ(FormRegistry::Program().NavigationRows().size(),
              static_cast<qsizetype>(std::size(rows)));
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.menu);
        // FindPlace looks a row up by module and function and returns null when there is no such
        // pair.
        const NavigationRow* row = FormRegistry::Program().FindPlace(e.module, e.function);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Flag, e.flag);
        EXPECT_EQ(row->MenuCaption(), QString::fromUtf8(e.menu));
        EXPECT_EQ(row->PanelCaption(), QString::fromUtf8(e.panel));
        // Every form the table names is one the program creates after login.
        EXPECT_TRUE(FormRegistry::Program().CreationOrder().contains(row->FormClass))
            << row->FormClass.toStdString();
    }
    // Rows per panel module, 0 to 9. Module 10 (help, about, language) is left out because it has
    // no panel. Module 4 has 11 rows, functions 0 to 10.
    const int counts[] = {5, 5, 5, 8, 11, 3, 3, 5, 7, 10};
    for (int m = 0; m < Navigation::ModuleCount; ++m)
        EXPECT_EQ(FormRegistry::Program().NavigationRowsOf(m).size(), counts[m]);
    // Module 0 ends at function 4, so function 5 has no row.
    EXPECT_EQ(FormRegistry::Program().FindPlace(0, 5), nullptr);
    // The panel's module name and the menu group name can differ for the same index.
    EXPECT_EQ(Navigation::ModuleName(8), QStringLiteral("统计报表"));
    EXPECT_EQ(Navigation::MenuGroupName(8), QStringLiteral("报表统计"));
    // Kinds handed to the account history and mail forms: 0 clients, 1 suppliers.
    EXPECT_EQ(FormRegistry::Program().FindPlace(1, 4)->Argument, 0);
    // The row at module 4, function 6 shares its caption with the row at module 6, function 2, and
    // passes 1 to its form.
    EXPECT_EQ(FormRegistry::Program().FindPlace(4, 6)->Argument, 1);
    EXPECT_EQ(FormRegistry::Program().FindPlace(6, 1)->Argument, 1);
    EXPECT_EQ(FormRegistry::Program().FindPlace(5, 1)->Argument, 0);
}

// CreationOrder must match this list exactly, element by element, and TMainFrm is first.
TEST(FormCatalog, FormsAreCreatedInTheOrderOfTheRows) {
    // Forms that read the login record or copy the master tree rely on this order.
    const QStringList order = {
        "TMainFrm",
        "TPdtCtrlFrm",
        "TStyleEditFrm",
        "TClientEditFrm",
        "TSupplierEditFrm",
        "TEmployeeEditFrm",
        "TPdtCountFrm",
        "TPurchaseDocFrm",
        "TSaleDocFrm",
        "TPdtEditFrm",
        "TPdtBuyDetailFrm",
        "TPdtSellDetailFrm",
        "TClientReturnDocFrm",
        "TSupplierReturnDocFrm",
        "TExpensesEditFrm",
        "TExpensesQryFrm",
        "TPdtLossFrm",
        "TSupplierInfoEditFrm",
        "TClientInfoEditFrm",
        "TEmployeeInfoEditFrm",
        "TIncomeQryFrm",
        "TShouldPayQryFrm",
        "TShouldIncomeQryFrm",
        "TSumIncomeExpenseQryFrm",
        "TPdtSellByPdtCodeFrm",
        "TPdtSellByDateFrm",
        "TProfitTblFrm",
        "TAssetsLiabilitiesTblFrm",
        "TMailSettingFrm",
        "TWorkTimeLoginFrm",
        "TClientMailFrm",
        "TPdtDirFrm",
        "TFinanceHistoryFrm",
        "TOtherIncomeEditFrm",
        "TProfitByDateFrm",
        "TPdtCountChartFrm",
        "TEmployeeSellQryFrm",
        "TWorkTimeQryFrm",
        "TEmployeeSellDetailQryFrm",
        "TEmployeeAuthQryFrm",
        "TEmployeeAuthEditFrm",
        "TAdminEditFrm",
        "TAuthEditFrm",
        "TAuthNewFrm",
        "TAdminInfoEditFrm",
        "TPdtImportFrm",
        "TPdtExportFrm",
        "TPdtLossQryFrm",
        "TPdtImportQryFrm",
        "TPdtExportQryFrm",
        "TDatabaseSettingFrm",
        "TWorktimeSettingFrm",
        "TSalarySettingFrm",
        "TPdtImage",
        "TClientReturnQryFrm",
        "TSupplierReturnQryFrm",
        "TWorkStateEditFrm",
        "TPdtRootDirEditFrm",
        "THelpFrm",
        "TAboutFrm",
        "TPdtSellByClientTypeFrm",
        "TPdtCountEditFrm",
        "TFinanceSettingFrm",
        "TImportFrm",
        "TOperationLogFrm",
        "TVariantSettingFrm",
        "TLowStockFrm",
        "TLabelPrintFrm",
        "TLanguageFrm",
        "TDocumentViewFrm",
    };
    // Names() holds every registered form; those missing from CreationOrder are compared in the
    // order Names() yields them.
    const FormRegistry& registry = FormRegistry::Program();
    EXPECT_EQ(registry.CreationOrder(), order);
    // The rest are made when needed: the windows before login and a dialog a form owns.
    QStringList later;
    for (const QString& name : registry.Names())
        if (!order.contains(name))
            later << name;
    EXPECT_EQ(later,
              (QStringList{"TLoginFrm", "TSetPasswordFrm", "TFindDatabaseFrm", "TRestoreBackupFrm",
                           "TServerMoveFrm", "TVoidDocumentDlg", "TShopInfoDlg"}));
}

// The module column's rows begin at y = 44, are 43 pixels high and span x 0 to 215. For example, y
// = 43 + 43*9 + 1 = 431 gives (431 - 44) / 43 = 9, and one row further down falls past the tenth
// row and gives -1.
TEST(ModuleColumnTest, RowsUnderThePointer) {
    EXPECT_EQ(ModuleColumn::ModuleAt({10, 43}), -1);
    EXPECT_EQ(ModuleColumn::ModuleAt({10, 44}), 0);
    EXPECT_EQ(ModuleColumn::ModuleAt({215, 44}), 0);
    EXPECT_EQ(ModuleColumn::ModuleAt({216, 44}), -1);
    EXPECT_EQ(ModuleColumn::ModuleAt({10, 43 + 43 * 9 + 1}), 9);
    EXPECT_EQ(ModuleColumn::ModuleAt({10, 43 + 43 * 10 + 1}), -1);
}

// Fixture for tests that build TMainFrm against the test database from DbTest.
class MainFrmTest : public DbTest {
protected:
    void TearDown() override {
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    // Logs in as a fixed user and group. With all false only the listed flags are granted; with
    // all true every flag except the listed ones is granted. For example, LogIn({6}, true) grants
    // every flag but 6.
    static void LogIn(std::initializer_list<int> flags, bool all = false) {
        LoginInfo login;
        login.UserName = QStringLiteral("张伟");
        login.AuthGroupName = QStringLiteral("销售员");
        for (int n = 0; n < LoginInfo::FlagCount; ++n)
            login.Permissions[n] = all;
        for (int n : flags)
            login.Permissions[n] = !all;
        // SetLogin replaces the current login, so each call fully overrides the previous
        // permissions.
        CommonInfo::Instance().SetLogin(login);
    }
    // A stand-in form for every class the table names; opening records it.
    void RegisterStandIns() {
        QSet<QString> names;
        for (const NavigationRow& row : FormRegistry::Program().NavigationRows())
            names.insert(row.FormClass);
        for (const QString& name : names)
            AppForms::Instance().Add(name, new QDialog, [this, name](QDialog&, int argument) {
                opened << QStringLiteral("%1/%2").arg(name).arg(argument);
            });
    }
    // Assumes menu group i is module i and action j inside it is function j. Module 10 is reached
    // as the eleventh group.
    static QAction* MenuItem(TMainFrm& main, int module, int function) {
        const QList<QAction*> groups = main.Menu()->actions();
        return groups.at(module)->menu()->actions().at(function);
    }
    // Shows the module's panel first, because FunctionRect gives where function buttons lie on the
    // current panel. It then presses and releases at the button's centre, as a real click does.
    static void ClickFunction(TMainFrm& main, int module, int function) {
        main.Container()->SetMainFucBg(module);
        const QPoint at = main.Container()->FunctionRect(function).center();
        QTest::mouseMove(main.Container(), at);
        QTest::mousePress(main.Container(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(main.Container(), Qt::LeftButton, {}, at);
    }

    QStringList opened;
};

// For each row with a flag, denying only that flag must show the no-permission message and open
// nothing. Granting only that flag must open exactly the row's form with its argument and show no
// dialog.
TEST_F(MainFrmTest, EveryRowTestsItsFlagAndOpensItsForm) {
    RegisterStandIns();
    ScriptedDialogs dialogs;
    TMainFrm main;
    for (const NavigationRow& row : FormRegistry::Program().NavigationRows()) {
        SCOPED_TRACE(row.MenuCaption().toStdString());
        const QString form = QStringLiteral("%1/%2").arg(row.FormClass).arg(row.Argument);
        if (row.Flag >= 0) {
            LogIn({row.Flag}, true); // every flag but this one
            dialogs.Clear();
            opened.clear();
            main.OpenModulForm(row.Module, row.Function);
            EXPECT_EQ(dialogs.Texts(), QStringList{NoAuth});
            EXPECT_TRUE(opened.isEmpty());
        }
        // For a row with flag -1, this grants flag 0 and the next line then withdraws every flag,
        // so such rows must open with no permission at all.
        LogIn({row.Flag >= 0 ? row.Flag : 0}); // only this flag
        if (row.Flag < 0)
            LogIn({});
        dialogs.Clear();
        opened.clear();
        main.OpenModulForm(row.Module, row.Function);
        EXPECT_TRUE(dialogs.Texts().isEmpty());
        EXPECT_EQ(opened, QStringList{form});
    }
    // The mail settings are guarded by flag 6, not by the settings flag 27.
    LogIn({27});
    dialogs.Clear();
    // Row 9/3 is the only module 9 row with flag 6 instead of 27, so having 27 alone is refused.
    main.OpenModulForm(9, 3);
    EXPECT_EQ(dialogs.Texts(), QStringList{NoAuth});
    // A place outside the table does nothing.
    dialogs.Clear();
    opened.clear();
    main.OpenModulForm(0, 5);
    // Shown() is checked, not only Texts(), so that no dialog of any kind appears for an unknown
    // place.
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

// With every flag granted, each row is opened from the menu and then from the panel, and the two
// must reach the same form and argument.
TEST_F(MainFrmTest, MenuAndPanelReachTheSameRow) {
    RegisterStandIns();
    ScriptedDialogs dialogs;
    LogIn({}, true);
    TMainFrm main;
    main.show();
    // Eleven menu groups: the ten modules plus the group holding the help, about and language
    // rows.
    ASSERT_EQ(main.Menu()->actions().size(), 11);
    for (int group = 0; group < Navigation::MenuGroupCount; ++group)
        EXPECT_EQ(main.Menu()->actions().at(group)->text(), Navigation::MenuGroupName(group));
    for (const NavigationRow& row : FormRegistry::Program().NavigationRows()) {
        SCOPED_TRACE(row.MenuCaption().toStdString());
        QAction* item = MenuItem(main, row.Module, row.Function);
        EXPECT_EQ(item->text(), row.MenuCaption());
        opened.clear();
        item->trigger();
        const QStringList byMenu = opened;
        ASSERT_EQ(byMenu.size(), 1);
        // Rows of modules beyond the panel's range exist only in the menu, so only the menu path
        // is checked for them.
        if (row.Module >= Navigation::ModuleCount)
            continue;
        opened.clear();
        ClickFunction(main, row.Module, row.Function);
        EXPECT_EQ(opened, byMenu);
        EXPECT_EQ(main.Container()->Caption(row.Function), row.PanelCaption());
    }
    // Without any flag every module answers with the no-permission message.
    LogIn({});
    dialogs.Clear();
    opened.clear();
    for (int module = 0; module < Navigation::ModuleCount; ++module)
        ClickFunction(main, module, 0);
    // One message per module, from clicking function 0 of each, proves every module's first row is
    // guarded.
    EXPECT_EQ(dialogs.Texts().size(), Navigation::ModuleCount);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MainFrmTest, EveryRowOpensItsRealForm) {
    ScriptedDialogs dialogs;
    LogIn({}, true);
    AppForms::Instance().CreateAll();
    auto* main = AppForms::Instance().Get<TMainFrm>();
    for (const NavigationRow& row : FormRegistry::Program().NavigationRows()) {
        SCOPED_TRACE(row.MenuCaption().toStdString());
        EXPECT_TRUE(FormRegistry::Program().Has(row.FormClass));
        dialogs.Clear();
        main->OpenModulForm(row.Module, row.Function);
        // value(0) yields an empty string when no modal form was shown, so the check fails instead
        // of reading past the end.
        EXPECT_EQ(dialogs.ModalForms().value(0), row.FormClass);
        EXPECT_FALSE(dialogs.Texts().contains(NotFinished));
    }
}

TEST_F(MainFrmTest, StatusPanelsFollowTheNavigation) {
    // The form opened by the menu sees the function's caption in panel 6.
    QString duringOpen;
    // Set just after the window is built; the callback only runs on a later trigger, by which time
    // the pointer is valid.
    TMainFrm* mainPtr = nullptr;
    AppForms::Instance().Add(QStringLiteral("TAuthEditFrm"), new QDialog,
                             [&](QDialog&, int) { duringOpen = mainPtr->StatusText(6); });
    ScriptedDialogs dialogs;
    // Flag 27 alone is enough for row 9/2.
    LogIn({27});
    TMainFrm main;
    mainPtr = &main;
    main.show();
    // Read just before the comparison so the expected date matches the window's.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(main.StatusText(1), QStringLiteral("当前用户: 张伟"));
    EXPECT_EQ(main.StatusText(2), QStringLiteral("所在用户组: 销售员"));
    EXPECT_EQ(main.StatusText(3), QStringLiteral("当前日期: %1年%2月%3日")
                                      .arg(today.year())
                                      .arg(today.month())
                                      .arg(today.day()));
    EXPECT_EQ(main.StatusText(5), QStringLiteral("当前主模块: 商品管理"));

    // Opening through the menu leaves the panel on module 0, as the next checks show.
    MenuItem(main, 9, 2)->trigger();
    EXPECT_EQ(duringOpen, QStringLiteral("当前功能模块: 权限组设置"));
    // Afterwards panel 5 names the module of the panel shown, panel 6 is empty.
    EXPECT_EQ(main.StatusText(5), QStringLiteral("当前主模块: 商品管理"));
    EXPECT_EQ(main.StatusText(6), QString());
    EXPECT_EQ(main.Container()->SelectedModule(), 0);

    // Choosing a module in the left column shows its panel.
    const QPoint row7 = ModuleColumn::RowRect(7).center();
    QTest::mouseMove(main.Column(), row7);
    QTest::mousePress(main.Column(), Qt::LeftButton, {}, row7);
    QTest::mouseRelease(main.Column(), Qt::LeftButton, {}, row7);
    EXPECT_EQ(main.Container()->SelectedModule(), 7);
    EXPECT_EQ(main.MainModule(), 7);
    EXPECT_EQ(main.StatusText(5), QStringLiteral("当前主模块: 客服管理"));
    // Module 7 has five functions, matching the per-module counts above.
    EXPECT_EQ(main.Container()->FunctionCount(), 5);

    // Opening a row shown on another module's panel fills panel 6 in the same way and clears it
    // afterwards.
    ClickFunction(main, 9, 2);
    EXPECT_EQ(duringOpen, QStringLiteral("当前功能模块: 权限组设置"));
    EXPECT_EQ(main.StatusText(6), QString());
}

// WriteMainModuleId and ReadMainModuleId work on the saved start module that TMainFrm reads at
// construction and writes on an exit that is confirmed.
TEST_F(MainFrmTest, StartsOnTheSavedModuleAndSavesTheModuleOnExit) {
    WriteMainModuleId(9);
    ScriptedDialogs dialogs;
    LogIn({});
    TMainFrm main;
    main.show();
    EXPECT_EQ(main.Container()->SelectedModule(), 9);
    EXPECT_EQ(main.StatusText(5), QStringLiteral("当前主模块: 系统设置"));
    EXPECT_EQ(main.Container()->FunctionCount(), 10);

    const QPoint row2 = ModuleColumn::RowRect(2).center();
    QTest::mouseMove(main.Column(), row2);
    // Only a press, with no release: the value saved on exit becomes 2, so pressing alone selects
    // the module.
    QTest::mousePress(main.Column(), Qt::LeftButton, {}, row2);

    // The first exit question is refused and the second accepted. The refused close keeps the
    // window open and leaves the saved value at 9.
    dialogs.AnswerQuestions({false, true});
    main.close();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(ReadMainModuleId(), 9);
    QTest::keyClick(&main, Qt::Key_Escape); // Esc asks too
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(ReadMainModuleId(), 2);
    EXPECT_EQ(dialogs.Texts(), (QStringList{"您确认要退出系统吗？", "您确认要退出系统吗？"}));
    // Both exit questions share this title; only the first is checked.
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("确认退出"));

    // A saved module outside 0-9 starts on module 0.
    WriteMainModuleId(12);
    // Reads the saved value at construction without being shown. 12 is out of range, so the window
    // falls back to module 0.
    TMainFrm other;
    EXPECT_EQ(other.Container()->SelectedModule(), 0);
}

} // namespace
