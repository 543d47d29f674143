/*
 * Fills the program's single form registry with one row per form class, built lazily the first
 * time FormRegistry::Program is called. Each row is a chain of calls: Add<Form> with the rights,
 * At for each navigation place, OpenedBy for forms that take an argument when opened, Help for an
 * index into HelpTopics::All, and NotCreatedUpFront for forms made on demand. HelpKey reads the
 * Help numbers back through the registry by class name to choose the manual topic. Row order
 * matters because the forms created after login are built in this order.
 */
#include "app/FormCatalog.h"

#include "admin/TAdminEditFrm.h"
#include "admin/TAdminInfoEditFrm.h"
#include "admin/TAuthEditFrm.h"
#include "admin/TAuthNewFrm.h"
#include "admin/TEmployeeAuthEditFrm.h"
#include "admin/TEmployeeAuthQryFrm.h"
#include "admin/TOperationLogFrm.h"
#include "app/TAboutFrm.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/TFindDatabaseFrm.h"
#include "app/THelpFrm.h"
#include "app/TLanguageFrm.h"
#include "app/TLoginFrm.h"
#include "app/TMainFrm.h"
#include "app/TRestoreBackupFrm.h"
#include "app/TServerMoveFrm.h"
#include "app/TSetPasswordFrm.h"
#include "catalogue/TLabelPrintFrm.h"
#include "catalogue/TPdtCtrlFrm.h"
#include "catalogue/TPdtDirFrm.h"
#include "catalogue/TPdtEditFrm.h"
#include "catalogue/TPdtImage.h"
#include "catalogue/TPdtRootDirEditFrm.h"
#include "catalogue/TStyleEditFrm.h"
#include "catalogue/TVariantSettingFrm.h"
#include "finance/TAssetsLiabilitiesTblFrm.h"
#include "finance/TExpensesEditFrm.h"
#include "finance/TExpensesQryFrm.h"
#include "finance/TFinanceHistoryFrm.h"
#include "finance/TFinanceSettingFrm.h"
#include "finance/TIncomeQryFrm.h"
#include "finance/TOtherIncomeEditFrm.h"
#include "finance/TProfitTblFrm.h"
#include "finance/TShouldIncomeQryFrm.h"
#include "finance/TShouldPayQryFrm.h"
#include "finance/TSumIncomeExpenseQryFrm.h"
#include "importing/TImportFrm.h"
#include "inventory/TLowStockFrm.h"
#include "inventory/TPdtCountEditFrm.h"
#include "inventory/TPdtCountFrm.h"
#include "inventory/TPdtExportFrm.h"
#include "inventory/TPdtExportQryFrm.h"
#include "inventory/TPdtImportFrm.h"
#include "inventory/TPdtImportQryFrm.h"
#include "inventory/TPdtLossFrm.h"
#include "inventory/TPdtLossQryFrm.h"
#include "parties/TClientEditFrm.h"
#include "parties/TClientInfoEditFrm.h"
#include "parties/TClientMailFrm.h"
#include "parties/TMailSettingFrm.h"
#include "parties/TSupplierEditFrm.h"
#include "parties/TSupplierInfoEditFrm.h"
#include "shell/Dialogs.h"
#include "shell/FormRegistry.h"
#include "staff/TEmployeeEditFrm.h"
#include "staff/TEmployeeInfoEditFrm.h"
#include "staff/TEmployeeSellDetailQryFrm.h"
#include "staff/TEmployeeSellQryFrm.h"
#include "staff/TSalarySettingFrm.h"
#include "staff/TWorkStateEditFrm.h"
#include "staff/TWorkTimeLoginFrm.h"
#include "staff/TWorkTimeQryFrm.h"
#include "staff/TWorktimeSettingFrm.h"
#include "statistics/TPdtCountChartFrm.h"
#include "statistics/TPdtSellByClientTypeFrm.h"
#include "statistics/TPdtSellByDateFrm.h"
#include "statistics/TPdtSellByPdtCodeFrm.h"
#include "statistics/TProfitByDateFrm.h"
#include "trading/TClientReturnQryFrm.h"
#include "trading/TDocumentViewFrm.h"
#include "trading/TPdtBuyDetailFrm.h"
#include "trading/TPdtSellDetailFrm.h"
#include "trading/TSupplierReturnQryFrm.h"
#include "trading/TTradeDocFrm.h"

