#include "core/navigation/Navigation.h"

#include <QCoreApplication>
#include <QStringList>

QString NavigationRow::MenuCaption() const {
    return QCoreApplication::translate(Navigation::TextContext, Menu);
}

QString NavigationRow::PanelCaption() const {
    return QCoreApplication::translate(Navigation::TextContext, Panel ? Panel : Menu);
}

namespace Navigation {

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
