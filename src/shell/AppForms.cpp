/*
 * Keeps the run's forms in one list of entries, each holding a class name, a guarded pointer and
 * an optional opener. CreateAll builds the forms from the form table, Find and Open look them up
 * by class name, Admit is the rights check every way in passes, and Clear deletes them.
 */
#include "shell/AppForms.h"

#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "shell/Dialogs.h"

#include <QDialog>

AppForms& AppForms::Instance() {
    static AppForms forms;
    return forms;
}

void AppForms::CreateAll(const FormRegistry& registry) {
    QWidget* parent = nullptr;
    for (const QString& name : registry.CreationOrder()) {
        const FormRegistry::Entry* entry = registry.Find(name);
        // Names without a table entry, or already held (for instance added earlier with Add), are
        // skipped, so a repeated call creates no duplicates.
        if (!entry || Find(name))
            continue;
        QDialog* form = entry->Create(parent);
        Add(name, form, entry->Open);
        // The first form created becomes the parent of every later one.
        if (!parent)
            parent = form;
    }
}

void AppForms::Add(const QString& className, QDialog* form, FormRegistry::Opener open) {
    forms_.append({className, form, std::move(open)});
}

QDialog* AppForms::Find(const QString& className) const {
    for (const Entry& entry : forms_)
        if (entry.ClassName == className && entry.Form)
            return entry.Form;
    return nullptr;
}

QString AppForms::NoRightText() {
    return Messages::NoModuleRight();
}

bool AppForms::Admit(const QString& className, int argument, int doorFlag, const Refusal& refusal) {
    const LoginInfo& login = CommonInfo::Instance().Login();
    // A negative doorFlag skips the flag test; otherwise both the flag and the form's rights must
    // allow the login.
    const bool allowed = (doorFlag < 0 || login.Has(doorFlag)) &&
                         FormRegistry::Program().RightsOf(className).Allows(login, argument);
    if (!allowed && !refusal.Silent)
        Dialogs::Warn(refusal.Text.isEmpty() ? NoRightText() : refusal.Text);
    return allowed;
}

bool AppForms::Open(const QString& className, int argument, int doorFlag) {
    // A refusal counts as handled because the user has already been told, so the caller does not
    // report a missing form.
    if (!Admit(className, argument, doorFlag))
        return true;
    for (const Entry& entry : forms_) {
        if (entry.ClassName != className || !entry.Form)
            continue;
        if (entry.Open)
            entry.Open(*entry.Form, argument);
        else
            Dialogs::Current().ShowModal(entry.Form);
        return true;
    }
    return false;
}

QStringList AppForms::Names() const {
    QStringList names;
    for (const Entry& entry : forms_)
        if (entry.Form)
            names << entry.ClassName;
    return names;
}

void AppForms::Clear() {
    while (!forms_.isEmpty()) {
        // Taking entries from the end deletes forms in reverse creation order, so the main window
        // goes last. A form already destroyed with its parent leaves a null pointer, and deleting
        // null does nothing.
        Entry entry = forms_.takeLast();
        delete entry.Form.data();
    }
}
