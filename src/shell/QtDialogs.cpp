/*
 * Wraps Qt's modal message boxes and file dialogs behind the Dialogs interface, each parented to
 * whichever window is active at the call so it opens above it. Information, Warning, Error and
 * ErrorDetails all go through one helper that builds an OK-only box, relabels its button through
 * translate and adds an expandable details section only when details are given. Question builds
 * its own two-button box. The file and folder pickers pass QFileDialog's result straight back,
 * which is empty when the user cancels, and ShowModal runs the form's own event loop.
 */
#include "shell/QtDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The box lives on the stack, so it is destroyed as soon as exec returns; the result is returned,
// but the wrappers below discard it.
int Box(QMessageBox::Icon icon, const QString& title, const QString& text,
        const QString& details = {}) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QtDialogs", "确定"));
    // An empty details string leaves the box without a details section.
    if (!details.isEmpty())
        box.setDetailedText(details);
    return box.exec();
}

} // namespace

void QtDialogs::Information(const QString& title, const QString& text) {
    Box(QMessageBox::Information, title, text);
}

void QtDialogs::Warning(const QString& title, const QString& text) {
    Box(QMessageBox::Warning, title, text);
}

void QtDialogs::Error(const QString& title, const QString& text) {
    Box(QMessageBox::Critical, title, text);
}

void QtDialogs::ErrorDetails(const QString& title, const QString& text, const QString& details) {
    Box(QMessageBox::Critical, title, text, details);
}

bool QtDialogs::Question(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtDialogs", "是"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("QtDialogs", "否"));
    // No is the default, so pressing Enter declines; only an explicit Yes makes the result true.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::OpenFile(const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QStringList QtDialogs::OpenFiles(const QString& title, const QString& folder,
                                 const QString& filter) {
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), title, folder, filter);
}

QString QtDialogs::SaveFile(const QString& title, const QString& path, const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, path, filter);
}

QString QtDialogs::ChooseFolder(const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, folder);
}

int QtDialogs::ShowModal(QDialog* dialog) {
    return dialog->exec();
}
