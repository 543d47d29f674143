#pragma once

#include <QString>

// The small settings file (Vendalo.ini, section "Infos") that remembers where
// the database and its backup folder are and the last main module shown.
// Each call opens the file, does one thing and closes it.
struct IniInfo {
    QString DataPath;
    QString BakDataPath;
};

IniInfo ReadIni();
void WriteDbPaths(const QString& dataPath, const QString& bakDataPath);
int ReadMainModuleId();
void WriteMainModuleId(int n);
