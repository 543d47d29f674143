#pragma once

#include "shell/FormRegistry.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <stdexcept>

class QDialog;

// The working forms of the run, created once after login and alive until
// the program ends. Forms find each other here by class name:
//
//     auto* names = AppForms::Instance().Get<TAuthNewFrm>();   // throws when not created
//     if (Dialogs::Current().ShowModal(names) == QDialog::Accepted) ...
//
// Look forms up when they are needed (not in a constructor): a form created
// earlier in the creation order cannot see later ones while it is built.
class AppForms {
public:
    static AppForms& Instance();

    // CreatForms: creates, in the registry's creation order, every form it
    // has. The first one (the main window) is the parent of the others.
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
    // Shows a form as the navigation does: its opener, else modally.
    // Returns false when the form has not been created.
    bool Open(const QString& className, int argument);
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
