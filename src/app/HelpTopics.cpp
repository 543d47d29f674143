#include "app/HelpTopics.h"

#include <QFile>
#include <QHash>

namespace {

QList<HelpTopic> BuildTopics() {
    // A top-level title followed by its children's titles.
    const QList<QStringList> groups = {
        {QStringLiteral("软件特点")},
        {QStringLiteral("商品管理"), QStringLiteral("商品树和规格管理"),
         QStringLiteral("商品图片管理")},
        {QStringLiteral("采购管理"), QStringLiteral("采购收据录入"), QStringLiteral("供应商退货"),
         QStringLiteral("采购明细查询"), QStringLiteral("采购退货明细查询"),
         QStringLiteral("供应商帐务往来")},
        {QStringLiteral("销售管理"), QStringLiteral("销售数据录入"),
         QStringLiteral("顾客退货数据录入"), QStringLiteral("销售明细查询"),
         QStringLiteral("顾客退货明细查询"), QStringLiteral("客户帐务往来")},
        {QStringLiteral("库存管理"), QStringLiteral("现库存查询"), QStringLiteral("库存损耗"),
         QStringLiteral("库存损耗查询"), QStringLiteral("库存导入"), QStringLiteral("库存导入查询"),
         QStringLiteral("库存转出"), QStringLiteral("库存转出查询")},
        {QStringLiteral("财务管理"), QStringLiteral("非采购支出数据录入"),
         QStringLiteral("非销售收入数据录入"), QStringLiteral("财务查询")},
        {QStringLiteral("客户管理"), QStringLiteral("客户信息维护"), QStringLiteral("客户邮件群发"),
         QStringLiteral("客户帐务往来")},
        {QStringLiteral("供应商管理"), QStringLiteral("供应商信息维护"),
         QStringLiteral("供应商邮件群发"), QStringLiteral("供应商帐务往来")},
        {QStringLiteral("客服管理"), QStringLiteral("客服信息维护"), QStringLiteral("客服考勤管理"),
         QStringLiteral("客服业绩查询")},
        {QStringLiteral("统计报表"), QStringLiteral("统计分布图表"), QStringLiteral("财务报表")},
        {QStringLiteral("系统设置"), QStringLiteral("系统管理员设置"),
         QStringLiteral("客服权限设置"), QStringLiteral("权限组设置"),
         QStringLiteral("邮件发送设置"), QStringLiteral("客服提成设置"),
         QStringLiteral("工作时间设置"), QStringLiteral("数据库设置"),
         QStringLiteral("网络用户设置"), QStringLiteral("财务设置"), QStringLiteral("数据导入")},
    };
    QList<HelpTopic> topics;
    for (const QStringList& group : groups) {
        const int parent = int(topics.size());
        for (int i = 0; i < group.size(); ++i)
            topics.append({int(topics.size()), i == 0 ? -1 : parent, group[i]});
    }
    return topics;
}

} // namespace

