#include "dao/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace AppPaths {

QString BaseDir() {
    QString dir = qEnvironmentVariable("VENDALO_HOME");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    QDir().mkpath(dir);
    return dir + QLatin1Char('/');
}

QString IniFile() {
    return BaseDir() + QStringLiteral("Vendalo.ini");
}

QString DefaultDataPath() {
    return BaseDir() + QStringLiteral("Data/Vendalo.data");
}

QString DefaultBakDir() {
    return BaseDir() + QStringLiteral("Bak/");
}

} // namespace AppPaths
