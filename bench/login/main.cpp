// Start-up and login on the big shop (make_shop_db) against a new database,
// interleaved run by run:
//
//   open     the database file opened with its start-up checks
//   login    the confirm button of the login window until the main window is
//            shown and painted (the backup that follows runs after that)
//   ready    the same until the catalogue, loaded after the window showed,
//            is there
//
//     bench_login BIG_DB [--runs R]       # R = 5
//
// The big database gets the administrator's password set (a write); use a
// copy you may change. Settings and backups go to a scratch folder.

#include "app/TLoginFrm.h"
#include "common/Measure.h"
#include "core/catalogue/CatalogueCache.h"
#include "core/settings/CommonInfo.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/LoginInfo.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using bench::Kb;
using bench::Series;

const QString Password = QStringLiteral("Bench-Pass-1");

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

void Report(const char* what, const Series& big, const Series& fresh) {
    std::printf("  %-9s big %8.1f ms [%.1f-%.1f]   new %8.1f ms [%.1f-%.1f]   ratio %.2f\n", what,
                big.Median(), big.Min(), big.Max(), fresh.Median(), fresh.Min(), fresh.Max(),
                big.Median() / fresh.Median());
}

void Connect(const QString& path) {
    DatabaseFile::Open(path, QStringLiteral("bench"));
    DBMgr::Instance().SetConnection(QStringLiteral("bench"));
}

void Disconnect() {
    AppForms::Instance().Clear();
    CommonInfo::Destroy();
    DBMgr::Destroy();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}

// One start-up and login; false when the main window did not come.
bool Run(const QString& path, TimingDialogs& dialogs, Series* open, Series* login, Series* ready) {
    QElapsedTimer timer;
    timer.start();
    Connect(path);
    open->Add(timer.nsecsElapsed() / 1e6);
    {
        TLoginFrm form;
        form.show();
        const QList<QLineEdit*> boxes = form.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        boxes.at(0)->setText(QStringLiteral("Admin"));
        boxes.at(1)->setText(Password);
        dialogs.ShownMs = -1;
        dialogs.Timer.start();
        form.findChild<TMyButton1*>()->Click();
        if (dialogs.ShownMs >= 0)
            login->Add(dialogs.ShownMs);
        // The catalogue follows in the turns after the window showed.
        while (!CommonInfo::Instance().Catalogue().MasterLoaded() &&
               dialogs.Timer.elapsed() < 60000)
            QCoreApplication::processEvents();
        ready->Add(dialogs.Timer.nsecsElapsed() / 1e6);
    }
    const bool shown = dialogs.ShownMs >= 0;
    Disconnect();
    return shown;
}

// The same steps as the login, each timed: checking the password, loading
// the catalogue, creating the working forms, showing the main window.
void Parts(const QString& path, std::vector<Series>* parts) {
    Connect(path);
    QElapsedTimer timer;
    timer.start();
    LoginInfo info;
    SysDao().Login(QStringLiteral("Admin"), Password, info);
    (*parts)[0].Add(timer.nsecsElapsed() / 1e6);
    timer.restart();
    CommonInfo::Instance().LoadMasterTree();
    CommonInfo::Instance().SetLogin(info);
    (*parts)[1].Add(timer.nsecsElapsed() / 1e6);
    timer.restart();
    AppForms::Instance().CreateAll();
    (*parts)[2].Add(timer.nsecsElapsed() / 1e6);
    timer.restart();
    if (QDialog* main = AppForms::Instance().Find(QStringLiteral("TMainFrm"))) {
        main->show();
        main->grab();
        main->hide();
    }
    (*parts)[3].Add(timer.nsecsElapsed() / 1e6);
    Disconnect();
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("VENDALO_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VendaloBench"));
    QApplication::setApplicationName(QStringLiteral("VendaloBench"));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_login BIG_DB [--runs R]\n");
        return 2;
    }
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    const int runs = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 5;
    const QString big = args.at(1);
    const QString fresh = home.filePath(QStringLiteral("new.data"));
    DatabaseFile::Create(fresh);
    for (const QString& path : {big, fresh}) {
        Connect(path);
        SysDao().SetLoginPassword(1, Password);
        Disconnect();
    }

    TimingDialogs dialogs;
    Dialogs::Install(&dialogs);
    Series openBig, openNew, loginBig, loginNew, readyBig, readyNew;
    std::vector<Series> partsBig(4), partsNew(4);
    for (int run = 0; run < runs; ++run) {
        Parts(big, &partsBig);
        Parts(fresh, &partsNew);
        if (!Run(big, dialogs, &openBig, &loginBig, &readyBig) ||
            !Run(fresh, dialogs, &openNew, &loginNew, &readyNew)) {
            std::fprintf(stderr, "the main window did not show: %s\n",
                         qPrintable(dialogs.Messages.join(QStringLiteral(" | "))));
            return 1;
        }
    }
    Dialogs::Install(nullptr);
    std::printf("start-up and login, %d runs (median [min-max])\n", runs);
    Report("open", openBig, openNew);
    Report("login", loginBig, loginNew);
    Report("ready", readyBig, readyNew);
    const char* names[] = {"password", "catalogue", "forms", "shown"};
    std::printf("the login's steps:\n");
    for (int i = 0; i < 4; ++i)
        Report(names[i], partsBig[i], partsNew[i]);
    std::printf("peak resident set (VmHWM): %ld KB\n", Kb("VmHWM:"));
    return 0;
}
