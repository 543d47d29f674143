#include "dao/ClientDao.h"

#include "dao/SqlDialect.h"

namespace {

const QString Table = QStringLiteral("ClientInfo");

const QStringList Fields = {QStringLiteral("ClientName"), QStringLiteral("ClientType"),
                            QStringLiteral("Phone"),      QStringLiteral("EMail"),
                            QStringLiteral("QQ"),         QStringLiteral("MSN"),
                            QStringLiteral("WangWang"),   QStringLiteral("ClientLevel"),
                            QStringLiteral("Addr"),       QStringLiteral("Rem")};

QVariantList Values(const ClientInfo& info) {
    return {info.ClientName, info.ClientType, info.Phone,       info.EMail, info.QQ,
            info.MSN,        info.WangWang,   info.ClientLevel, info.Addr,  info.Rem};
}

} // namespace

QList<ClientInfo> ClientDao::GetClientList() {
    QList<ClientInfo> list;
    QSqlQuery& query = OpenSql("select Id, ClientName from ClientInfo order by Id;");
    while (query.next()) {
        ClientInfo info;
        info.Id = query.value(0).toLongLong();
        info.ClientName = query.value(1).toString();
        list.append(info);
    }
    query.finish();
    return list;
}

SqlStatement ClientDao::GetClientQrySql(const QString& nameText, qint64 clientType,
                                        qint64 clientLevel) {
    SqlStatement sql("select a.ClientName, b.FullName, a.Phone, a.EMail, a.QQ, a.MSN, "
                     "a.WangWang, c.FullName, a.Addr, a.Rem, a.Id "
                     "from ClientInfo a, Codes b, Codes c "
                     "where a.ClientType = b.Id and a.ClientLevel = c.Id");
    const QString name = nameText.trimmed();
    if (nameText != QStringLiteral("0") && !name.isEmpty())
        sql += {QStringLiteral(" and ") + SqlDialect::Contains(QStringLiteral("a.ClientName")),
                {SqlDialect::ContainsValue(name)}};
    if (clientType != -1)
        sql += {QStringLiteral(" and a.ClientType = ?"), {clientType}};
    if (clientLevel != -1)
        sql += {QStringLiteral(" and a.ClientLevel = ?"), {clientLevel}};
    // Listed in the order the clients were registered.
    sql += " order by a.Id;";
    return sql;
}

void ClientDao::AddClient(const ClientInfo& info) {
    InsertRecord(Table, Fields, Values(info));
}

void ClientDao::UpdateClient(const ClientInfo& info) {
    UpdateRecordById(Table, Fields, Values(info), QStringLiteral("Id"), info.Id);
}

void ClientDao::DeleteClient(qint64 id) {
    DeleteRecord(Table, QStringLiteral("Id"), id);
}

void ClientDao::GetClientEMails(QStringList& list) {
    QSqlQuery& query = OpenSql("select EMail from ClientInfo order by Id;");
    while (query.next())
        list.append(query.value(0).toString());
    query.finish();
}
