/*
 * Opens the program's database before the first window and reports the outcome in a StartupResult
 * instead of throwing DbError. OpenDatabaseAtStartup reads the engine setting: for a server it
 * goes through OpenServerAtStartup to OpenMainServer. For a local file it picks the path, may
 * create a new file on a first start, opens it through OpenMainDatabase, and only then writes the
 * paths back to the settings file. On success both openers register MainConnectionName with DBMgr.
 * On failure they close and remove that connection before rethrowing.
 */
#include "core/settings/Startup.h"

#include "core/settings/ServerSettings.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/FileCheck.h"
#include "dao/ServerDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>

namespace {

StartupResult OpenServerAtStartup() {
    StartupResult result;
    result.OnServer = true;
    const ServerParams params = ServerSettings::Read();
    // DataPath is filled before the attempt, so a failure can still show which server was tried.
    result.DataPath = params.Where();
    try {
        result.Created = OpenMainServer(params);
    } catch (const DbError& e) {
        result.Error = e.Text();
        return result;
    }
    result.Opened = true;
    return result;
}

} // namespace

StartupResult OpenDatabaseAtStartup() {
    if (ServerSettings::ReadEngine() == ServerSettings::Engine::Server)
        return OpenServerAtStartup();
    StartupResult result;
    // Checked before anything writes the settings file, since WriteDbPaths below creates it.
    const bool firstStart = !QFileInfo::exists(AppPaths::IniFile());
    IniInfo ini = ReadIni();
    result.DataPath = ini.DataPath.isEmpty() ? AppPaths::DefaultDataPath() : ini.DataPath;
    try {
        // A new file is made only when all three hold. If the settings file exists but names no
        // path, the default path is opened as it stands and may fail.
        if (firstStart && ini.DataPath.isEmpty() && !QFileInfo::exists(result.DataPath)) {
            DatabaseFile::Create(result.DataPath);
            result.Created = true;
        }
        result.Notes = OpenMainDatabase(result.DataPath);
    } catch (const DbError& e) {
        result.Error = e.Text();
        result.InUse = e.Code() == DbError::InUse;
        return result;
    }
    // The settings are updated only after a successful open, so a path that failed is never
    // remembered. A failure in WriteDbPaths leaves this function as std::runtime_error, not in
    // result.Error.
    ini.DataPath = result.DataPath;
    if (ini.BakDataPath.isEmpty())
        ini.BakDataPath = AppPaths::DefaultBakDir();
    AppPaths::MakePrivateDir(ini.BakDataPath);
    WriteDbPaths(ini.DataPath, ini.BakDataPath);
    result.Opened = true;
    return result;
}

QString OpenMainDatabase(const QString& path) {
    // Checked first, so a damaged or read-only file is reported as such. The
    // check of every page runs on while the login window waits: logging in
    // (the first write) waits for it.
    QSqlDatabase db = DatabaseFile::Open(path, MainConnectionName, DatabaseFile::UpgradeCopy::Keep,
                                         DatabaseFile::DamageCheck::Later);
    const QString notes = DatabaseFile::Notes(db);
    // The local handle is dropped so that, if locking fails, removeDatabase finds no copy of the
    // connection still in use.
    db = QSqlDatabase();
    std::unique_ptr<QLockFile> lock;
    try {
        lock = DatabaseFile::Lock(path);
    } catch (const DbError&) {
        // Removes the connection that DatabaseFile::Open registered, so a refused lock leaves
        // nothing registered.
        QSqlDatabase::database(MainConnectionName, false).close();
        QSqlDatabase::removeDatabase(MainConnectionName);
        throw;
    }
    DBMgr::Instance().SetConnection(MainConnectionName);
    // DBMgr takes ownership of the lock and the running file check, so both last as long as DBMgr
    // keeps them.
    DBMgr::Instance().HoldLock(std::move(lock));
    DBMgr::Instance().HoldFileCheck(std::make_unique<FileCheck>(path));
    return notes;
}

bool OpenMainServer(const ServerParams& params) {
    bool created = false;
    {
        // The block ends this handle's life before the connection is registered or, on failure,
        // removed.
        QSqlDatabase db = ServerDatabase::Open(params, MainConnectionName);
        try {
            created = ServerDatabase::MakeReady(db);
        } catch (const DbError&) {
            db.close();
            // The handle is emptied before removeDatabase, so no copy of the connection remains in
            // use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(MainConnectionName);
            throw;
        }
    }
    DBMgr::Instance().SetConnection(MainConnectionName);
    return created;
}
