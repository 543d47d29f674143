// Start-up and login on the big shop (make_shop_db) against a new database,
// interleaved run by run:
//
//   open     the database file opened with its start-up checks
//   login    the confirm button of the login window until the main window is
//            shown and painted (the backup that follows runs after that)
//   ready    the same until the catalogue, loaded after the window showed,
//            is there
//
//     bench_login_server BIG_DB [--runs R]       # R = 5
//     bench_login_server --host H --port P --user U --database BIG [--runs R]
//
// (bench_login measures files with the start-up's background check and the
// memory of the backup.) The second form runs on a database server: BIG is the big shop
// moved there, the new database is made on the same server (and dropped at
// the end); the password, if any, from $PGPASSWORD.
// The big database gets the administrator's password set (a write); use a
// copy you may change. Settings and backups go to a scratch folder.

#include "app/TLoginFrm.h"
#include "common/Measure.h"
#include "core/catalogue/CatalogueCache.h"
#include "core/settings/CommonInfo.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/LoginInfo.h"
#include "dao/ServerDatabase.h"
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
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

using bench::Kb;
using bench::Report;
using bench::Series;
using bench::TimingDialogs;

const QString Password = QStringLiteral("Bench-Pass-1");

// A shop database: a file, or (Server set) a database of that name on a server.
struct Shop {
    QString Path;
    std::optional<ServerParams> Server;
};

void Connect(const Shop& shop) {
    if (shop.Server) {
        ServerParams params = *shop.Server;
        params.Database = shop.Path;
        ServerDatabase::Open(params, QStringLiteral("bench"));
    } else {
        DatabaseFile::Open(shop.Path, QStringLiteral("bench"));
    }
    DBMgr::Instance().SetConnection(QStringLiteral("bench"));
}

// A statement on the server's maintenance database (making and dropping one).
bool ServerStatement(ServerParams params, const QString& sql) {
    params.Database = QStringLiteral("postgres");
    bool done = false;
    {
        QSqlDatabase admin = ServerDatabase::Open(params, QStringLiteral("admin"));
        QSqlQuery query(admin);
        done = query.exec(sql);
        if (!done)
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    return done;
}

void Disconnect() {
    AppForms::Instance().Clear();
    CommonInfo::Destroy();
    DBMgr::Destroy();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}

// One start-up and login; false when the main window did not come.
bool Run(const Shop& path, TimingDialogs& dialogs, Series* open, Series* login, Series* ready) {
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
void Parts(const Shop& path, std::vector<Series>* parts) {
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
    const auto option = [&args](const char* name, const QString& otherwise = {}) {
        const qsizetype at = args.indexOf(QString::fromLatin1(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : otherwise;
    };
    if (args.size() < 2 ||
        (args.at(1).startsWith(QStringLiteral("--")) && option("--database").isEmpty())) {
        std::fprintf(stderr, "usage: bench_login_server BIG_DB [--runs R]\n"
                             "       bench_login_server --host H --port P --user U --database BIG"
                             " [--runs R]\n");
        return 2;
    }
    const int runs = option("--runs", QStringLiteral("5")).toInt();
    Shop big, fresh;
    if (!option("--database").isEmpty()) {
        ServerParams server;
        server.Host = option("--host", QStringLiteral("localhost"));
        server.Port = option("--port", QStringLiteral("5432")).toInt();
        server.User = option("--user", qEnvironmentVariable("USER"));
        server.Password = qEnvironmentVariable("PGPASSWORD");
        server.Encryption = ServerParams::Tls::None;
        big = {option("--database"), server};
        // The name is made here, not read from input.
        fresh = {QStringLiteral("bench_login_new_%1").arg(getpid()), server};
        if (!ServerStatement(server, QStringLiteral("CREATE DATABASE %1").arg(fresh.Path)))
            return 1;
        ServerParams params = server;
        params.Database = fresh.Path;
        {
            QSqlDatabase db = ServerDatabase::Open(params, QStringLiteral("make"));
            ServerDatabase::Create(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("make"));
    } else {
        big.Path = args.at(1);
        fresh.Path = home.filePath(QStringLiteral("new.data"));
        DatabaseFile::Create(fresh.Path);
    }
    for (const Shop& path : {big, fresh}) {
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
    std::printf("start-up and login on %s, %d runs (median [min-max])\n",
                big.Server ? "the server" : "files", runs);
    Report("open", openBig, openNew);
    Report("login", loginBig, loginNew);
    Report("ready", readyBig, readyNew);
    const char* names[] = {"password", "catalogue", "forms", "shown"};
    std::printf("the login's steps:\n");
    for (int i = 0; i < 4; ++i)
        Report(names[i], partsBig[i], partsNew[i]);
    std::printf("peak resident set (VmHWM): %ld KB\n", Kb("VmHWM:"));
    if (fresh.Server)
        ServerStatement(*fresh.Server, QStringLiteral("DROP DATABASE %1").arg(fresh.Path));
    return 0;
}
