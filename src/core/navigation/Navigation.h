#pragma once

#include <QList>
#include <QString>

// The navigation table: every function the main window's menu and function
// panel open, keyed by (main module, function number) as both use them.
struct NavigationRow {
    int Module;           // 0-9 main modules, 10 help (menu only)
    int Function;         // position in the module's menu and panel
    int Flag;             // permission flag tested; -1: none (help)
    QString MenuCaption;  // menu item
    QString PanelCaption; // function panel label and "当前功能模块: " text
    QString FormClass;    // class name of the form it opens (see FormRegistry)
    int Argument;         // handed to the form's opener: 0 clients, 1 suppliers; -1 none
};

namespace Navigation {

constexpr int ModuleCount = 10; // modules with a function panel
constexpr int MenuGroupCount = 11;

const QList<NavigationRow>& Rows();
// The row of (module, function), or nullptr outside the table.
const NavigationRow* Find(int module, int function);
// Rows of one module in function order.
QList<NavigationRow> RowsOf(int module);

// Name of a main module as the status bar and panel show it (0-9, 10 help).
QString ModuleName(int module);
// Caption of a top-level menu group (0-10).
QString MenuGroupName(int group);

} // namespace Navigation