// The static local is initialized once, on the first call, from a lambda that fills a fresh
// registry with RegisterForms and returns it. Every later call returns that same object, so all
// rows exist before any caller can look a form up.
FormRegistry& FormRegistry::Program() {
    static FormRegistry registry = [] {
        FormRegistry r;
        RegisterForms(r);
        return r;
    }();
    return registry;
}

void RegisterForms(FormRegistry& r) {
    // Every form, one row each: the rights every way into it tests (dialogs
    // opened from a form need what that form needs), its places in the menu
    // and function panel, its help topic. AppForms::CreateAll creates the
    // forms after login in the order of the rows (forms that read the login
    // record or copy the master tree rely on it), except the ones marked
    // NotCreatedUpFront.
    using P = Permission;
    // NoFlag goes in At's permission slot for the three rows whose Add takes no rights: help,
    // about and interface language.
    constexpr int NoFlag = -1;
    // Clients and Suppliers are the kind values. They key the rights pairs, are passed as At's
    // last argument and reach the OpenedBy lambdas as `kind`, so TClientMailFrm::OpenFor receives
    // 0 or 1, and TFinanceHistoryFrm is told to show suppliers only for 1.
    constexpr int Clients = 0;
    constexpr int Suppliers = 1;

    // The main window needs no rights and comes first in creation order. Its topic 0 is the same
    // topic HelpKey falls back to when no window up the chain has one.
    r.Add<TMainFrm>().Help(0);
    // The two numbers in At place the entry in the menu and function panel, followed by the right
    // that place checks and its title. QT_TRANSLATE_NOOP marks the title for the Navigation
    // translation context while keeping the source text here. Topic 2 is the catalogue tree and
    // styles topic.
    r.Add<TPdtCtrlFrm>({P::CatalogueEdit})
        .At(0, 0, P::CatalogueEdit, QT_TRANSLATE_NOOP("Navigation", "商品树管理"))
        .Help(2);
    r.Add<TStyleEditFrm>({P::CatalogueEdit})
        .At(0, 1, P::CatalogueEdit, QT_TRANSLATE_NOOP("Navigation", "商品规格管理"))
        .Help(2);
    r.Add<TClientEditFrm>({P::ClientRecords})
        .At(5, 0, P::ClientRecords, QT_TRANSLATE_NOOP("Navigation", "客户信息维护"))
        .Help(29);
    r.Add<TSupplierEditFrm>({P::SupplierRecords})
        .At(6, 0, P::SupplierRecords, QT_TRANSLATE_NOOP("Navigation", "供应商信息维护"))
        .Help(33);
    r.Add<TEmployeeEditFrm>({P::StaffRecords})
        .At(7, 0, P::StaffRecords, QT_TRANSLATE_NOOP("Navigation", "客服信息维护"))
        .Help(37);
    r.Add<TPdtCountFrm>({P::StockQuery})
        .At(3, 0, P::StockQuery, QT_TRANSLATE_NOOP("Navigation", "现库存查询"))
        .Help(17);
    r.Add<TPurchaseDocFrm>({P::Purchasing})
        .At(2, 0, P::Purchasing, QT_TRANSLATE_NOOP("Navigation", "商品采购"))
        .Help(5);
    r.Add<TSaleDocFrm>({P::Selling})
        .At(1, 0, P::Selling, QT_TRANSLATE_NOOP("Navigation", "商品日常销售"))
        .Help(11);
    // There is no At here, so this editor has no navigation place of its own. Help(2) gives it the
    // same topic as the catalogue forms.
    r.Add<TPdtEditFrm>({P::CatalogueEdit}).Help(2);
    // There are two places, and each checks a different right: the purchase-records place checks
    // PurchaseQuery and the finance place checks FinanceQuery. That is why the rights list names
    // both.
    r.Add<TPdtBuyDetailFrm>({P::PurchaseQuery, P::FinanceQuery})
        .At(2, 2, P::PurchaseQuery, QT_TRANSLATE_NOOP("Navigation", "采购记录查询"))
        .At(4, 3, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "采购明细查询"))
        .Help(7);
    // This follows the same pattern as the purchase detail form: sales records use SalesQuery, the
    // finance place uses FinanceQuery, and both use topic 13.
    r.Add<TPdtSellDetailFrm>({P::SalesQuery, P::FinanceQuery})
        .At(1, 2, P::SalesQuery, QT_TRANSLATE_NOOP("Navigation", "销售记录查询"))
        .At(4, 2, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "销售明细查询"))
        .Help(13);
    r.Add<TClientReturnDocFrm>({P::Selling})
        .At(1, 1, P::Selling, QT_TRANSLATE_NOOP("Navigation", "顾客商品退货"))
        .Help(12);
    r.Add<TSupplierReturnDocFrm>({P::Purchasing})
        .At(2, 1, P::Purchasing, QT_TRANSLATE_NOOP("Navigation", "采购退货"))
        .Help(6);
    r.Add<TExpensesEditFrm>({P::ExpenseEntry})
        .At(4, 0, P::ExpenseEntry, QT_TRANSLATE_NOOP("Navigation", "非营业支出"))
        .Help(25);
    // This form and the other finance queries below share topic 27, the single finance-query topic
    // in HelpTopics.
    r.Add<TExpensesQryFrm>({P::FinanceQuery})
        .At(4, 9, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "帐务支出查询"))
        .Help(27);
    r.Add<TPdtLossFrm>({P::StockLoss})
        .At(3, 1, P::StockLoss, QT_TRANSLATE_NOOP("Navigation", "库存损耗"))
        .Help(18);
    // The info editors have no place of their own. Each shares the right and topic of its list
    // form above (33, 29, 37).
    r.Add<TSupplierInfoEditFrm>({P::SupplierRecords}).Help(33);
    r.Add<TClientInfoEditFrm>({P::ClientRecords}).Help(29);
    r.Add<TEmployeeInfoEditFrm>({P::StaffRecords}).Help(37);
    r.Add<TIncomeQryFrm>({P::FinanceQuery})
        .At(4, 8, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "帐务收入查询"))
        .Help(27);
    r.Add<TShouldPayQryFrm>({P::FinanceQuery})
        .At(4, 5, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "应付明细查询"))
        .Help(27);
    r.Add<TShouldIncomeQryFrm>({P::FinanceQuery})
        .At(4, 4, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "应收明细查询"))
        .Help(27);
    r.Add<TSumIncomeExpenseQryFrm>({P::FinanceQuery})
        .At(4, 10, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "收支总表"))
        .Help(27);
    // At accepts an optional second title after the first. Only the two distribution-chart rows
    // pass one.
    r.Add<TPdtSellByPdtCodeFrm>({P::Statistics})
        .At(8, 0, P::Statistics, QT_TRANSLATE_NOOP("Navigation", "商品销量分布统计图"),
            QT_TRANSLATE_NOOP("Navigation", "商品销量分布图"))
        .Help(41);
    r.Add<TPdtSellByDateFrm>({P::Statistics})
        .At(8, 1, P::Statistics, QT_TRANSLATE_NOOP("Navigation", "商品销售额统计图"))
        .Help(41);
    // The profit and balance-sheet tables use topic 42, while the charts around them use 41.
    r.Add<TProfitTblFrm>({P::Statistics})
        .At(8, 5, P::Statistics, QT_TRANSLATE_NOOP("Navigation", "利润表"))
        .Help(42);
    r.Add<TAssetsLiabilitiesTblFrm>({P::Statistics})
        .At(8, 6, P::Statistics, QT_TRANSLATE_NOOP("Navigation", "资产负债表"))
        .Help(42);
    r.Add<TMailSettingFrm>({P::Purchasing})
        .At(9, 3, P::Purchasing, QT_TRANSLATE_NOOP("Navigation", "邮件发送设置"))
        .Help(47);
    r.Add<TWorkTimeLoginFrm>({P::Attendance})
        .At(7, 1, P::Attendance, QT_TRANSLATE_NOOP("Navigation", "客服考勤登录"))
        .Help(38);
    // The rights are {kind, permission} pairs: opening for Clients tests ClientMail and opening
    // for Suppliers tests SupplierMail. The kind in At's last argument is handed to the OpenedBy
    // lambda. Help gives topic 30 (client mail) unless ForSuppliers() returns true, in which case
    // it gives 34 (supplier mail).
    r.Add<TClientMailFrm>({{Clients, P::ClientMail}, {Suppliers, P::SupplierMail}})
        .OpenedBy([](TClientMailFrm& form, int kind) { form.OpenFor(kind); })
        .At(5, 1, P::ClientMail, QT_TRANSLATE_NOOP("Navigation", "客户邮件发送"), Clients)
        .At(6, 1, P::SupplierMail, QT_TRANSLATE_NOOP("Navigation", "供应商邮件发送"), Suppliers)
        .Help(30, 34, [](const TClientMailFrm& form) { return form.ForSuppliers(); });
    r.Add<TPdtDirFrm>({P::PictureFolders})
        .At(0, 2, P::PictureFolders, QT_TRANSLATE_NOOP("Navigation", "商品图片管理"))
        .Help(3);
    // The four pairs let each kind be opened with either its own history right or FinanceQuery.
    // Six places spread the form over the sales, purchasing, finance, client and supplier modules;
    // in the finance module, place 6 opens the supplier view and place 7 the client view. Help
    // gives topic 15 (client accounts under sales) or, when ShowsSuppliers() is true, topic 9
    // (supplier accounts under purchasing).
    r.Add<TFinanceHistoryFrm>({{Clients, P::ClientHistory},
                               {Clients, P::FinanceQuery},
                               {Suppliers, P::SupplierHistory},
                               {Suppliers, P::FinanceQuery}})
        .OpenedBy([](TFinanceHistoryFrm& form, int kind) { form.ShowHistory(kind == Suppliers); })
        .At(1, 4, P::ClientHistory, QT_TRANSLATE_NOOP("Navigation", "客户帐务往来"), Clients)
        .At(2, 4, P::SupplierHistory, QT_TRANSLATE_NOOP("Navigation", "供应商帐务往来"), Suppliers)
        .At(4, 6, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "供应商帐务往来"), Suppliers)
        .At(4, 7, P::FinanceQuery, QT_TRANSLATE_NOOP("Navigation", "客户帐务往来"), Clients)
        .At(5, 2, P::ClientHistory, QT_TRANSLATE_NOOP("Navigation", "客户帐务往来"), Clients)
        .At(6, 2, P::SupplierHistory, QT_TRANSLATE_NOOP("Navigation", "供应商帐务往来"), Suppliers)
        .Help(15, 9, [](const TFinanceHistoryFrm& form) { return form.ShowsSuppliers(); });
    r.Add<TOtherIncomeEditFrm>({P::ExpenseEntry})
        .At(4, 1, P::ExpenseEntry, QT_TRANSLATE_NOOP("Navigation", "非营业收入"))
        .Help(26);
    r.Add<TProfitByDateFrm>({P::Statistics})
        .At(8, 3, P::Statistics, QT_TRANSLATE_NOOP("Navigation", "商品利润统计图"))
        .Help(41);
    r.Add<TPdtCountChartFrm>({P::Statistics})
        .At(8, 4, P::Statistics, QT_TRANSLATE_NOOP("Navigation", "库存量分布统计图"))
        .Help(41);
    r.Add<TEmployeeSellQryFrm>({P::SalesPerformance})
        .At(7, 4, P::SalesPerformance, QT_TRANSLATE_NOOP("Navigation", "销售业绩查询"))
        .Help(39);
    r.Add<TWorkTimeQryFrm>({P::Attendance})
        .At(7, 2, P::Attendance, QT_TRANSLATE_NOOP("Navigation", "客服考勤查询"))
        .Help(38);
    // This row has no navigation place and shares SalesPerformance and topic 39 with the
    // sales-performance query.
    r.Add<TEmployeeSellDetailQryFrm>({P::SalesPerformance}).Help(39);
    r.Add<TEmployeeAuthQryFrm>({P::Administration})
        .At(9, 1, P::Administration, QT_TRANSLATE_NOOP("Navigation", "客服权限设置"))
        .Help(45);
    // The editors and dialogs of the administration forms have no places; they repeat
    // Administration and the topic of the list form they belong to.
    r.Add<TEmployeeAuthEditFrm>({P::Administration}).Help(45);
    r.Add<TAdminEditFrm>({P::Administration})
        .At(9, 0, P::Administration, QT_TRANSLATE_NOOP("Navigation", "管理员设置"))
        .Help(44);
    r.Add<TAuthEditFrm>({P::Administration})
        .At(9, 2, P::Administration, QT_TRANSLATE_NOOP("Navigation", "权限组设置"))
        .Help(46);
    r.Add<TAuthNewFrm>({P::Administration}).Help(46);
    r.Add<TAdminInfoEditFrm>({P::Administration}).Help(44);
    r.Add<TPdtImportFrm>({P::TransferIn})
        .At(3, 3, P::TransferIn, QT_TRANSLATE_NOOP("Navigation", "库存导入"))
        .Help(20);
    r.Add<TPdtExportFrm>({P::TransferOut})
        .At(3, 5, P::TransferOut, QT_TRANSLATE_NOOP("Navigation", "库存转出"))
        .Help(22);
    r.Add<TPdtLossQryFrm>({P::StockLoss})
        .At(3, 2, P::StockLoss, QT_TRANSLATE_NOOP("Navigation", "库存损耗查询"))
        .Help(19);
    r.Add<TPdtImportQryFrm>({P::TransferIn})
        .At(3, 4, P::TransferIn, QT_TRANSLATE_NOOP("Navigation", "库存导入查询"))
        .Help(21);
    r.Add<TPdtExportQryFrm>({P::TransferOut})
        .At(3, 6, P::TransferOut, QT_TRANSLATE_NOOP("Navigation", "库存转出查询"))
        .Help(23);
    // The database settings window uses topic 50. The database-related windows made on demand
    // below use the same topic.
    r.Add<TDatabaseSettingFrm>({P::Administration})
        .At(9, 6, P::Administration, QT_TRANSLATE_NOOP("Navigation", "数据库设置"))
        .Help(50);
    r.Add<TWorktimeSettingFrm>({P::Administration})
        .At(9, 5, P::Administration, QT_TRANSLATE_NOOP("Navigation", "工作时间设置"))
        .Help(49);
    r.Add<TSalarySettingFrm>({P::Administration})
        .At(9, 4, P::Administration, QT_TRANSLATE_NOOP("Navigation", "客服提成设置"))
        .Help(48);
    // The image window and the root-folder editor further down share PictureFolders and topic 3
    // with the picture-folder form.
    r.Add<TPdtImage>({P::PictureFolders}).Help(3);
    r.Add<TClientReturnQryFrm>({P::ClientReturnQuery})
        .At(1, 3, P::ClientReturnQuery, QT_TRANSLATE_NOOP("Navigation", "顾客退货查询"))
        .Help(14);
    r.Add<TSupplierReturnQryFrm>({P::SupplierReturnQuery})
        .At(2, 3, P::SupplierReturnQuery, QT_TRANSLATE_NOOP("Navigation", "采购退货查询"))
        .Help(8);
    r.Add<TWorkStateEditFrm>({P::AttendanceState})
        .At(7, 3, P::AttendanceState, QT_TRANSLATE_NOOP("Navigation", "考勤状态修改"))
        .Help(38);
    r.Add<TPdtRootDirEditFrm>({P::PictureFolders}).Help(3);
    // Help and about take no rights and no Help call. They pass NoFlag in place of a permission.
    r.Add<THelpFrm>().At(10, 0, NoFlag, QT_TRANSLATE_NOOP("Navigation", "帮助"));
    r.Add<TAboutFrm>().At(10, 1, NoFlag, QT_TRANSLATE_NOOP("Navigation", "关于"));
    r.Add<TPdtSellByClientTypeFrm>({P::Statistics})
        .At(8, 2, P::Statistics, QT_TRANSLATE_NOOP("Navigation", "商品销量来源分布统计图"),
            QT_TRANSLATE_NOOP("Navigation", "销量来源分布图"))
        .Help(41);
    // Correcting counts has its own right, StockCorrection, but reuses topic 17 from the stock
    // query.
    r.Add<TPdtCountEditFrm>({P::StockCorrection}).Help(17);
    r.Add<TFinanceSettingFrm>({P::Administration})
        .At(9, 7, P::Administration, QT_TRANSLATE_NOOP("Navigation", "财务设置"))
        .Help(52);
    r.Add<TImportFrm>({P::Administration})
        .At(9, 8, P::Administration, QT_TRANSLATE_NOOP("Navigation", "数据导入"))
        .Help(53);
    // The operation log has no topic of its own and shows topic 44, the administrator settings
    // topic.
    r.Add<TOperationLogFrm>({P::Administration})
        .At(9, 9, P::Administration, QT_TRANSLATE_NOOP("Navigation", "操作日志"))
        .Help(44);
    r.Add<TVariantSettingFrm>({P::CatalogueEdit})
        .At(0, 3, P::CatalogueEdit, QT_TRANSLATE_NOOP("Navigation", "零售价与库存预警设置"))
        .Help(2);
    // Topic 54 is the stock-warning topic, which HelpTopics appends last under the stock group
    // (index 16).
    r.Add<TLowStockFrm>({P::StockQuery})
        .At(3, 7, P::StockQuery, QT_TRANSLATE_NOOP("Navigation", "库存预警"))
        .Help(54);
    r.Add<TLabelPrintFrm>({P::CatalogueEdit})
        .At(0, 4, P::CatalogueEdit, QT_TRANSLATE_NOOP("Navigation", "打印标签"))
        .Help(2);
    // The language window also takes no rights, but it sets topic 0 explicitly.
    r.Add<TLanguageFrm>().At(10, 2, NoFlag, QT_TRANSLATE_NOOP("Navigation", "界面语言")).Help(0);
    // A posted document, opened from the document forms and the record
    // queries with its id.
    r.Add<TDocumentViewFrm>({P::Selling, P::Purchasing, P::SalesQuery, P::PurchaseQuery,
                             P::ClientReturnQuery, P::SupplierReturnQuery})
        .OpenedBy([](TDocumentViewFrm& form, int id) {
            // The view is shown modally only when ShowDocument accepts the id; otherwise OpenedBy
            // returns without showing anything.
            if (form.ShowDocument(id))
                Dialogs::Current().ShowModal(&form);
        })
        .Help(11);

    // Made when needed: the windows before login, and dialogs a form owns.
    r.Add<TLoginFrm>().NotCreatedUpFront().Help(0);
    r.Add<TSetPasswordFrm>().NotCreatedUpFront().Help(0);
    r.Add<TFindDatabaseFrm>().NotCreatedUpFront().Help(50);
    // FormRights is spelled out so AdministratorsOnly can be chained onto the Administration right
    // for restore and server move.
    r.Add<TRestoreBackupFrm>(FormRights{P::Administration}.AdministratorsOnly())
        .NotCreatedUpFront()
        .Help(50);
    r.Add<TServerMoveFrm>(FormRights{P::Administration}.AdministratorsOnly())
        .NotCreatedUpFront()
        .Help(50);
    // Voiding documents has its own right. Both dialogs here share topic 11 with the sales
    // document form.
    r.Add<TVoidDocumentDlg>(FormRights{P::DocumentVoid}).NotCreatedUpFront().Help(11);
    r.Add<TShopInfoDlg>(FormRights{P::Administration}).NotCreatedUpFront().Help(11);
}
