#include "app/FormCatalog.h"

#include "admin/TAuthEditFrm.h"
#include "admin/TAuthNewFrm.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/TMainFrm.h"
#include "catalogue/TPdtCtrlFrm.h"
#include "catalogue/TPdtDirFrm.h"
#include "catalogue/TPdtEditFrm.h"
#include "catalogue/TPdtImage.h"
#include "catalogue/TPdtRootDirEditFrm.h"
#include "catalogue/TStyleEditFrm.h"
#include "parties/TClientEditFrm.h"
#include "parties/TClientInfoEditFrm.h"
#include "parties/TSupplierEditFrm.h"
#include "parties/TSupplierInfoEditFrm.h"
#include "shell/FormRegistry.h"
#include "trading/TPdtBuyFrm.h"
#include "trading/TPdtSellFrm.h"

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
    registry.Add<TDatabaseSettingFrm>();
    registry.Add<TPdtCtrlFrm>();
    registry.Add<TStyleEditFrm>();
    registry.Add<TPdtEditFrm>();
    registry.Add<TClientEditFrm>();
    registry.Add<TClientInfoEditFrm>();
    registry.Add<TSupplierEditFrm>();
    registry.Add<TSupplierInfoEditFrm>();
    registry.Add<TPdtSellFrm>();
    registry.Add<TPdtBuyFrm>();
    registry.Add<TPdtDirFrm>();
    registry.Add<TPdtRootDirEditFrm>();
    registry.Add<TPdtImage>();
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
    };
    return order;
}
