/*
 * Builds the manual's topic tree once, numbering topics depth first, and serves each topic's text
 * file and a plain substring search over titles and texts. All caches the list from BuildTopics.
 * Text picks the English or Chinese resource by interface language, and Search calls Text for
 * every topic. Each HelpTopic keeps its source title pointer so DisplayTitle can translate it at
 * call time.
 */
#include "app/HelpTopics.h"

#include "core/settings/UiLanguage.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QList<HelpTopic> BuildTopics() {
    // A top-level title followed by its children's titles.
    const QList<QList<const char*>> groups = {
        {QT_TRANSLATE_NOOP("HelpTopics", "软件特点")},
        {QT_TRANSLATE_NOOP("HelpTopics", "商品管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "商品树和规格管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "商品图片管理")},
        {QT_TRANSLATE_NOOP("HelpTopics", "采购管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "采购收据录入"),
         QT_TRANSLATE_NOOP("HelpTopics", "供应商退货"),
         QT_TRANSLATE_NOOP("HelpTopics", "采购明细查询"),
         QT_TRANSLATE_NOOP("HelpTopics", "采购退货明细查询"),
         QT_TRANSLATE_NOOP("HelpTopics", "供应商帐务往来")},
        {QT_TRANSLATE_NOOP("HelpTopics", "销售管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "销售数据录入"),
         QT_TRANSLATE_NOOP("HelpTopics", "顾客退货数据录入"),
         QT_TRANSLATE_NOOP("HelpTopics", "销售明细查询"),
         QT_TRANSLATE_NOOP("HelpTopics", "顾客退货明细查询"),
         QT_TRANSLATE_NOOP("HelpTopics", "客户帐务往来")},
        {QT_TRANSLATE_NOOP("HelpTopics", "库存管理"), QT_TRANSLATE_NOOP("HelpTopics", "现库存查询"),
         QT_TRANSLATE_NOOP("HelpTopics", "库存损耗"),
         QT_TRANSLATE_NOOP("HelpTopics", "库存损耗查询"),
         QT_TRANSLATE_NOOP("HelpTopics", "库存导入"),
         QT_TRANSLATE_NOOP("HelpTopics", "库存导入查询"),
         QT_TRANSLATE_NOOP("HelpTopics", "库存转出"),
         QT_TRANSLATE_NOOP("HelpTopics", "库存转出查询")},
        {QT_TRANSLATE_NOOP("HelpTopics", "财务管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "非采购支出数据录入"),
         QT_TRANSLATE_NOOP("HelpTopics", "非销售收入数据录入"),
         QT_TRANSLATE_NOOP("HelpTopics", "财务查询")},
        {QT_TRANSLATE_NOOP("HelpTopics", "客户管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "客户信息维护"),
         QT_TRANSLATE_NOOP("HelpTopics", "客户邮件群发"),
         QT_TRANSLATE_NOOP("HelpTopics", "客户帐务往来")},
        {QT_TRANSLATE_NOOP("HelpTopics", "供应商管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "供应商信息维护"),
         QT_TRANSLATE_NOOP("HelpTopics", "供应商邮件群发"),
         QT_TRANSLATE_NOOP("HelpTopics", "供应商帐务往来")},
        {QT_TRANSLATE_NOOP("HelpTopics", "客服管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "客服信息维护"),
         QT_TRANSLATE_NOOP("HelpTopics", "客服考勤管理"),
         QT_TRANSLATE_NOOP("HelpTopics", "客服业绩查询")},
        {QT_TRANSLATE_NOOP("HelpTopics", "统计报表"),
         QT_TRANSLATE_NOOP("HelpTopics", "统计分布图表"),
         QT_TRANSLATE_NOOP("HelpTopics", "财务报表")},
        {QT_TRANSLATE_NOOP("HelpTopics", "系统设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "系统管理员设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "客服权限设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "权限组设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "邮件发送设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "客服提成设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "工作时间设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "数据库设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "网络用户设置"),
         QT_TRANSLATE_NOOP("HelpTopics", "财务设置"), QT_TRANSLATE_NOOP("HelpTopics", "数据导入")},
    };
    QList<HelpTopic> topics;
    for (const QList<const char*>& group : groups) {
        // The group's first title gets the next free index, and every later title in that group
        // points back to it. For example, the second group starts at 1, so its children 2 and 3
        // get parent 1.
        const int parent = int(topics.size());
        for (int i = 0; i < group.size(); ++i)
            topics.append({int(topics.size()), i == 0 ? -1 : parent, group[i]});
    }
    // Topics added later stand at the end under their parent, so the topics
    // before them keep their numbers (and their text files).
    topics.append({int(topics.size()), 16, QT_TRANSLATE_NOOP("HelpTopics", "库存预警")});
    return topics;
}

} // namespace

HelpTopic::HelpTopic(int index, int parent, const char* title)
    : Index(index), Parent(parent), Title(QString::fromUtf8(title)), source_(title) {}

QString HelpTopic::DisplayTitle() const {
    // Translating on each call means a change of interface language shows up without rebuilding
    // the list.
    return QCoreApplication::translate("HelpTopics", source_);
}

namespace HelpTopics {

const QList<HelpTopic>& All() {
    static const QList<HelpTopic> topics = BuildTopics();
    return topics;
}

QString Text(int index) {
    // The index is padded to at least two digits: 7 gives "07.txt", and 54 gives "54.txt".
    const QString name = QStringLiteral("%1.txt").arg(index, 2, 10, QLatin1Char('0'));
    // The English manual when the interface is English, else (or when a topic
    // has no English text yet) the Chinese one.
    QFile file(QStringLiteral(":/help/en/") + name);
    // The Chinese file is used unless the language is English and the English file exists.
    if (UiLanguages::Current() != UiLanguage::English || !file.exists())
        file.setFileName(QStringLiteral(":/help/") + name);
    // A missing or unreadable file gives an empty text rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QList<int> Search(const QString& words) {
    const QString needle = words.trimmed();
    QList<int> found;
    for (const HelpTopic& topic : All()) {
        // An empty needle matches every topic. Otherwise a match in the source title, the
        // translated title or the topic's text counts. Every search that gets past the titles
        // reads that topic's file.
        if (needle.isEmpty() || topic.Title.contains(needle, Qt::CaseInsensitive) ||
            topic.DisplayTitle().contains(needle, Qt::CaseInsensitive) ||
            Text(topic.Index).contains(needle, Qt::CaseInsensitive))
            found.append(topic.Index);
    }
    // Indexes come out in tree order, because All is walked from 0 upward.
    return found;
}

} // namespace HelpTopics
