#include "app/HelpKey.h"
#include "app/StartupFlow.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/Startup.h"
#include "core/settings/UiLanguage.h"
#include "dao/DBMgr.h"
#include "shell/AppForms.h"
#include "shell/AppStyle.h"
#include "shell/Dialogs.h"
#include "shell/ScreenFit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vendalo"));
    QApplication::setApplicationName(QStringLiteral("Vendalo"));
    ApplyAppStyle(app);
    // The chosen interface language, with its locale and Qt's own texts.
    UiLanguages::Install(app, UiLanguages::Read());
    ScreenFit::Install();
    HelpKey::Install();
    // The run ends when the login window (or the database-locating form) says so.
    QApplication::setQuitOnLastWindowClosed(false);

    int status = 1;
    Dialogs::Guard([&] {
        const StartupResult start = OpenDatabaseAtStartup();
        StartupFlow flow(start);
        QObject::connect(&flow, &StartupFlow::finished, &app, &QApplication::quit,
                         Qt::QueuedConnection);
        flow.Start();
        status = QApplication::exec();
        AppForms::Instance().Clear();
    });
    // An exception that escaped start-up was shown in the standard error box.

    AppForms::Instance().Clear();
    CommonInfo::Destroy();
    DBMgr::Destroy();
    return status;
}
