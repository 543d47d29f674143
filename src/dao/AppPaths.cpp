/*
 * Builds the program's file paths on one base folder: $VENDALO_HOME when set, else the application
 * data location. Every call to BaseDir makes sure that folder exists, through MakePrivateDir.
 */
#include "dao/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace AppPaths {

QString BaseDir() {
    QString dir = qEnvironmentVariable("VENDALO_HOME");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A relative VENDALO_HOME resolves against the current working folder.
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    MakePrivateDir(dir);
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

bool MakePrivateDir(const QString& dir) {
    QStringList missing;
    // Missing folders are collected before mkpath, so only folders created here get 0700. For /a
    // existing and /a/b/c missing, /a/b and /a/b/c are restricted and /a keeps its permissions.
    for (QString folder = QDir::cleanPath(QDir(dir).absolutePath()); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).absolutePath())
        missing << folder;
    if (!QDir().mkpath(dir))
        return false;
    for (const QString& folder : missing)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

} // namespace AppPaths
