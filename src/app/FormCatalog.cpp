#include "app/FormCatalog.h"

#include "admin/TAdminEditFrm.h"
#include "admin/TAdminInfoEditFrm.h"
#include "admin/TAuthEditFrm.h"
#include "admin/TAuthNewFrm.h"
#include "admin/TEmployeeAuthEditFrm.h"
#include "admin/TEmployeeAuthQryFrm.h"
#include "app/TAboutFrm.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/THelpFrm.h"
#include "app/TMainFrm.h"
#include "catalogue/TPdtCtrlFrm.h"
#include "catalogue/TPdtDirFrm.h"
#include "catalogue/TPdtEditFrm.h"
#include "catalogue/TPdtImage.h"
#include "catalogue/TPdtRootDirEditFrm.h"
#include "catalogue/TStyleEditFrm.h"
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
#include "trading/TPdtBuyDetailFrm.h"
#include "trading/TPdtBuyFrm.h"
#include "trading/TPdtBuyReturnFrm.h"
#include "trading/TPdtSellDetailFrm.h"
#include "trading/TPdtSellFrm.h"
#include "trading/TPdtSellReturnFrm.h"
#include "trading/TSupplierReturnQryFrm.h"

FormRegistry& FormRegistry::Program() {
    static FormRegistry registry = [] {
        FormRegistry r;
        RegisterForms(r);
        r.SetCreationOrder(FormCreationOrder());
        return r;
    }();
    return registry;
}

void RegisterForms(FormRegistry& registry) {
    // Each form with the rights every way into it tests (AppForms::Admit);
    // dialogs opened from a form need what that form needs.
    using P = Permission;
    constexpr int Clients = 0;
    constexpr int Suppliers = 1;
    registry.Add<TMainFrm>();
    registry.Add<TAuthEditFrm>({P::Administration});
    registry.Add<TAuthNewFrm>({P::Administration});
    registry.Add<TAdminEditFrm>({P::Administration});
    registry.Add<TAdminInfoEditFrm>({P::Administration});
    registry.Add<TEmployeeAuthQryFrm>({P::Administration});
    registry.Add<TEmployeeAuthEditFrm>({P::Administration});
    registry.Add<TDatabaseSettingFrm>({P::Administration});
    registry.Add<THelpFrm>();
    registry.Add<TAboutFrm>();
    registry.Add<TPdtCtrlFrm>({P::CatalogueEdit});
    registry.Add<TStyleEditFrm>({P::CatalogueEdit});
    registry.Add<TPdtEditFrm>({P::CatalogueEdit});
    registry.Add<TClientEditFrm>({P::ClientRecords});
    registry.Add<TClientInfoEditFrm>({P::ClientRecords});
    registry.Add<TSupplierEditFrm>({P::SupplierRecords});
    registry.Add<TSupplierInfoEditFrm>({P::SupplierRecords});
    registry.Add<TMailSettingFrm>({P::Purchasing});
    registry.Add<TClientMailFrm>({{Clients, P::ClientMail}, {Suppliers, P::SupplierMail}},
                                 [](TClientMailFrm& form, int kind) { form.OpenFor(kind); });
    registry.Add<TPdtSellFrm>({P::Selling});
    registry.Add<TPdtBuyFrm>({P::Purchasing});
    registry.Add<TPdtSellReturnFrm>({P::Selling});
    registry.Add<TPdtBuyReturnFrm>({P::Purchasing});
    registry.Add<TPdtSellDetailFrm>({P::SalesQuery, P::FinanceQuery});
    registry.Add<TPdtBuyDetailFrm>({P::PurchaseQuery, P::FinanceQuery});
    registry.Add<TClientReturnQryFrm>({P::ClientReturnQuery});
    registry.Add<TSupplierReturnQryFrm>({P::SupplierReturnQuery});
    registry.Add<TPdtCountFrm>({P::StockQuery});
    registry.Add<TPdtCountEditFrm>({P::StockCorrection});
    registry.Add<TPdtLossFrm>({P::StockLoss});
    registry.Add<TPdtLossQryFrm>({P::StockLoss});
    registry.Add<TPdtImportFrm>({P::TransferIn});
    registry.Add<TPdtImportQryFrm>({P::TransferIn});
    registry.Add<TPdtExportFrm>({P::TransferOut});
    registry.Add<TPdtExportQryFrm>({P::TransferOut});
    registry.Add<TEmployeeEditFrm>({P::StaffRecords});
    registry.Add<TEmployeeInfoEditFrm>({P::StaffRecords});
    registry.Add<TWorkTimeLoginFrm>({P::Attendance});
    registry.Add<TWorkTimeQryFrm>({P::Attendance});
    registry.Add<TWorkStateEditFrm>({P::AttendanceState});
    registry.Add<TWorktimeSettingFrm>({P::Administration});
    registry.Add<TSalarySettingFrm>({P::Administration});
    registry.Add<TEmployeeSellQryFrm>({P::SalesPerformance});
    registry.Add<TEmployeeSellDetailQryFrm>({P::SalesPerformance});
    registry.Add<TPdtSellByPdtCodeFrm>({P::Statistics});
    registry.Add<TPdtSellByDateFrm>({P::Statistics});
    registry.Add<TPdtSellByClientTypeFrm>({P::Statistics});
    registry.Add<TProfitByDateFrm>({P::Statistics});
    registry.Add<TPdtCountChartFrm>({P::Statistics});
    registry.Add<TIncomeQryFrm>({P::FinanceQuery});
    registry.Add<TExpensesQryFrm>({P::FinanceQuery});
    registry.Add<TShouldIncomeQryFrm>({P::FinanceQuery});
    registry.Add<TShouldPayQryFrm>({P::FinanceQuery});
    registry.Add<TSumIncomeExpenseQryFrm>({P::FinanceQuery});
    registry.Add<TFinanceHistoryFrm>(
        {{Clients, P::ClientHistory},
         {Clients, P::FinanceQuery},
         {Suppliers, P::SupplierHistory},
         {Suppliers, P::FinanceQuery}},
        [](TFinanceHistoryFrm& form, int kind) { form.ShowHistory(kind == Suppliers); });
    registry.Add<TPdtDirFrm>({P::PictureFolders});
    registry.Add<TPdtRootDirEditFrm>({P::PictureFolders});
    registry.Add<TPdtImage>({P::PictureFolders});
    registry.Add<TExpensesEditFrm>({P::ExpenseEntry});
    registry.Add<TOtherIncomeEditFrm>({P::ExpenseEntry});
    registry.Add<TProfitTblFrm>({P::Statistics});
    registry.Add<TAssetsLiabilitiesTblFrm>({P::Statistics});
    registry.Add<TFinanceSettingFrm>({P::Administration});
    registry.Add<TImportFrm>({P::Administration});
}

