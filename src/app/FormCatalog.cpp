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
    registry.Add<TMainFrm>();
    registry.Add<TAuthEditFrm>();
    registry.Add<TAuthNewFrm>();
    registry.Add<TAdminEditFrm>();
    registry.Add<TAdminInfoEditFrm>();
    registry.Add<TEmployeeAuthQryFrm>();
    registry.Add<TEmployeeAuthEditFrm>();
    registry.Add<TDatabaseSettingFrm>();
    registry.Add<THelpFrm>();
    registry.Add<TAboutFrm>();
    registry.Add<TPdtCtrlFrm>();
    registry.Add<TStyleEditFrm>();
    registry.Add<TPdtEditFrm>();
    registry.Add<TClientEditFrm>();
    registry.Add<TClientInfoEditFrm>();
    registry.Add<TSupplierEditFrm>();
    registry.Add<TSupplierInfoEditFrm>();
    registry.Add<TMailSettingFrm>();
    registry.Add<TClientMailFrm>([](TClientMailFrm& form, int kind) { form.OpenFor(kind); });
    registry.Add<TPdtSellFrm>();
    registry.Add<TPdtBuyFrm>();
    registry.Add<TPdtSellReturnFrm>();
    registry.Add<TPdtBuyReturnFrm>();
    registry.Add<TPdtSellDetailFrm>();
    registry.Add<TPdtBuyDetailFrm>();
    registry.Add<TClientReturnQryFrm>();
    registry.Add<TSupplierReturnQryFrm>();
    registry.Add<TPdtCountFrm>();
    registry.Add<TPdtCountEditFrm>();
    registry.Add<TPdtLossFrm>();
    registry.Add<TPdtLossQryFrm>();
    registry.Add<TPdtImportFrm>();
    registry.Add<TPdtImportQryFrm>();
    registry.Add<TPdtExportFrm>();
    registry.Add<TPdtExportQryFrm>();
    registry.Add<TEmployeeEditFrm>();
    registry.Add<TEmployeeInfoEditFrm>();
    registry.Add<TWorkTimeLoginFrm>();
    registry.Add<TWorkTimeQryFrm>();
    registry.Add<TWorkStateEditFrm>();
    registry.Add<TWorktimeSettingFrm>();
    registry.Add<TSalarySettingFrm>();
    registry.Add<TEmployeeSellQryFrm>();
    registry.Add<TEmployeeSellDetailQryFrm>();
    registry.Add<TPdtSellByPdtCodeFrm>();
    registry.Add<TPdtSellByDateFrm>();
    registry.Add<TPdtSellByClientTypeFrm>();
    registry.Add<TProfitByDateFrm>();
    registry.Add<TPdtCountChartFrm>();
    registry.Add<TIncomeQryFrm>();
    registry.Add<TExpensesQryFrm>();
    registry.Add<TShouldIncomeQryFrm>();
    registry.Add<TShouldPayQryFrm>();
    registry.Add<TSumIncomeExpenseQryFrm>();
    // 0 clients, 1 suppliers.
    registry.Add<TFinanceHistoryFrm>(
        [](TFinanceHistoryFrm& form, int argument) { form.ShowHistory(argument == 1); });
    registry.Add<TPdtDirFrm>();
    registry.Add<TPdtRootDirEditFrm>();
    registry.Add<TPdtImage>();
    registry.Add<TExpensesEditFrm>();
    registry.Add<TOtherIncomeEditFrm>();
    registry.Add<TProfitTblFrm>();
    registry.Add<TAssetsLiabilitiesTblFrm>();
    registry.Add<TImportFrm>();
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
        QStringLiteral("TImportFrm"),
    };
    return order;
}
