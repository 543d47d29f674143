#include "core/settings/SettingsFile.h"

#include "core/messages/Messages.h"
#include "dao/AppPaths.h"

#include <QSettings>

#include <algorithm>
#include <stdexcept>

namespace {

const QString DataPathKey = QStringLiteral("Infos/DataPath");
const QString BakDataPathKey = QStringLiteral("Infos/BakDataPath");
const QString MainModuleIdKey = QStringLiteral("Infos/MainModuleId");
const QString BackupDayKey = QStringLiteral("Backup/LastDay");
const QString BackupSignatureKey = QStringLiteral("Backup/Signature");
const QString BackupKeepKey = QStringLiteral("Backup/Keep");
const QString LowStockDayKey = QStringLiteral("Notice/LowStockDay");

void Flush(QSettings& settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(Messages::CannotWriteSettings(settings.fileName()).toStdString());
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
    return settings.value(MainModuleIdKey, 0).toInt();
}

void WriteMainModuleId(int n) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.setValue(MainModuleIdKey, n);
    Flush(settings);
}

BackupMark ReadBackupMark() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    return {QDate::fromString(settings.value(BackupDayKey).toString(), Qt::ISODate),
            settings.value(BackupSignatureKey).toString()};
}

void WriteBackupMark(const BackupMark& mark) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.setValue(BackupDayKey, mark.LastDay.toString(Qt::ISODate));
    settings.setValue(BackupSignatureKey, mark.Signature);
    Flush(settings);
}

int ReadBackupKeep() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    if (!settings.contains(BackupKeepKey)) {
        settings.setValue(BackupKeepKey, DefaultBackupKeep);
        settings.sync();
        return DefaultBackupKeep;
    }
    bool ok = false;
    const int keep = settings.value(BackupKeepKey).toInt(&ok);
    return ok ? std::max(keep, 1) : DefaultBackupKeep;
}

QDate ReadLowStockNoticeDay() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    return QDate::fromString(settings.value(LowStockDayKey).toString(), Qt::ISODate);
}

void WriteLowStockNoticeDay(const QDate& day) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.setValue(LowStockDayKey, day.toString(Qt::ISODate));
    Flush(settings);
}
