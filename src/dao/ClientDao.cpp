#include "dao/ClientDao.h"

namespace {

const PartyTable Table{QStringLiteral("ClientInfo"),
                       QStringLiteral("ClientName"),
                       QStringLiteral("ClientType"),
                       QStringLiteral("ClientLevel"),
                       QStringLiteral("a.ClientName, b.FullName, a.Phone, a.EMail, a.QQ, a.MSN, "
                                      "a.WangWang, c.FullName, a.Addr, a.Rem, a.Id"),
                       true};

ColumnValues Row(const ClientInfo& info) {
    return {{QStringLiteral("ClientName"), info.ClientName},
            {QStringLiteral("ClientType"), info.ClientType},
            {QStringLiteral("Phone"), info.Phone},
            {QStringLiteral("EMail"), info.EMail},
            {QStringLiteral("QQ"), info.QQ},
            {QStringLiteral("MSN"), info.MSN},
            {QStringLiteral("WangWang"), info.WangWang},
            {QStringLiteral("ClientLevel"), info.ClientLevel},
            {QStringLiteral("Addr"), info.Addr},
            {QStringLiteral("Rem"), info.Rem}};
}

} // namespace

ClientDao::ClientDao() : PartyRegister(Table) {}

QList<ClientInfo> ClientDao::GetClientList() {
    QList<ClientInfo> list;
    for (const auto& [id, name] : IdsAndNames()) {
        ClientInfo info;
        info.Id = id;
        info.ClientName = name;
        list.append(info);
    }
    return list;
}

SqlStatement ClientDao::GetClientQrySql(const QString& nameText, qint64 clientType,
                                        qint64 clientLevel) {
    return GridSql(Table, nameText, clientType, clientLevel);
}

void ClientDao::AddClient(const ClientInfo& info) {
    Add(Row(info));
}

void ClientDao::UpdateClient(const ClientInfo& info) {
    Update(info.Id, Row(info));
}

void ClientDao::DeleteClient(qint64 id) {
    Delete(id);
}

void ClientDao::GetClientEMails(QStringList& list) {
    list += EMails();
}
