#include "app/HelpTopics.h"

#include "core/settings/UiLanguage.h"

#include <QFile>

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
    // Topics added later stand at the end under their parent, so the topics
    // before them keep their numbers (and their text files).
    topics.append({int(topics.size()), 16, QStringLiteral("库存预警")});
    return topics;
}

} // namespace

namespace HelpTopics {

const QList<HelpTopic>& All() {
    static const QList<HelpTopic> topics = BuildTopics();
    return topics;
}

QString Text(int index) {
    const QString name = QStringLiteral("%1.txt").arg(index, 2, 10, QLatin1Char('0'));
    // The English manual when the interface is English, else (or when a topic
    // has no English text yet) the Chinese one.
    QFile file(QStringLiteral(":/help/en/") + name);
    if (UiLanguages::Current() != UiLanguage::English || !file.exists())
        file.setFileName(QStringLiteral(":/help/") + name);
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

} // namespace HelpTopics
