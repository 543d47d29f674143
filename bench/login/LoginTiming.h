#pragma once

// What both login benches (file and server) time with: dialogs that never
// block, and the report line of a big shop against a new database.

#include "common/Measure.h"
#include "shell/Dialogs.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace bench {

// Dialogs that never block: the main window is shown, painted and timed.
class TimingDialogs : public Dialogs {
public:
    QElapsedTimer Timer;
    double ShownMs = -1;
    QStringList Messages;

    void Information(const QString&, const QString& text) override { Messages << text; }
    void Warning(const QString&, const QString& text) override { Messages << text; }
    void Error(const QString&, const QString& text) override { Messages << text; }
    void ErrorDetails(const QString&, const QString& text, const QString& details) override {
        Messages << text + QStringLiteral(": ") + details;
    }
    bool Question(const QString&, const QString&) override { return false; }
    QString OpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
    int ShowModal(QDialog* dialog) override {
        dialog->show();
        dialog->grab();
        ShownMs = Timer.nsecsElapsed() / 1e6;
        dialog->hide();
        return QDialog::Rejected;
    }
};

inline void Report(const char* what, const Series& big, const Series& fresh) {
    std::printf("  %-9s big %8.1f ms [%.1f-%.1f]   new %8.1f ms [%.1f-%.1f]   ratio %.2f\n", what,
                big.Median(), big.Min(), big.Max(), fresh.Median(), fresh.Min(), fresh.Max(),
                big.Median() / fresh.Median());
}

} // namespace bench
