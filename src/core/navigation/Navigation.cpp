#include "core/navigation/Navigation.h"

#include "dao/Permission.h"

#include <QStringList>

namespace Navigation {

namespace {

using P = Permission;
constexpr int NoFlag = -1;

NavigationRow Row(int module, int function, int flag, const char* menu, const char* panel,
                  const char* form, int argument = -1) {
    return {module,
            function,
            flag,
            QString::fromUtf8(menu),
            QString::fromUtf8(panel),
            QString::fromLatin1(form),
            argument};
}

NavigationRow Row(int module, int function, int flag, const char* caption, const char* form,
                  int argument = -1) {
    return Row(module, function, flag, caption, caption, form, argument);
}

NavigationRow Row(int module, int function, Permission flag, const char* menu, const char* panel,
                  const char* form, int argument = -1) {
    return Row(module, function, static_cast<int>(flag), menu, panel, form, argument);
}

NavigationRow Row(int module, int function, Permission flag, const char* caption, const char* form,
                  int argument = -1) {
    return Row(module, function, static_cast<int>(flag), caption, caption, form, argument);
}

constexpr int Clients = 0;
constexpr int Suppliers = 1;

} // namespace

const QList<NavigationRow>& Rows() {
    static const QList<NavigationRow> rows = {
        Row(0, 0, P::CatalogueEdit, "商品树管理", "TPdtCtrlFrm"),
        Row(0, 1, P::CatalogueEdit, "商品规格管理", "TStyleEditFrm"),
        Row(0, 2, P::PictureFolders, "商品图片管理", "TPdtDirFrm"),
        Row(1, 0, P::Selling, "商品日常销售", "TPdtSellFrm"),
        Row(1, 1, P::Selling, "顾客商品退货", "TPdtSellReturnFrm"),
        Row(1, 2, P::SalesQuery, "销售记录查询", "TPdtSellDetailFrm"),
        Row(1, 3, P::ClientReturnQuery, "顾客退货查询", "TClientReturnQryFrm"),
        Row(1, 4, P::ClientHistory, "客户帐务往来", "TFinanceHistoryFrm", Clients),
        Row(2, 0, P::Purchasing, "商品采购", "TPdtBuyFrm"),
        Row(2, 1, P::Purchasing, "采购退货", "TPdtBuyReturnFrm"),
        Row(2, 2, P::PurchaseQuery, "采购记录查询", "TPdtBuyDetailFrm"),
        Row(2, 3, P::SupplierReturnQuery, "采购退货查询", "TSupplierReturnQryFrm"),
        Row(2, 4, P::SupplierHistory, "供应商帐务往来", "TFinanceHistoryFrm", Suppliers),
        Row(3, 0, P::StockQuery, "现库存查询", "TPdtCountFrm"),
        Row(3, 1, P::StockLoss, "库存损耗", "TPdtLossFrm"),
        Row(3, 2, P::StockLoss, "库存损耗查询", "TPdtLossQryFrm"),
        Row(3, 3, P::TransferIn, "库存导入", "TPdtImportFrm"),
        Row(3, 4, P::TransferIn, "库存导入查询", "TPdtImportQryFrm"),
        Row(3, 5, P::TransferOut, "库存转出", "TPdtExportFrm"),
        Row(3, 6, P::TransferOut, "库存转出查询", "TPdtExportQryFrm"),
        Row(4, 0, P::ExpenseEntry, "非营业支出", "TExpensesEditFrm"),
        Row(4, 1, P::ExpenseEntry, "非营业收入", "TOtherIncomeEditFrm"),
        Row(4, 2, P::FinanceQuery, "销售明细查询", "TPdtSellDetailFrm"),
        Row(4, 3, P::FinanceQuery, "采购明细查询", "TPdtBuyDetailFrm"),
        Row(4, 4, P::FinanceQuery, "应收明细查询", "TShouldIncomeQryFrm"),
        Row(4, 5, P::FinanceQuery, "应付明细查询", "TShouldPayQryFrm"),
        Row(4, 6, P::FinanceQuery, "供应商帐务往来", "TFinanceHistoryFrm", Suppliers),
        Row(4, 7, P::FinanceQuery, "客户帐务往来", "TFinanceHistoryFrm", Clients),
        Row(4, 8, P::FinanceQuery, "帐务收入查询", "TIncomeQryFrm"),
        Row(4, 9, P::FinanceQuery, "帐务支出查询", "TExpensesQryFrm"),
        Row(4, 10, P::FinanceQuery, "收支总表", "TSumIncomeExpenseQryFrm"),
        Row(5, 0, P::ClientRecords, "客户信息维护", "TClientEditFrm"),
        Row(5, 1, P::ClientMail, "客户邮件发送", "TClientMailFrm", Clients),
        Row(5, 2, P::ClientHistory, "客户帐务往来", "TFinanceHistoryFrm", Clients),
        Row(6, 0, P::SupplierRecords, "供应商信息维护", "TSupplierEditFrm"),
        Row(6, 1, P::SupplierMail, "供应商邮件发送", "TClientMailFrm", Suppliers),
        Row(6, 2, P::SupplierHistory, "供应商帐务往来", "TFinanceHistoryFrm", Suppliers),
        Row(7, 0, P::StaffRecords, "客服信息维护", "TEmployeeEditFrm"),
        Row(7, 1, P::Attendance, "客服考勤登录", "TWorkTimeLoginFrm"),
        Row(7, 2, P::Attendance, "客服考勤查询", "TWorkTimeQryFrm"),
        Row(7, 3, P::AttendanceState, "考勤状态修改", "TWorkStateEditFrm"),
        Row(7, 4, P::SalesPerformance, "销售业绩查询", "TEmployeeSellQryFrm"),
        Row(8, 0, P::Statistics, "商品销量分布统计图", "商品销量分布图", "TPdtSellByPdtCodeFrm"),
        Row(8, 1, P::Statistics, "商品销售额统计图", "TPdtSellByDateFrm"),
        Row(8, 2, P::Statistics, "商品销量来源分布统计图", "销量来源分布图",
            "TPdtSellByClientTypeFrm"),
        Row(8, 3, P::Statistics, "商品利润统计图", "TProfitByDateFrm"),
        Row(8, 4, P::Statistics, "库存量分布统计图", "TPdtCountChartFrm"),
        Row(8, 5, P::Statistics, "利润表", "TProfitTblFrm"),
        Row(8, 6, P::Statistics, "资产负债表", "TAssetsLiabilitiesTblFrm"),
        Row(9, 0, P::Administration, "管理员设置", "TAdminEditFrm"),
        Row(9, 1, P::Administration, "客服权限设置", "TEmployeeAuthQryFrm"),
        Row(9, 2, P::Administration, "权限组设置", "TAuthEditFrm"),
        Row(9, 3, P::Purchasing, "邮件发送设置", "TMailSettingFrm"),
        Row(9, 4, P::Administration, "客服提成设置", "TSalarySettingFrm"),
        Row(9, 5, P::Administration, "工作时间设置", "TWorktimeSettingFrm"),
        Row(9, 6, P::Administration, "数据库设置", "TDatabaseSettingFrm"),
        Row(9, 7, P::Administration, "财务设置", "TFinanceSettingFrm"),
        Row(9, 8, P::Administration, "数据导入", "TImportFrm"),
        Row(10, 0, NoFlag, "帮助", "THelpFrm"),
        Row(10, 1, NoFlag, "关于", "TAboutFrm"),
    };
    return rows;
}

const NavigationRow* Find(int module, int function) {
    for (const NavigationRow& row : Rows())
        if (row.Module == module && row.Function == function)
            return &row;
    return nullptr;
}

QList<NavigationRow> RowsOf(int module) {
    QList<NavigationRow> rows;
    for (const NavigationRow& row : Rows())
        if (row.Module == module)
            rows.append(row);
    return rows;
}

QString ModuleName(int module) {
    static const QStringList names = {
        QStringLiteral("商品管理"),   QStringLiteral("销售管理"), QStringLiteral("采购管理"),
        QStringLiteral("库存管理"),   QStringLiteral("财务管理"), QStringLiteral("客户管理"),
        QStringLiteral("供应商管理"), QStringLiteral("客服管理"), QStringLiteral("统计报表"),
        QStringLiteral("系统设置"),   QStringLiteral("帮助")};
    return names.value(module);
}

QString MenuGroupName(int group) {
    static const QStringList names = {
        QStringLiteral("商品管理"),   QStringLiteral("销售管理"), QStringLiteral("采购管理"),
        QStringLiteral("库存管理"),   QStringLiteral("财务管理"), QStringLiteral("客户管理"),
        QStringLiteral("供应商管理"), QStringLiteral("客服管理"), QStringLiteral("报表统计"),
        QStringLiteral("系统设置"),   QStringLiteral("帮助")};
    return names.value(group);
}

} // namespace Navigation
