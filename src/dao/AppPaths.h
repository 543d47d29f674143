#pragma once

#include <QString>

// Where the program keeps its files: $VENDALO_HOME when set, else the user's
// application data folder. Folders are returned with a trailing "/".
namespace AppPaths {

QString BaseDir();
QString IniFile();
QString DefaultDataPath();
QString DefaultBakDir();

// Creates `dir` and any missing parent; the folders it creates are the
// owner's only (0700): they hold the business and the password hashes.
// Folders that already exist keep their permissions. False when it failed.
bool MakePrivateDir(const QString& dir);

} // namespace AppPaths
