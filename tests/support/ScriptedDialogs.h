#pragma once

#include "shell/Dialogs.h"

#include <QList>
#include <QMap>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// The Dialogs of widget tests. Installed for its lifetime (the previous
// instance comes back afterwards). It never blocks:
// - every message, question, file dialog and modal showing is recorded in
//   order as {kind, title, text, details} (a modal showing: the dialog's
//   window title and its class name);
// - questions take the queued answers in order, then the default (No);
// - open/save/folder dialogs take their queued paths, then "" (cancelled);
// - ShowModal shows the form without blocking (its showEvent reset runs),
//   then runs the next queued script on it, else the script registered for
//   its class; a form still open afterwards is closed with Rejected, and its
//   result is returned. Without any script it returns Rejected;
// - a box's refusal of a key is recorded as Kind::Refusal with its hint
//   (not among Texts(), which lists boxes the user has to close).
//
//     ScriptedDialogs dialogs;
//     dialogs.AnswerQuestions({true});
//     dialogs.QueueModal([](QDialog& d) { d.findChild<QLineEdit*>()->setText("x"); d.accept(); });
//     ...
//     EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind {
        Information,
        Warning,
        Error,
        Question,
        OpenFile,
        SaveFile,
        ChooseFolder,
        Modal,
        Refusal // a refused key or paste: the hint, no box
    };
    struct Entry {
        Kind kind;
        QString title;
        QString text;    // a file dialog: the path answered
        QString details; // a save dialog: the path offered
    };
    using Script = std::function<void(QDialog&)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void AnswerQuestions(std::initializer_list<bool> answers);
    void SetDefaultAnswer(bool yes) { defaultAnswer_ = yes; }
    void QueueOpenFile(const QString& path) { openFiles_.enqueue(path); }
    void QueueSaveFile(const QString& path) { saveFiles_.enqueue(path); }
    void QueueFolder(const QString& path) { folders_.enqueue(path); }
    void QueueModal(Script script) { modalScripts_.enqueue(std::move(script)); }
    // Used for every showing of that class when no queued script is left.
    void OnModal(const QString& className, Script script) { classScripts_[className] = script; }

    const QList<Entry>& Shown() const { return shown_; }
    // Texts of the messages and questions, in order.
    QStringList Texts() const;
    QStringList Texts(Kind kind) const;
    // Class names of the forms shown modally, in order.
    QStringList ModalForms() const { return Texts(Kind::Modal); }
    void Clear() { shown_.clear(); }

    void Information(const QString& title, const QString& text) override;
    void Warning(const QString& title, const QString& text) override;
    void Error(const QString& title, const QString& text) override;
    void ErrorDetails(const QString& title, const QString& text, const QString& details) override;
    bool Question(const QString& title, const QString& text) override;
    QString OpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString SaveFile(const QString& title, const QString& path, const QString& filter) override;
    QString ChooseFolder(const QString& title, const QString& folder) override;
    int ShowModal(QDialog* dialog) override;
    void Refuse(QWidget* box, const QString& hint) override;

private:
    QList<Entry> shown_;
    QQueue<bool> answers_;
    bool defaultAnswer_ = false;
    QQueue<QString> openFiles_, saveFiles_, folders_;
    QQueue<Script> modalScripts_;
    QMap<QString, Script> classScripts_;
    Dialogs* previous_;
};
