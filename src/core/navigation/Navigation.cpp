/*
 * Turns the navigation source texts into translated captions. Row captions and the module and
 * menu-group names all go through QCoreApplication::translate under the "Navigation" context, so
 * texts marked with QT_TRANSLATE_NOOP here and in the form table find their translations when
 * read. Module and group names are looked up by position, and a position outside the table gives
 * an empty string.
 */
#include "core/navigation/Navigation.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>

QString NavigationRow::MenuCaption() const {
    return QCoreApplication::translate(Navigation::TextContext, Menu);
}

QString NavigationRow::PanelCaption() const {
    // A row without its own panel text shows its menu text on the function panel as well.
    return QCoreApplication::translate(Navigation::TextContext, Panel ? Panel : Menu);
}

namespace Navigation {

namespace {

// Source texts, translated when read.
constexpr const char* ModuleNames[] = {
    QT_TRANSLATE_NOOP("Navigation", "商品管理"),   QT_TRANSLATE_NOOP("Navigation", "销售管理"),
    QT_TRANSLATE_NOOP("Navigation", "采购管理"),   QT_TRANSLATE_NOOP("Navigation", "库存管理"),
    QT_TRANSLATE_NOOP("Navigation", "财务管理"),   QT_TRANSLATE_NOOP("Navigation", "客户管理"),
    QT_TRANSLATE_NOOP("Navigation", "供应商管理"), QT_TRANSLATE_NOOP("Navigation", "客服管理"),
    QT_TRANSLATE_NOOP("Navigation", "统计报表"),   QT_TRANSLATE_NOOP("Navigation", "系统设置"),
    QT_TRANSLATE_NOOP("Navigation", "帮助")};

// Same order and length as ModuleNames (0-10, help last); the two tables differ only at position
// 8, where the menu group has its own wording.
constexpr const char* MenuGroupNames[] = {
    QT_TRANSLATE_NOOP("Navigation", "商品管理"),   QT_TRANSLATE_NOOP("Navigation", "销售管理"),
    QT_TRANSLATE_NOOP("Navigation", "采购管理"),   QT_TRANSLATE_NOOP("Navigation", "库存管理"),
    QT_TRANSLATE_NOOP("Navigation", "财务管理"),   QT_TRANSLATE_NOOP("Navigation", "客户管理"),
    QT_TRANSLATE_NOOP("Navigation", "供应商管理"), QT_TRANSLATE_NOOP("Navigation", "客服管理"),
    QT_TRANSLATE_NOOP("Navigation", "报表统计"),   QT_TRANSLATE_NOOP("Navigation", "系统设置"),
    QT_TRANSLATE_NOOP("Navigation", "帮助")};

// N comes from the array's type, so the bound always follows the table's length; e.g.
// ModuleName(-1) or ModuleName(11) gives an empty string instead of reading past the table.
template <std::size_t N> QString NameAt(const char* const (&names)[N], int index) {
    if (index < 0 || index >= int(N))
        return {};
    return QCoreApplication::translate(TextContext, names[index]);
}

} // namespace

QString ModuleName(int module) {
    return NameAt(ModuleNames, module);
}

QString MenuGroupName(int group) {
    return NameAt(MenuGroupNames, group);
}

} // namespace Navigation
