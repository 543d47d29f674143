#pragma once

#include "dao/BaseDao.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One entry of the operation log: who did what, when, and the state before
// and after as text.
struct OperationLogEntry {
    qint64 Id = -1;
    QDateTime Time;
    qint64 UserId = -1;
    QString UserName;
    QString Kind;
    QString Before;
    QString After;
};

// The append-only log of what administrators did. The database itself
// refuses to change or delete an entry.
class OperationLogDao : public BaseDao {
public:
    // Kinds of entries (stored as these keys; KindName gives the text).
    static QString PeriodClose() { return QStringLiteral("PeriodClose"); }
    static QString PeriodReopen() { return QStringLiteral("PeriodReopen"); }
    static QString OpeningCash() { return QStringLiteral("OpeningCash"); }
    static QString DataImport() { return QStringLiteral("DataImport"); }
    static QString DocumentVoid() { return QStringLiteral("DocumentVoid"); }
    static QString NegativeStock() { return QStringLiteral("NegativeStock"); }

    // Adds an entry for the SysUser `userId` (its name as it stands now).
    // Joins the caller's transaction when one is open. Throws DbError.
    void Append(qint64 userId, const QString& kind, const QString& before, const QString& after,
                const QDateTime& when = QDateTime::currentDateTime());
    // Every entry, oldest first.
    QList<OperationLogEntry> Entries();

    // "结账", "反结账", "修改期初现金", "数据导入", "单据作废", "负库存设置"; an unknown kind is
    // shown as stored.
    static QString KindName(const QString& kind);
};
