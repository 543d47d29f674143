#pragma once

#include "dao/BaseDao.h"
#include "dao/SqlStatement.h"

#include <QDate>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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
    static QString SettingChange() { return QStringLiteral("SettingChange"); }
    static QString PermissionChange() { return QStringLiteral("PermissionChange"); }
    static QString Deletion() { return QStringLiteral("Deletion"); }

    // Adds an entry for the SysUser `userId` (its name as it stands now).
    // Joins the caller's transaction when one is open. Throws DbError.
    void Append(qint64 userId, const QString& kind, const QString& before, const QString& after,
                const QDateTime& when = QDateTime::currentDateTime());
    // The same for the program's operator (DBMgr::Operator); nothing when
    // nobody is logged in (the data layer's own tests, the command line).
    void Record(const QString& kind, const QString& before, const QString& after);
    // Every entry, oldest first.
    QList<OperationLogEntry> Entries();
    // Every kind an entry is stored under, in the order filters offer them.
    static QStringList Kinds();
    // The listing of the entries from `from` to `to` (whole days), newest first:
    // LogTime, UserName, KindName (the kind as KindName shows it), BeforeText,
    // AfterText. A `userId` below 1 or an empty `kind` does not filter.
    static SqlStatement ListingSql(const QDate& from, const QDate& to, qint64 userId,
                                   const QString& kind);

    // "结账", "反结账", "修改期初现金", "数据导入", "单据作废", "负库存设置", "设置修改",
    // "权限修改", "删除资料"; an unknown kind is shown as stored.
    static QString KindName(const QString& kind);
};
