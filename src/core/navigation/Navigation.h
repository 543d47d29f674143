#pragma once

#include <QString>

// One place of a form in the main window's menu and function panel, keyed by
// (main module, function number) as both use them. The places themselves are
// written in the form table (FormCatalog.cpp), each with its form; the
// captions are source texts marked there with
// QT_TRANSLATE_NOOP("Navigation", ...) and translated when read.
struct NavigationRow {
    int Module;             // 0-9 main modules, 10 help (menu only)
    int Function;           // position in the module's menu and panel
    int Flag;               // permission flag tested; -1: none (help)
    const char* Menu;       // menu item, source text
    const char* Panel;      // function panel label and "当前功能模块: " text; nullptr: Menu
    int Argument = -1;      // handed to the form's opener: 0 clients, 1 suppliers; -1 none
    QString FormClass = {}; // class name of the form it opens (set by the form table)

    QString MenuCaption() const;
    QString PanelCaption() const;
};

namespace Navigation {

constexpr int ModuleCount = 10; // modules with a function panel
constexpr int MenuGroupCount = 11;
// The translation context of the captions.
inline constexpr char TextContext[] = "Navigation";

// Name of a main module as the status bar and panel show it (0-9, 10 help).
QString ModuleName(int module);
// Caption of a top-level menu group (0-10).
QString MenuGroupName(int group);

} // namespace Navigation