namespace HelpTopics {

const QList<HelpTopic>& All() {
    static const QList<HelpTopic> topics = BuildTopics();
    return topics;
}

QString Text(int index) {
    QFile file(QStringLiteral(":/help/%1.txt").arg(index, 2, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QList<int> Search(const QString& words) {
    const QString needle = words.trimmed();
    QList<int> found;
    for (const HelpTopic& topic : All()) {
        if (needle.isEmpty() || topic.Title.contains(needle, Qt::CaseInsensitive) ||
            Text(topic.Index).contains(needle, Qt::CaseInsensitive))
            found.append(topic.Index);
    }
    return found;
}

int TopicOfForm(const QString& className, bool suppliers) {
    // The forms that show suppliers as well as clients.
    static const QHash<QString, int> supplierTopics = {
        {QStringLiteral("TFinanceHistoryFrm"), 9},
        {QStringLiteral("TClientMailFrm"), 34},
    };
    if (suppliers && supplierTopics.contains(className))
        return supplierTopics.value(className);
    // Every form class the navigation opens, the dialogs they open and the
    // windows before login.
    static const QHash<QString, int> topics = {
        {QStringLiteral("TLoginFrm"), 0},
        {QStringLiteral("TSetPasswordFrm"), 0},
        {QStringLiteral("TFindDatabaseFrm"), 50},
        {QStringLiteral("TMainFrm"), 0},
        {QStringLiteral("TPdtCtrlFrm"), 2},
        {QStringLiteral("TPdtEditFrm"), 2},
        {QStringLiteral("TStyleEditFrm"), 2},
        {QStringLiteral("TPdtDirFrm"), 3},
        {QStringLiteral("TPdtImage"), 3},
        {QStringLiteral("TPdtRootDirEditFrm"), 3},
        {QStringLiteral("TPdtBuyFrm"), 5},
        {QStringLiteral("TPdtBuyReturnFrm"), 6},
        {QStringLiteral("TPdtBuyDetailFrm"), 7},
        {QStringLiteral("TSupplierReturnQryFrm"), 8},
        {QStringLiteral("TPdtSellFrm"), 11},
        {QStringLiteral("TPdtSellReturnFrm"), 12},
        {QStringLiteral("TPdtSellDetailFrm"), 13},
        {QStringLiteral("TClientReturnQryFrm"), 14},
        {QStringLiteral("TFinanceHistoryFrm"), 15},
        {QStringLiteral("TPdtCountFrm"), 17},
        {QStringLiteral("TPdtCountEditFrm"), 17},
        {QStringLiteral("TPdtLossFrm"), 18},
        {QStringLiteral("TPdtLossQryFrm"), 19},
        {QStringLiteral("TPdtImportFrm"), 20},
        {QStringLiteral("TPdtImportQryFrm"), 21},
        {QStringLiteral("TPdtExportFrm"), 22},
        {QStringLiteral("TPdtExportQryFrm"), 23},
        {QStringLiteral("TExpensesEditFrm"), 25},
        {QStringLiteral("TOtherIncomeEditFrm"), 26},
        {QStringLiteral("TShouldIncomeQryFrm"), 27},
        {QStringLiteral("TShouldPayQryFrm"), 27},
        {QStringLiteral("TIncomeQryFrm"), 27},
        {QStringLiteral("TExpensesQryFrm"), 27},
        {QStringLiteral("TSumIncomeExpenseQryFrm"), 27},
        {QStringLiteral("TClientEditFrm"), 29},
        {QStringLiteral("TClientInfoEditFrm"), 29},
        {QStringLiteral("TClientMailFrm"), 30},
        {QStringLiteral("TSupplierEditFrm"), 33},
        {QStringLiteral("TSupplierInfoEditFrm"), 33},
        {QStringLiteral("TEmployeeEditFrm"), 37},
        {QStringLiteral("TEmployeeInfoEditFrm"), 37},
        {QStringLiteral("TWorkTimeLoginFrm"), 38},
        {QStringLiteral("TWorkTimeQryFrm"), 38},
        {QStringLiteral("TWorkStateEditFrm"), 38},
        {QStringLiteral("TEmployeeSellQryFrm"), 39},
        {QStringLiteral("TEmployeeSellDetailQryFrm"), 39},
        {QStringLiteral("TPdtSellByPdtCodeFrm"), 41},
        {QStringLiteral("TPdtSellByDateFrm"), 41},
        {QStringLiteral("TPdtSellByClientTypeFrm"), 41},
        {QStringLiteral("TProfitByDateFrm"), 41},
        {QStringLiteral("TPdtCountChartFrm"), 41},
        {QStringLiteral("TProfitTblFrm"), 42},
        {QStringLiteral("TAssetsLiabilitiesTblFrm"), 42},
        {QStringLiteral("TAdminEditFrm"), 44},
        {QStringLiteral("TAdminInfoEditFrm"), 44},
        {QStringLiteral("TEmployeeAuthQryFrm"), 45},
        {QStringLiteral("TEmployeeAuthEditFrm"), 45},
        {QStringLiteral("TAuthEditFrm"), 46},
        {QStringLiteral("TAuthNewFrm"), 46},
        {QStringLiteral("TMailSettingFrm"), 47},
        {QStringLiteral("TSalarySettingFrm"), 48},
        {QStringLiteral("TWorktimeSettingFrm"), 49},
        {QStringLiteral("TDatabaseSettingFrm"), 50},
        {QStringLiteral("TFinanceSettingFrm"), 52},
        {QStringLiteral("TImportFrm"), 53},
    };
    return topics.value(className, -1);
}

} // namespace HelpTopics
