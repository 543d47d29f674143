/*
 * Records every dialog request in shown_ and answers it from queues the test filled beforehand, so
 * widget code runs without a user. Construction installs the object as the current Dialogs, and
 * destruction reinstalls whatever was there before, so instances nest.
 */
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>

ScriptedDialogs::ScriptedDialogs() : previous_(Dialogs::Install(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    Dialogs::Install(previous_);
}

void ScriptedDialogs::AnswerQuestions(std::initializer_list<bool> answers) {
    for (bool answer : answers)
        answers_.enqueue(answer);
}

QStringList ScriptedDialogs::Texts() const {
    QStringList texts;
    for (const Entry& entry : shown_)
        if (entry.kind <= Kind::Question)
            texts << entry.text;
    return texts;
}

QStringList ScriptedDialogs::Texts(Kind kind) const {
    QStringList texts;
    for (const Entry& entry : shown_)
        if (entry.kind == kind)
            texts << entry.text;
    return texts;
}

void ScriptedDialogs::Information(const QString& title, const QString& text) {
    shown_.append({Kind::Information, title, text, {}});
}

void ScriptedDialogs::Warning(const QString& title, const QString& text) {
    shown_.append({Kind::Warning, title, text, {}});
}

void ScriptedDialogs::Error(const QString& title, const QString& text) {
    shown_.append({Kind::Error, title, text, {}});
}

void ScriptedDialogs::ErrorDetails(const QString& title, const QString& text,
                                   const QString& details) {
    shown_.append({Kind::Error, title, text, details});
}

bool ScriptedDialogs::Question(const QString& title, const QString& text) {
    shown_.append({Kind::Question, title, text, {}});
    // Each question consumes one queued answer; once the answers run out, every further question
    // gets defaultAnswer_, which is false unless set.
    return answers_.isEmpty() ? defaultAnswer_ : answers_.dequeue();
}

QString ScriptedDialogs::OpenFile(const QString& title, const QString&, const QString&) {
    // An empty queue answers with an empty path, which callers read as cancelled; the recorded
    // text is the path answered.
    const QString path = openFiles_.isEmpty() ? QString() : openFiles_.dequeue();
    shown_.append({Kind::OpenFile, title, path, {}});
    return path;
}

QString ScriptedDialogs::SaveFile(const QString& title, const QString& offered, const QString&) {
    const QString path = saveFiles_.isEmpty() ? QString() : saveFiles_.dequeue();
    shown_.append({Kind::SaveFile, title, path, offered});
    return path;
}

QString ScriptedDialogs::ChooseFolder(const QString& title, const QString&) {
    const QString path = folders_.isEmpty() ? QString() : folders_.dequeue();
    shown_.append({Kind::ChooseFolder, title, path, {}});
    return path;
}

int ScriptedDialogs::ShowModal(QDialog* dialog) {
    const QString className = QString::fromLatin1(dialog->metaObject()->className());
    shown_.append({Kind::Modal, dialog->windowTitle(), className, {}});
    Script script;
    // A queued script takes precedence over the class's registered one; an unregistered class
    // yields an empty script, which is skipped.
    if (!modalScripts_.isEmpty())
        script = modalScripts_.dequeue();
    else
        script = classScripts_.value(className);
    // Preset so that a script that neither accepts nor rejects leaves Rejected as the result.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    // Lets the show event and anything it posted run before the script touches the form.
    QApplication::processEvents();
    if (script)
        script(*dialog);
    if (dialog->isVisible())
        dialog->done(QDialog::Rejected);
    return dialog->result();
}

void ScriptedDialogs::Refuse(QWidget*, const QString& hint) {
    shown_.append({Kind::Refusal, QString(), hint, {}});
}
