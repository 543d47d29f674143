#pragma once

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

    bool IsOpen() const { return grants_.isEmpty(); }
    bool Allows(const LoginInfo& login, int argument) const;
    // The flags that let a login open the form with `argument`.
    QList<int> FlagsFor(int argument) const;
    const QList<Grant>& Grants() const { return grants_; }

private:
    QList<Grant> grants_;
};

// Which working forms exist: a class name (the name the navigation table
// and the creation order use) mapped to a factory, the rights it needs and,
// optionally, an opener that the navigation calls instead of showing the form
// modally.
//
// Forms are registered in ONE place, RegisterForms() in FormCatalog.cpp (no
// static self-registration: the linker drops unreferenced objects of a
// static library). A later form adds one line there:
//
//     registry.Add<TPdtSellFrm>({Permission::Selling});
//     registry.Add<TFinanceHistoryFrm>(rights, [](TFinanceHistoryFrm& form, int kind) {
//         form.ShowFrm(kind);   // 0 clients, 1 suppliers (NavigationRow::Argument)
//     });
//
// The class must be a QDialog with Q_OBJECT and a constructor (QWidget* parent).
class FormRegistry {
public:
    using Factory = std::function<QDialog*(QWidget* parent)>;
    using Opener = std::function<void(QDialog& form, int argument)>;

    struct Entry {
        Factory Create;
        Opener Open; // empty: Dialogs::Current().ShowModal(form)
        FormRights Rights;
    };

    // The program's registry, filled on first use by the application layer
    // (defined with RegisterForms() in FormCatalog.cpp).
    static FormRegistry& Program();

    void Add(const QString& className, Factory create, Opener open = {},
             const FormRights& rights = {});

    template <class Form> void Add(const FormRights& rights = {}) {
        Add(
            QString::fromLatin1(Form::staticMetaObject.className()),
            [](QWidget* parent) -> QDialog* { return new Form(parent); }, {}, rights);
    }
    template <class Form, class Open> void Add(const FormRights& rights, Open open) {
        Add(
            QString::fromLatin1(Form::staticMetaObject.className()),
            [](QWidget* parent) -> QDialog* { return new Form(parent); },
            [open](QDialog& form, int argument) { open(static_cast<Form&>(form), argument); },
            rights);
    }

    bool Has(const QString& className) const { return entries_.contains(className); }
    const Entry* Find(const QString& className) const;
    QStringList Names() const { return entries_.keys(); }
    // The rights of a registered form; an unknown class has none (open).
    FormRights RightsOf(const QString& className) const;

    // The order in which AppForms::CreateAll creates the registered forms.
    void SetCreationOrder(const QStringList& order) { order_ = order; }
    const QStringList& CreationOrder() const { return order_; }

private:
    QHash<QString, Entry> entries_;
    QStringList order_;
};
