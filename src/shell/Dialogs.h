#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// The one seam through which the program shows message boxes, Yes/No
// questions, file and folder dialogs and other forms modally. Nothing else
// calls QMessageBox, QFileDialog or QDialog::exec(): tests install a scripted
// instance (tests/support/ScriptedDialogs.h) so no test ever blocks.
//
// Usage in a form:
//     Dialogs::Info(Messages::Saved());                             // title = program title
//     if (!Dialogs::Current().Question(Messages::ConfirmDeleteTitle(),
//                                      tr("确认删除此管理员吗？")))
//         return;
//     Dialogs::Current().ShowModal(editForm);                        // QDialog::DialogCode
//     catch (const DbError& e) { Dialogs::Current().ErrorDetails(title, fixedText, e.Text()); }
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The instance in use: the last one installed, else the program's own
    // (QMessageBox, QFileDialog, exec()).
    static Dialogs& Current();
    // Makes `dialogs` (not owned) current; nullptr goes back to the program's
    // own. Returns the instance installed before (nullptr: the program's).
    static Dialogs* Install(Dialogs* dialogs);

    virtual void Information(const QString& title, const QString& text) = 0;
    virtual void Warning(const QString& title, const QString& text) = 0;
    virtual void Error(const QString& title, const QString& text) = 0;
    // An error box whose "details" part holds e.g. a database error's own text.
    virtual void ErrorDetails(const QString& title, const QString& text,
                              const QString& details) = 0;
    // Yes/No question; true for Yes. No is the default answer.
    virtual bool Question(const QString& title, const QString& text) = 0;
    // File and folder choice; an empty path means cancelled. `filter` in
    // QFileDialog form, e.g. "数据库文件 (*.data);;所有文件 (*)".
    virtual QString OpenFile(const QString& title, const QString& folder,
                             const QString& filter) = 0;
    // Several files at once; the default asks for one.
    virtual QStringList OpenFiles(const QString& title, const QString& folder,
                                  const QString& filter);
    virtual QString SaveFile(const QString& title, const QString& path, const QString& filter) = 0;
    virtual QString ChooseFolder(const QString& title, const QString& folder) = 0;
    // Shows a form modally; returns its result (QDialog::Accepted/Rejected).
    // The form's showEvent runs first, as for exec().
    virtual int ShowModal(QDialog* dialog) = 0;
    // A key or paste the box refused: a beep and `hint` beside the box
    // (no box to close; typing goes on once the user has seen it).
    virtual void Refuse(QWidget* box, const QString& hint);

    // Message boxes titled with the program's title (a plain "show a message").
    static void Info(const QString& text);
    static void Warn(const QString& text);
    static QString DefaultTitle();

    // Runs `action`; an exception that escapes is shown in the standard error
    // box (a DbError with its own text, a lost server connection as such)
    // instead of leaving the event loop.
    // Returns false when it caught one. Picture buttons, toolbars and the
    // navigation run their handlers through it.
    static bool Guard(const std::function<void()>& action);
};
