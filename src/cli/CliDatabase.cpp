/*
 * Decides which database file a command works on and opens it. The constructor compares absolute
 * paths of the --db file and the settings database to set own_, which alone decides whether a
 * backup folder is offered. Reading opens the file through DatabaseFile and sets the main
 * connection; writing goes through OpenMainDatabase. The destructor destroys DBMgr, so the
 * connection ends with the object.
 */
#include "cli/CliDatabase.h"

#include "core/settings/SettingsFile.h"
#include "core/settings/Startup.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"

#include <QDir>
#include <QFileInfo>

namespace {

// canonicalFilePath resolves links but is empty for a file that does not exist. The cleaned
// absolute path is used then, so two spellings of a path still compare equal.
QString Absolute(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString SettingsDatabase() {
    const QString configured = ReadIni().DataPath;
    return configured.isEmpty() ? AppPaths::DefaultDataPath() : configured;
}

} // namespace

CliDatabase::CliDatabase(const QString& dbOption) {
    const QString settings = Absolute(SettingsDatabase());
    path_ = dbOption.isEmpty() ? settings : Absolute(dbOption);
    // Own is also true when --db names the settings database by another path.
    own_ = path_ == settings;
}

CliDatabase::~CliDatabase() {
    DBMgr::Destroy();
}

QString CliDatabase::SettingsBackupFolder() const {
    if (!own_)
        return {};
    const QString configured = ReadIni().BakDataPath;
    return configured.isEmpty() ? AppPaths::DefaultBakDir() : configured;
}

QString CliDatabase::OpenToRead() {
    try {
        DatabaseFile::Open(path_, MainConnectionName);
        DBMgr::Instance().SetConnection(MainConnectionName);
    } catch (const DbError& e) {
        return e.Text();
    }
    return {};
}

QString CliDatabase::OpenToWrite(bool* inUse) {
    try {
        OpenMainDatabase(path_);
    } catch (const DbError& e) {
        // inUse is written only on a refusal, and only when the caller passes it.
        if (inUse)
            *inUse = e.Code() == DbError::InUse;
        return e.Text();
    }
    return {};
}
