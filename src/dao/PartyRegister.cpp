/*
 * Reads and changes one party register, the client or the supplier table, as the PartyTable given
 * at construction names it. Every query builds its SQL from that table's name and column names.
 * The static GridSql takes the table as a parameter, so it needs no instance. Delete reads the
 * row's name first so it can log it after the row is gone, all inside one transaction.
 */
#include "dao/PartyRegister.h"

#include "dao/Transaction.h"

#include "dao/OperationLogDao.h"

#include "dao/SqlDialect.h"

QList<QPair<qint64, QString>> PartyRegister::IdsAndNames() {
    QList<QPair<qint64, QString>> list;
    QSqlQuery& query = OpenSql(
        QStringLiteral("select Id, %1 from %2 order by Id;").arg(table_.NameColumn, table_.Table));
    while (query.next())
        list.append({query.value(0).toLongLong(), query.value(1).toString()});
    query.finish();
    return list;
}

SqlStatement PartyRegister::GridSql(const PartyTable& table, const QString& nameText, qint64 type,
                                    qint64 level) {
    SqlStatement sql(QStringLiteral("select %1 from %2 a, Codes b, Codes c "
                                    "where a.%3 = b.Id and a.%4 = c.Id")
                         .arg(table.GridColumns, table.Table, table.TypeColumn, table.LevelColumn));
    // With TrimNameFilter off, blanks stay in the searched text, so "  ab " matches only names
    // that contain "  ab ". The test that decides whether to filter at all always looks at the
    // trimmed text.
    const QString sought = table.TrimNameFilter ? nameText.trimmed() : nameText;
    if (nameText != QStringLiteral("0") && !nameText.trimmed().isEmpty())
        sql += {QStringLiteral(" and ") +
                    SqlDialect::Contains(QStringLiteral("a.") + table.NameColumn),
                {SqlDialect::ContainsValue(sought)}};
    if (type != -1)
        sql += {QStringLiteral(" and a.%1 = ?").arg(table.TypeColumn), {type}};
    if (level != -1)
        sql += {QStringLiteral(" and a.%1 = ?").arg(table.LevelColumn), {level}};
    // Listed in the order the rows were registered.
    sql += " order by a.Id;";
    return sql;
}

void PartyRegister::Update(qint64 id, const ColumnValues& row, qint64 version) {
    UpdateUnchangedRow(table_.Table, row, id, version);
}

void PartyRegister::Delete(qint64 id) {
    // The name read, the delete and the log entry share one Transaction, which is committed only
    // at the end.
    Transaction transaction;
    const QVariant name = Scalar(
        {QStringLiteral("select %1 from %2 where Id = ?").arg(table_.NameColumn, table_.Table),
         {id}});
    DeleteRecord(table_.Table, QStringLiteral("Id"), id);
    // A missing row gives an invalid name, so the delete still runs but nothing is logged.
    if (name.isValid()) {
        const QString what = table_.Table == QLatin1String("ClientInfo")
                                 ? QStringLiteral("客户 %1")
                                 : QStringLiteral("供应商 %1");
        OperationLogDao().Record(OperationLogDao::Deletion(), what.arg(name.toString()), QString());
    }
    transaction.Commit();
}

QStringList PartyRegister::EMails() {
    QStringList list;
    QSqlQuery& query =
        OpenSql(QStringLiteral("select EMail from %1 order by Id;").arg(table_.Table));
    while (query.next())
        list.append(query.value(0).toString());
    query.finish();
    return list;
}
