#pragma once

#include "core/labels/LabelSheet.h"

#include <QDate>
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

// The last login-time backup (section "Backup"): its day and the data's mark then.
struct BackupMark {
    QDate LastDay;
    QString Signature;
};
BackupMark ReadBackupMark();
void WriteBackupMark(const BackupMark& mark);
// How many login-time backups are kept ("Backup/Keep", at least 1). A file
// without the key gets the default written, so it can be found and changed.
constexpr int DefaultBackupKeep = 10;
int ReadBackupKeep();

// The day the low-stock notice was last shown ("Notice/LowStockDay"); invalid when never.
QDate ReadLowStockNoticeDay();
void WriteLowStockNoticeDay(const QDate& day);

// The label sheet last used in "打印标签" (section "Labels"); the default
// sheet when none was saved, any missing or unusable value its default's.
LabelSheet ReadLabelSheet();
void WriteLabelSheet(const LabelSheet& sheet);
