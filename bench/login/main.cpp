// Start-up and login on the big shop (make_shop_db) against a new database,
// interleaved run by run:
//
//   open     the database file opened as at start-up (OpenMainDatabase:
//            its checks at open, its lock; the check of every page goes on)
//   window   the same until the login window is shown and painted
//   check    from the start until the check of every page is done (a login
//            waits for it; the user types meanwhile)
//   login    the confirm button of the login window (clicked once the check
//            is done) until the main window is shown and painted (the
//            backup that follows runs after that)
//   ready    the same until the catalogue, loaded after the window showed,
//            is there
//
// Then, on the big shop only, peak resident memory (VmHWM, reset between the
// phases) after the login and during the login's backup of the whole file
// (OnlineBackup on the program's connection, as LoginBackup copies it).
//
//     bench_login BIG_DB [--runs R]       # R = 5
//
// The big database gets the administrator's password set (a write); use a
// copy you may change. Settings and backups go to a scratch folder.

#include "app/TLoginFrm.h"
#include "common/Measure.h"
#include "core/catalogue/CatalogueCache.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/Startup.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/FileCheck.h"
#include "dao/LoginInfo.h"
#include "dao/OnlineBackup.h"
#include "dao/SysDao.h"
#include "login/LoginTiming.h"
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
using bench::Report;
using bench::Series;
using bench::TimingDialogs;

const QString Password = QStringLiteral("Bench-Pass-1");

void Connect(const QString& path) {
    OpenMainDatabase(path);
}

// Until the check of every page is done; false when it found the file damaged.
bool AwaitCheck() {
    FileCheck* check = DBMgr::Instance().PendingFileCheck();
    return !check || check->Problem().isEmpty();
}

void Disconnect() {
    AppForms::Instance().Clear();
    CommonInfo::Destroy();
    DBMgr::Destroy();
}

struct Start {
    Series Open, Window, Check, Login, Ready;
};

// One start-up and login; false when the main window did not come.
bool Run(const QString& path, TimingDialogs& dialogs, Start* start) {
    QElapsedTimer timer;
    timer.start();
    Connect(path);
    start->Open.Add(timer.nsecsElapsed() / 1e6);
    {
        TLoginFrm form;
        form.show();
        form.grab();
        start->Window.Add(timer.nsecsElapsed() / 1e6);
        if (!AwaitCheck())
            return false;
        start->Check.Add(timer.nsecsElapsed() / 1e6);
        const QList<QLineEdit*> boxes = form.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        boxes.at(0)->setText(QStringLiteral("Admin"));
        boxes.at(1)->setText(Password);
        dialogs.ShownMs = -1;
        dialogs.Timer.start();
        form.findChild<TMyButton1*>()->Click();
        if (dialogs.ShownMs >= 0)
            start->Login.Add(dialogs.ShownMs);
        // The catalogue follows in the turns after the window showed.
        while (!CommonInfo::Instance().Catalogue().MasterLoaded() &&
               dialogs.Timer.elapsed() < 60000)
            QCoreApplication::processEvents();
        start->Ready.Add(dialogs.Timer.nsecsElapsed() / 1e6);
    }
    const bool shown = dialogs.ShownMs >= 0;
    Disconnect();
    return shown;
}

// The same steps as the login, each timed: checking the password, loading
// the catalogue, creating the working forms, showing the main window.
void Parts(const QString& path, std::vector<Series>* parts) {
    Connect(path);
    AwaitCheck();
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

// Peak resident memory from here on: the kernel's high-water mark is reset
// to what is resident now.
void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The big shop's memory after a login and during the backup of the file.
void Memory(const QString& path, TimingDialogs& dialogs, const QString& folder) {
    ResetPeak();
    Connect(path);
    TLoginFrm form;
    form.show();
    AwaitCheck();
    const QList<QLineEdit*> boxes = form.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    boxes.at(0)->setText(QStringLiteral("Admin"));
    boxes.at(1)->setText(Password);
    dialogs.Timer.start();
    form.findChild<TMyButton1*>()->Click();
    while (!CommonInfo::Instance().Catalogue().MasterLoaded() && dialogs.Timer.elapsed() < 60000)
        QCoreApplication::processEvents();
    std::printf("memory on the big shop: after login VmHWM %ld KB (VmRSS %ld KB)\n", Kb("VmHWM:"),
                Kb("VmRSS:"));
    ResetPeak();
    QElapsedTimer timer;
    timer.start();
    OnlineBackup backup(folder + QStringLiteral("/backup.data"));
    while (!backup.Step(1024))
        QCoreApplication::processEvents();
    std::printf("  during the backup (%.1f s) VmHWM %ld KB (VmRSS %ld KB after)\n",
                timer.nsecsElapsed() / 1e9, Kb("VmHWM:"), Kb("VmRSS:"));
    QFile::remove(backup.Path());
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
    Start startBig, startNew;
    std::vector<Series> partsBig(4), partsNew(4);
    for (int run = 0; run < runs; ++run) {
        Parts(big, &partsBig);
        Parts(fresh, &partsNew);
        if (!Run(big, dialogs, &startBig) || !Run(fresh, dialogs, &startNew)) {
            std::fprintf(stderr, "the main window did not show: %s\n",
                         qPrintable(dialogs.Messages.join(QStringLiteral(" | "))));
            return 1;
        }
    }
    std::printf("start-up and login, %d runs (median [min-max])\n", runs);
    Report("open", startBig.Open, startNew.Open);
    Report("window", startBig.Window, startNew.Window);
    Report("check", startBig.Check, startNew.Check);
    Report("login", startBig.Login, startNew.Login);
    Report("ready", startBig.Ready, startNew.Ready);
    const char* names[] = {"password", "catalogue", "forms", "shown"};
    std::printf("the login's steps:\n");
    for (int i = 0; i < 4; ++i)
        Report(names[i], partsBig[i], partsNew[i]);
    std::printf("peak resident set of the runs (VmHWM): %ld KB\n", Kb("VmHWM:"));
    Memory(big, dialogs, home.path());
    Dialogs::Install(nullptr);
    return 0;
}
