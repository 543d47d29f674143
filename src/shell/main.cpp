/*
 * Sets the application's names and style, then tries to open the database. It prints the data
 * path, or the failure, to stdout and destroys the database and settings singletons. The exit code
 * is 0 only when the database opened.
 */
#include "dao/DBMgr.h"
#include "shell/AppStyle.h"
#include "shell/CommonInfo.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vendalo"));
    QApplication::setApplicationName(QStringLiteral("Vendalo"));
    ApplyAppStyle(app);
    QApplication::setApplicationDisplayName(CommonInfo::Instance().AppTitleText());

    const StartupResult start = OpenDatabaseAtStartup();
    QTextStream out(stdout);
    if (start.Opened)
        out << "Database: " << start.DataPath << Qt::endl;
    else
        out << "Database not opened: " << start.DataPath << " (" << start.Error << ")" << Qt::endl;

    DBMgr::Destroy();
    CommonInfo::Destroy();
    return start.Opened ? 0 : 1;
}
