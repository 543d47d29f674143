/*
 * Chooses the database file at start-up, creates one only on a first start, and on success records
 * the paths in the settings file and registers the connection with DBMgr. A DbError from creating
 * or opening comes back as text with Opened false.
 */
#include "shell/Startup.h"

#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "shell/SettingsFile.h"

#include <QDir>
#include <QFileInfo>

StartupResult OpenDatabaseAtStartup() {
    StartupResult result;
    const bool firstStart = !QFileInfo::exists(AppPaths::IniFile());
    IniInfo ini = ReadIni();
    result.DataPath = ini.DataPath.isEmpty() ? AppPaths::DefaultDataPath() : ini.DataPath;
    try {
        // A new file needs all three: no settings file, no path in it, and nothing at the default
        // path; an existing file there is opened, never replaced.
        if (firstStart && ini.DataPath.isEmpty() && !QFileInfo::exists(result.DataPath)) {
            DatabaseFile::Create(result.DataPath);
            result.Created = true;
        }
        DatabaseFile::Open(result.DataPath, MainConnectionName);
    } catch (const DbError& e) {
        result.Error = e.Text();
        // Returning here skips WriteDbPaths, so the settings file is not touched.
        return result;
    }
    ini.DataPath = result.DataPath;
    if (ini.BakDataPath.isEmpty())
        ini.BakDataPath = AppPaths::DefaultBakDir();
    // The backup folder is made, if missing, before its path is recorded.
    QDir().mkpath(ini.BakDataPath);
    WriteDbPaths(ini.DataPath, ini.BakDataPath);
    DBMgr::Instance().SetConnection(MainConnectionName);
    result.Opened = true;
    return result;
}
