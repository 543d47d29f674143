/*
 * Reads and writes the settings file's keys through QSettings in INI format, with a new QSettings
 * on the file for each call. Writes are flushed at once, and a failed flush becomes a
 * std::runtime_error whose message names the file.
 */
#include "shell/SettingsFile.h"

#include "dao/AppPaths.h"

#include <QSettings>

#include <stdexcept>

namespace {

const QString DataPathKey = QStringLiteral("Infos/DataPath");
const QString BakDataPathKey = QStringLiteral("Infos/BakDataPath");
const QString MainModuleIdKey = QStringLiteral("Infos/MainModuleId");

void Flush(QSettings& settings) {
    // sync writes the values now instead of at destruction, so a status error can be thrown here
    // and the caller does not go on as if the value were saved.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(
            QStringLiteral("无法写入设置文件 %1").arg(settings.fileName()).toStdString());
}

} // namespace

IniInfo ReadIni() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    return {settings.value(DataPathKey).toString(), settings.value(BakDataPathKey).toString()};
}

void WriteDbPaths(const QString& dataPath, const QString& bakDataPath) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.setValue(DataPathKey, dataPath);
    settings.setValue(BakDataPathKey, bakDataPath);
    Flush(settings);
}

int ReadMainModuleId() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    // A missing or non-numeric key reads as 0.
    return settings.value(MainModuleIdKey, 0).toInt();
}

void WriteMainModuleId(int n) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.setValue(MainModuleIdKey, n);
    Flush(settings);
}
