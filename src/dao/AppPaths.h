#pragma once

#include <QString>

// Where the program keeps its files: $VENDALO_HOME when set, else the user's
// application data folder. Folders are returned with a trailing "/".
namespace AppPaths {

QString BaseDir();
QString IniFile();
QString DefaultDataPath();
QString DefaultBakDir();

} // namespace AppPaths
