#pragma once

#include "core/navigation/Navigation.h"
#include "dao/LoginInfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Who may open a form: a login that holds one of the listed flags, each for
// every argument or for one argument only (0 clients, 1 suppliers). A form
// with no flag listed is open to everybody (help, about, the main window).
// AdministratorsOnly() asks besides for a member of the administrators'
// group.
//
//     FormRights{Permission::Purchasing}
//     FormRights{{Clients, Permission::ClientMail}, {Suppliers, Permission::SupplierMail}}
class FormRights {
public:
    static constexpr int AnyArgument = -1;
    struct Grant {
        int Argument;
        int Flag;
    };

    FormRights() = default;
    FormRights(std::initializer_list<Permission> flags);
    FormRights(std::initializer_list<std::pair<int, Permission>> flagsByArgument);
    FormRights AdministratorsOnly() const;

    bool IsOpen() const { return grants_.isEmpty() && !administratorsOnly_; }
    bool ForAdministratorsOnly() const { return administratorsOnly_; }
    bool Allows(const LoginInfo& login, int argument) const;
    // The flags that let a login open the form with `argument`.
    QList<int> FlagsFor(int argument) const;
    const QList<Grant>& Grants() const { return grants_; }

private:
    QList<Grant> grants_;
    bool administratorsOnly_ = false;
};

// The form table: one row per form class holds everything the program knows
// of the form: its factory and opener, the rights every way into it tests
// (AppForms::Admit), its places in the menu and function panel, its help
// topic, and whether AppForms::CreateAll makes it after login (in the order
// of the rows) or somebody makes it when needed (the windows before login,
// dialogs a form owns).
//
// The rows are written in ONE place, RegisterForms() in FormCatalog.cpp (no
// static self-registration: the linker drops unreferenced objects of a
// static library). A row:
//
//     registry.Add<TFinanceHistoryFrm>(rights)
//         .OpenedBy([](TFinanceHistoryFrm& form, int kind) { form.ShowHistory(kind == 1); })
//         .At(1, 4, Permission::ClientHistory, QT_TRANSLATE_NOOP("Navigation", "客户帐务往来"), 0)
//         .Help(15, 9, [](const TFinanceHistoryFrm& form) { return form.ShowsSuppliers(); });
//
// The class must be a QDialog with Q_OBJECT and a constructor (QWidget* parent).
class FormRegistry {
public:
    using Factory = std::function<QDialog*(QWidget* parent)>;
    using Opener = std::function<void(QDialog& form, int argument)>;
    using SupplierTest = std::function<bool(const QDialog& form)>;

    struct Entry {
        QString ClassName;
        Factory Create;
        Opener Open; // empty: Dialogs::Current().ShowModal(form)
        FormRights Rights;
        int HelpTopic = -1; // -1: the topic of the window it lies on
        // The topic while ShowsSuppliers says the form shows suppliers.
        int SuppliersHelpTopic = -1;
        SupplierTest ShowsSuppliers;
        bool CreatedUpFront = true;
    };

    // Fills in the row just added.
    template <class Form> class Row {
    public:
        Row(FormRegistry& registry, qsizetype index) : registry_(registry), index_(index) {}

        // What the navigation calls instead of showing the form modally.
        template <class F> Row& OpenedBy(F open) {
            Get().Open = [open](QDialog& form, int argument) {
                open(static_cast<Form&>(form), argument);
            };
            return *this;
        }
        // A place in the menu and panel (captions marked for translation in
        // the "Navigation" context; `panel` nullptr: the menu's caption).
        Row& At(int module, int function, int flag, const char* menu, const char* panel = nullptr,
                int argument = -1) {
            registry_.AddPlace({module, function, flag, menu, panel, argument, Get().ClassName});
            return *this;
        }
        Row& At(int module, int function, Permission flag, const char* menu, const char* panel,
                int argument = -1) {
            return At(module, function, static_cast<int>(flag), menu, panel, argument);
        }
        Row& At(int module, int function, Permission flag, const char* menu, int argument = -1) {
            return At(module, function, static_cast<int>(flag), menu, nullptr, argument);
        }
        Row& Help(int topic) {
            Get().HelpTopic = topic;
            return *this;
        }
        // A form shown for clients or suppliers: a topic for each.
        template <class F> Row& Help(int clientsTopic, int suppliersTopic, F shows) {
            Get().HelpTopic = clientsTopic;
            Get().SuppliersHelpTopic = suppliersTopic;
            Get().ShowsSuppliers = [shows](const QDialog& form) {
                return shows(static_cast<const Form&>(form));
            };
            return *this;
        }
        // Made by whoever needs it, not by AppForms::CreateAll.
        Row& NotCreatedUpFront() {
            Get().CreatedUpFront = false;
            return *this;
        }

    private:
        Entry& Get() { return registry_.entries_[index_]; }
        FormRegistry& registry_;
        qsizetype index_;
    };

    // The program's table, filled on first use by the application layer
    // (defined with RegisterForms() in FormCatalog.cpp).
    static FormRegistry& Program();

    template <class Form> Row<Form> Add(const FormRights& rights = {}) {
        Entry entry;
        entry.ClassName = QString::fromLatin1(Form::staticMetaObject.className());
        entry.Create = [](QWidget* parent) -> QDialog* { return new Form(parent); };
        entry.Rights = rights;
        return {*this, Add(std::move(entry))};
    }
    // Adds a row as it stands; its index. A class added twice keeps its
    // first row for lookups (and shows twice in Names()).
    qsizetype Add(Entry entry);

    bool Has(const QString& className) const { return index_.contains(className); }
    const Entry* Find(const QString& className) const;
    // The class of every row, in the table's order.
    QStringList Names() const;
    // The rights of a registered form; an unknown class has none (open).
    FormRights RightsOf(const QString& className) const;
    // The help topic of a form, as `shown` shows it (clients or suppliers);
    // -1: none of its own.
    int HelpTopicOf(const QString& className, const QDialog* shown = nullptr) const;

    // The rows AppForms::CreateAll creates, in the table's order.
    QStringList CreationOrder() const;

    // The menu and panel: every place, by module and function.
    const QList<NavigationRow>& NavigationRows() const { return places_; }
    // The row of (module, function), or nullptr outside the table.
    const NavigationRow* FindPlace(int module, int function) const;
    // Rows of one module in function order.
    QList<NavigationRow> NavigationRowsOf(int module) const;

private:
    void AddPlace(const NavigationRow& place);

    QList<Entry> entries_;
    QHash<QString, qsizetype> index_;
    QList<NavigationRow> places_;
};
