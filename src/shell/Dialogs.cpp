/*
 * Routes every message box and modal dialog through one replaceable instance: Current() answers
 * the installed one, else a QtDialogs made on first need. The static helpers title their boxes
 * with the program title and send them to whichever instance is current at the time.
 */
#include "shell/Dialogs.h"

#include "core/settings/CommonInfo.h"
#include "dao/DbError.h"
#include "shell/QtDialogs.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include <exception>

namespace {

Dialogs* installed = nullptr;

} // namespace

Dialogs& Dialogs::Current() {
    if (installed)
        return *installed;
    static QtDialogs program;
    return program;
}

Dialogs* Dialogs::Install(Dialogs* dialogs) {
    Dialogs* previous = installed;
    installed = dialogs;
    return previous;
}

QString Dialogs::DefaultTitle() {
    // Not the application display name: Qt would append that to every caption.
    return CommonInfo::Instance().AppTitleText();
}

void Dialogs::Info(const QString& text) {
    Current().Information(DefaultTitle(), text);
}

void Dialogs::Warn(const QString& text) {
    Current().Warning(DefaultTitle(), text);
}

// A DbError is matched first and its code chooses the box, then any std::exception shows its
// what() text, and anything else an empty error box; every caught case answers false.
bool Dialogs::Guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const DbError& e) {
        // A lost server connection in words the user acts on; the engine's
        // text in the details.
        if (e.Code() == DbError::ConnectionLost)
            Current().ErrorDetails(DefaultTitle(), e.Reason(), e.Text());
        else if (e.Code() == DbError::Stale)
            Current().Warning(DefaultTitle(), e.Reason()); // nothing failed: refresh and redo
        else
            Current().ErrorDetails(DefaultTitle(), e.Text(), e.Sql());
    } catch (const std::exception& e) {
        Current().Error(DefaultTitle(), QString::fromUtf8(e.what()));
    } catch (...) {
        Current().Error(DefaultTitle(), QString());
    }
    return false;
}

QStringList Dialogs::OpenFiles(const QString& title, const QString& folder, const QString& filter) {
    const QString path = OpenFile(title, folder, filter);
    return path.isEmpty() ? QStringList() : QStringList{path};
}

// The hint appears at the box's bottom-left corner, in screen coordinates; a null box gets only
// the beep.
void Dialogs::Refuse(QWidget* box, const QString& hint) {
    QApplication::beep();
    if (box)
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), hint, box);
}
