#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Which working forms exist: a class name (the name the navigation table
// and the creation order use) mapped to a factory and, optionally, an opener
// that the navigation calls instead of showing the form modally.
//
// Forms are registered in ONE place, RegisterForms() in FormCatalog.cpp (no
// static self-registration: the linker drops unreferenced objects of a
// static library). A later form adds one line there:
//
//     registry.Add<TPdtSellFrm>();
//     registry.Add<TFinanceHistoryFrm>([](TFinanceHistoryFrm& form, int kind) {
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
    };

    // The program's registry, filled on first use by the application layer
    // (defined with RegisterForms() in FormCatalog.cpp).
    static FormRegistry& Program();

    void Add(const QString& className, Factory create, Opener open = {});

    template <class Form> void Add() {
        Add(QString::fromLatin1(Form::staticMetaObject.className()),
            [](QWidget* parent) -> QDialog* { return new Form(parent); });
    }
    template <class Form, class Open> void Add(Open open) {
        Add(
            QString::fromLatin1(Form::staticMetaObject.className()),
            [](QWidget* parent) -> QDialog* { return new Form(parent); },
            [open](QDialog& form, int argument) { open(static_cast<Form&>(form), argument); });
    }

    bool Has(const QString& className) const { return entries_.contains(className); }
    const Entry* Find(const QString& className) const;
    QStringList Names() const { return entries_.keys(); }

    // The order in which AppForms::CreateAll creates the registered forms.
    void SetCreationOrder(const QStringList& order) { order_ = order; }
    const QStringList& CreationOrder() const { return order_; }

private:
    QHash<QString, Entry> entries_;
    QStringList order_;
};
