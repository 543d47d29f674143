/*
 * Keeps the workstation's small settings in the same settings file: database and backup paths, the
 * main module id, the last backup mark, how many backups to keep, the last low-stock notice day
 * and the label sheet. Every function opens its own QSettings and closes it on return. Every
 * writer except ReadBackupKeep goes through Flush, which throws std::runtime_error when the file
 * cannot be written. Days are stored as ISO text, and a missing or malformed day reads back as an
 * invalid QDate. The label sheet is read value by value, and any bad value keeps the sheet's
 * default.
 */
#include "core/settings/SettingsFile.h"

#include "core/messages/Messages.h"
#include "dao/AppPaths.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

const QString DataPathKey = QStringLiteral("Infos/DataPath");
const QString BakDataPathKey = QStringLiteral("Infos/BakDataPath");
const QString MainModuleIdKey = QStringLiteral("Infos/MainModuleId");
const QString BackupDayKey = QStringLiteral("Backup/LastDay");
const QString BackupSignatureKey = QStringLiteral("Backup/Signature");
const QString BackupKeepKey = QStringLiteral("Backup/Keep");
const QString LowStockDayKey = QStringLiteral("Notice/LowStockDay");

// sync() writes at once, so a file that cannot be written shows in status() here and becomes an
// exception, not a silent loss.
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
    // A missing key, or one that is not a number, reads as 0.
    return settings.value(MainModuleIdKey, 0).toInt();
}

void WriteMainModuleId(int n) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.setValue(MainModuleIdKey, n);
    Flush(settings);
}

BackupMark ReadBackupMark() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    // An invalid LastDay or an empty Signature makes BackupDao::IsDue report a backup as due.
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
    // A missing key is written with its default, so users find it in the file. This path calls
    // sync() directly, not Flush, so a failed write still returns the default.
    if (!settings.contains(BackupKeepKey)) {
        settings.setValue(BackupKeepKey, DefaultBackupKeep);
        settings.sync();
        return DefaultBackupKeep;
    }
    bool ok = false;
    const int keep = settings.value(BackupKeepKey).toInt(&ok);
    // A value that is not a number gives the default of 10. Numbers below 1 are raised to 1: "0"
    // and "-5" give 1, while "7" gives 7.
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

namespace {

const QString LabelGroup = QStringLiteral("Labels");

// The sheet's numbers by key, so reading and writing name them once.
struct LabelNumber {
    const char* Key;
    // The pointer to member lets one table drive both ReadLabelSheet and WriteLabelSheet, so each
    // key is named only once.
    double LabelSheet::*Field;
};
constexpr LabelNumber LabelNumbers[] = {
    {"LabelWidth", &LabelSheet::LabelWidth}, {"LabelHeight", &LabelSheet::LabelHeight},
    {"LeftMargin", &LabelSheet::LeftMargin}, {"TopMargin", &LabelSheet::TopMargin},
    {"ColumnGap", &LabelSheet::ColumnGap},   {"RowGap", &LabelSheet::RowGap},
    {"PaperWidth", &LabelSheet::PaperWidth}, {"PaperHeight", &LabelSheet::PaperHeight},
};

} // namespace

LabelSheet ReadLabelSheet() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.beginGroup(LabelGroup);
    LabelSheet sheet;
    bool ok = false;
    // Kind is taken only when it equals one of the two Paper values; 5 or text keeps the default
    // sheet's kind.
    const int kind = settings.value(QStringLiteral("Kind")).toInt(&ok);
    if (ok && (kind == int(LabelSheet::Paper::Sheet) || kind == int(LabelSheet::Paper::Roll)))
        sheet.Kind = LabelSheet::Paper(kind);
    // Rows and Columns must parse as integers above 0; "0" or "abc" keeps the default count.
    for (auto [key, field] :
         {std::pair{"Rows", &LabelSheet::Rows}, std::pair{"Columns", &LabelSheet::Columns}}) {
        const int value = settings.value(QLatin1String(key)).toInt(&ok);
        if (ok && value > 0)
            sheet.*field = value;
    }
    for (const LabelNumber& number : LabelNumbers) {
        const double value = settings.value(QLatin1String(number.Key)).toDouble(&ok);
        // Zero is accepted, but a negative, NaN or infinite value keeps the default. For example,
        // "-1" is ignored while "0" sets the field to 0.
        if (ok && std::isfinite(value) && value >= 0)
            sheet.*number.Field = value;
    }
    return sheet;
}

void WriteLabelSheet(const LabelSheet& sheet) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.beginGroup(LabelGroup);
    // Kind is stored as the enum's integer, which is the form ReadLabelSheet checks against.
    settings.setValue(QStringLiteral("Kind"), int(sheet.Kind));
    settings.setValue(QStringLiteral("Rows"), sheet.Rows);
    settings.setValue(QStringLiteral("Columns"), sheet.Columns);
    for (const LabelNumber& number : LabelNumbers)
        settings.setValue(QLatin1String(number.Key), sheet.*number.Field);
    settings.endGroup();
    Flush(settings);
}
