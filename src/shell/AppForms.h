#pragma once

#include "shell/FormRegistry.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <stdexcept>

class QDialog;

// What a door says when the login lacks the form's right: the common text
// ("您所在的用户组没有权限访问该模块!"), a text of its own, or nothing.
struct FormRefusal {
    QString Text;
    bool Silent = false;
    static FormRefusal Quiet() { return {QString(), true}; }
};

// The working forms of the run, created once after login and alive until
// the program ends. Forms find each other here by class name:
//
//     auto* names = AppForms::Instance().Get<TAuthNewFrm>();   // throws when not created
//     if (Dialogs::Current().ShowModal(names) == QDialog::Accepted) ...
//
// Look forms up when they are needed (not in a constructor): a form created
// earlier in the creation order cannot see later ones while it is built.
//
// Every way into a form (the navigation, buttons, pictures, double-clicks of
// other forms) passes Admit, the one test of the form's rights (FormRights in
// the program's form table). A form opening another reaches it so:
//
//     if (auto* settings = AppForms::Instance().Reach<TMailSettingFrm>())
//         Dialogs::Current().ShowModal(settings);
class AppForms {
public:
    using Refusal = FormRefusal;
    static QString NoRightText(); // Messages::NoModuleRight()

    // Whether the logged-in user may open `className` with `argument`: the
    // form's rights, and the door's own flag when it has one (a navigation
    // row; -1: none). Tells the user when not.
    static bool Admit(const QString& className, int argument = -1, int doorFlag = -1,
                      const Refusal& refusal = {});
    template <class Form> static bool Admit(int argument = -1, const Refusal& refusal = {}) {
        return Admit(QString::fromLatin1(Form::staticMetaObject.className()), argument, -1,
                     refusal);
    }
    // Admit, then the created form; nullptr when refused.
    template <class Form> Form* Reach(int argument = -1, const Refusal& refusal = {}) const {
        return Admit<Form>(argument, refusal) ? Get<Form>() : nullptr;
    }

    static AppForms& Instance();

    // CreatForms: creates, in the order of the form table's rows, every form
    // made up front. The first one (the main window) is the parent of the
    // others.
    void CreateAll(const FormRegistry& registry = FormRegistry::Program());
    // Takes ownership of a form created elsewhere (tests).
    void Add(const QString& className, QDialog* form, FormRegistry::Opener open = {});
    QDialog* Find(const QString& className) const;
    template <class Form> Form* Get() const {
        auto* form =
            qobject_cast<Form*>(Find(QString::fromLatin1(Form::staticMetaObject.className())));
        if (!form)
            throw std::logic_error(std::string("form not created: ") +
                                   Form::staticMetaObject.className());
        return form;
    }
    // The navigation's door: Admit (with the row's flag), then the form's
    // opener, else a modal showing. Returns false when the form has not been
    // created (a refusal returns true: the user was told).
    bool Open(const QString& className, int argument, int doorFlag = -1);
    QStringList Names() const;
    // Destroys every form (end of the run).
    void Clear();

private:
    struct Entry {
        QString ClassName;
        QPointer<QDialog> Form;
        FormRegistry::Opener Open;
    };
    QList<Entry> forms_;
};
