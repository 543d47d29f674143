#pragma once

#include "shell/Dialogs.h"

// The program's Dialogs: Qt's message boxes and file dialogs, exec() for
// forms. Boxes are parented to the active window and have Chinese buttons.
class QtDialogs : public Dialogs {
public:
    void Information(const QString& title, const QString& text) override;
    void Warning(const QString& title, const QString& text) override;
    void Error(const QString& title, const QString& text) override;
    void ErrorDetails(const QString& title, const QString& text, const QString& details) override;
    bool Question(const QString& title, const QString& text) override;
    QString OpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QStringList OpenFiles(const QString& title, const QString& folder,
                          const QString& filter) override;
    QString SaveFile(const QString& title, const QString& path, const QString& filter) override;
    QString ChooseFolder(const QString& title, const QString& folder) override;
    int ShowModal(QDialog* dialog) override;
};
