/*
 * Writes and reads the OperationLog table. Append stores one entry with the user's name as it
 * stands now, and Record does the same for the logged-in operator. Entries loads every row, and
 * ListingSql builds a filtered query for display. KindName and Kinds map the stored keys to
 * translated labels, and ListingSql writes those labels into the SQL so the database returns them.
 */
#include "dao/OperationLogDao.h"

#include "dao/DBMgr.h"

#include <QCoreApplication>

namespace {

// LogTime's stored text form. Its fixed width makes text order match time order, which
// ListingSql's range comparison relies on.
const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

void OperationLogDao::Append(qint64 userId, const QString& kind, const QString& before,
                             const QString& after, const QDateTime& when) {
    static const QString name = QStringLiteral("select UserName from SysUser where Id = ?");
    // An unknown user id gives an empty name rather than an error.
    const QString userName = Scalar(SqlStatement(name, {userId}), QStringLiteral("")).toString();
    // A null before or after text is stored as an empty string.
    InsertRecord(QStringLiteral("OperationLog"),
                 {{QStringLiteral("LogTime"), when.toString(TimeFormat)},
                  {QStringLiteral("UserId"), userId},
                  {QStringLiteral("UserName"), userName},
                  {QStringLiteral("LogKind"), kind},
                  {QStringLiteral("BeforeText"), before.isNull() ? QStringLiteral("") : before},
                  {QStringLiteral("AfterText"), after.isNull() ? QStringLiteral("") : after}});
}

void OperationLogDao::Record(const QString& kind, const QString& before, const QString& after) {
    // An operator id of 0 or below means nobody is logged in, so nothing is written.
    const qint64 user = DBMgr::Instance().Operator();
    if (user > 0)
        Append(user, kind, before, after);
}

QList<OperationLogEntry> OperationLogDao::Entries() {
    QList<OperationLogEntry> entries;
    QSqlQuery& query = OpenSql(
        SqlStatement(QStringLiteral("select Id, LogTime, UserId, UserName, LogKind, "
                                    "BeforeText, AfterText from OperationLog order by Id")));
    // Columns are read by position, in the select's order. A LogTime that does not parse gives an
    // invalid QDateTime.
    while (query.next())
        entries.append({query.value(0).toLongLong(),
                        QDateTime::fromString(query.value(1).toString(), TimeFormat),
                        query.value(2).toLongLong(), query.value(3).toString(),
                        query.value(4).toString(), query.value(5).toString(),
                        query.value(6).toString()});
    query.finish();
    return entries;
}

QString OperationLogDao::KindName(const QString& kind) {
    if (kind == PeriodClose())
        return QCoreApplication::translate("OperationLogDao", "结账");
    if (kind == PeriodReopen())
        return QCoreApplication::translate("OperationLogDao", "反结账");
    if (kind == OpeningCash())
        return QCoreApplication::translate("OperationLogDao", "修改期初现金");
    if (kind == DataImport())
        return QCoreApplication::translate("OperationLogDao", "数据导入");
    if (kind == DocumentVoid())
        return QCoreApplication::translate("OperationLogDao", "单据作废");
    if (kind == NegativeStock())
        return QCoreApplication::translate("OperationLogDao", "负库存设置");
    if (kind == SettingChange())
        return QCoreApplication::translate("OperationLogDao", "设置修改");
    if (kind == PermissionChange())
        return QCoreApplication::translate("OperationLogDao", "权限修改");
    if (kind == Deletion())
        return QCoreApplication::translate("OperationLogDao", "删除资料");
    return kind;
}

QStringList OperationLogDao::Kinds() {
    return {PeriodClose(),   PeriodReopen(),  OpeningCash(),      DataImport(), DocumentVoid(),
            NegativeStock(), SettingChange(), PermissionChange(), Deletion()};
}

SqlStatement OperationLogDao::ListingSql(const QDate& from, const QDate& to, qint64 userId,
                                         const QString& kind) {
    // The kind's name comes from the statement, so the grid and the export show
    // the same text in the interface's language.
    SqlStatement name(QStringLiteral("case LogKind"));
    // Each kind adds one WHEN branch with its key and label bound as parameters. The nine kinds
    // bind eighteen values ahead of the two date bounds.
    for (const QString& known : Kinds())
        name += SqlStatement(QStringLiteral(" when cast(? as text) then cast(? as text)"),
                             {known, KindName(known)});
    // Kinds not in the list are shown as their stored key.
    name += SqlStatement(QStringLiteral(" else LogKind end"));
    // LogTime holds the time after the date, so the end day runs to its last second.
    SqlStatement sql =
        SqlStatement(
            QStringLiteral("select Id as Id, LogTime as LogTime, UserName as UserName, ")) +
        name +
        SqlStatement(QStringLiteral(" as KindName, BeforeText as BeforeText, "
                                    "AfterText as AfterText from OperationLog "
                                    "where LogTime >= ? and LogTime < ?"),
                     {from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate)});
    if (userId > 0)
        sql += SqlStatement(QStringLiteral(" and UserId = ?"), {userId});
    if (!kind.isEmpty())
        sql += SqlStatement(QStringLiteral(" and LogKind = ?"), {kind});
    // Id breaks ties between entries logged in the same second, keeping newest first.
    sql += SqlStatement(QStringLiteral(" order by LogTime desc, Id desc"));
    return sql;
}