const QStringList& FormCreationOrder() {
    static const QStringList order = {
        QStringLiteral("TMainFrm"),
        QStringLiteral("TPdtCtrlFrm"),
        QStringLiteral("TStyleEditFrm"),
        QStringLiteral("TClientEditFrm"),
        QStringLiteral("TSupplierEditFrm"),
        QStringLiteral("TEmployeeEditFrm"),
        QStringLiteral("TPdtCountFrm"),
        QStringLiteral("TPdtBuyFrm"),
        QStringLiteral("TPdtSellFrm"),
        QStringLiteral("TPdtEditFrm"),
        QStringLiteral("TPdtBuyDetailFrm"),
        QStringLiteral("TPdtSellDetailFrm"),
        QStringLiteral("TPdtSellReturnFrm"),
        QStringLiteral("TPdtBuyReturnFrm"),
        QStringLiteral("TExpensesEditFrm"),
        QStringLiteral("TExpensesQryFrm"),
        QStringLiteral("TPdtLossFrm"),
        QStringLiteral("TSupplierInfoEditFrm"),
        QStringLiteral("TClientInfoEditFrm"),
        QStringLiteral("TEmployeeInfoEditFrm"),
        QStringLiteral("TIncomeQryFrm"),
        QStringLiteral("TShouldPayQryFrm"),
        QStringLiteral("TShouldIncomeQryFrm"),
        QStringLiteral("TSumIncomeExpenseQryFrm"),
        QStringLiteral("TPdtSellByPdtCodeFrm"),
        QStringLiteral("TPdtSellByDateFrm"),
        QStringLiteral("TProfitTblFrm"),
        QStringLiteral("TAssetsLiabilitiesTblFrm"),
        QStringLiteral("TMailSettingFrm"),
        QStringLiteral("TWorkTimeLoginFrm"),
        QStringLiteral("TClientMailFrm"),
        QStringLiteral("TPdtDirFrm"),
        QStringLiteral("TFinanceHistoryFrm"),
        QStringLiteral("TOtherIncomeEditFrm"),
        QStringLiteral("TProfitByDateFrm"),
        QStringLiteral("TPdtCountChartFrm"),
        QStringLiteral("TEmployeeSellQryFrm"),
        QStringLiteral("TWorkTimeQryFrm"),
        QStringLiteral("TEmployeeSellDetailQryFrm"),
        QStringLiteral("TEmployeeAuthQryFrm"),
        QStringLiteral("TEmployeeAuthEditFrm"),
        QStringLiteral("TAdminEditFrm"),
        QStringLiteral("TAuthEditFrm"),
        QStringLiteral("TAuthNewFrm"),
        QStringLiteral("TAdminInfoEditFrm"),
        QStringLiteral("TPdtImportFrm"),
        QStringLiteral("TPdtExportFrm"),
        QStringLiteral("TPdtLossQryFrm"),
        QStringLiteral("TPdtImportQryFrm"),
        QStringLiteral("TPdtExportQryFrm"),
        QStringLiteral("TDatabaseSettingFrm"),
        QStringLiteral("TWorktimeSettingFrm"),
        QStringLiteral("TSalarySettingFrm"),
        QStringLiteral("TPdtImage"),
        QStringLiteral("TClientReturnQryFrm"),
        QStringLiteral("TSupplierReturnQryFrm"),
        QStringLiteral("TWorkStateEditFrm"),
        QStringLiteral("TPdtRootDirEditFrm"),
        QStringLiteral("THelpFrm"),
        QStringLiteral("TAboutFrm"),
        QStringLiteral("TPdtSellByClientTypeFrm"),
        QStringLiteral("TResFrm"),
        QStringLiteral("TPdtCountEditFrm"),
        QStringLiteral("TFinanceSettingFrm"),
        QStringLiteral("TImportFrm"),
    };
    return order;
}
