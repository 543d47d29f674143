/*
 * Gives the shared PartyRegister the ClientInfo table's description and maps ClientInfo to and
 * from its rows. Add, update, delete, the grid and the e-mail list go through the PartyRegister
 * members using that description. The pick list, the single-record read and the name check query
 * ClientInfo directly on the connection's reusable prepared statements. Each such query is
 * finished after its rows are read.
 */
#include "dao/ClientDao.h"

namespace {

// Grid columns join the source and grade names through the aliases b and c; the select ends with
// Id and RowVersion.
const PartyTable Table{
    QStringLiteral("ClientInfo"),
    QStringLiteral("ClientName"),
    QStringLiteral("ClientType"),
    QStringLiteral("ClientLevel"),
    QStringLiteral("a.ClientName as ClientName, b.FullName as Source, "
                   "a.Phone as Phone, a.EMail as EMail, a.QQ as QQ, "
                   "a.MSN as MSN, a.WangWang as WangWang, c.FullName as Level, "
                   "a.Addr as Addr, a.Rem as Rem, a.Id as Id, a.RowVersion as RowVersion"),
    true};

// Each value sits beside its column name. Id and RowVersion are left out: the key and version
// travel separately.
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
    QSqlQuery& query =
        OpenSql(QStringLiteral("select Id, ClientName, Phone from ClientInfo order by Id;"));
    while (query.next()) {
        ClientInfo info;
        info.Id = query.value(0).toLongLong();
        info.ClientName = query.value(1).toString();
        info.Phone = query.value(2).toString();
        list.append(info);
    }
    // Finishing frees the shared prepared statement, so the same text can run again.
    query.finish();
    return list;
}

bool ClientDao::NameTaken(const QString& name, qint64 exceptId) {
    // With `exceptId` -1 (a new client) every row with the name counts. For example, two clients
    // named alike give count 2, so the name is taken.
    return Scalar(SqlStatement(QStringLiteral("select count(*) from ClientInfo "
                                              "where ClientName = ? and Id <> ?;"),
                               {name, exceptId}),
                  0)
               .toInt() > 0;
}

SqlStatement ClientDao::GetClientQrySql(const QString& nameText, qint64 clientType,
                                        qint64 clientLevel) {
    return GridSql(Table, nameText, clientType, clientLevel);
}

void ClientDao::AddClient(const ClientInfo& info) {
    Add(Row(info));
}

ClientInfo ClientDao::GetClient(qint64 id) {
    QSqlQuery& query =
        OpenSql({QStringLiteral("select Id, ClientName, ClientType, Phone, EMail, "
                                "QQ, MSN, WangWang, ClientLevel, Addr, Rem, RowVersion "
                                "from ClientInfo where Id = ?;"),
                 {id}});
    ClientInfo info;
    // Values are read by position, so the indexes must follow the select list's order. When no row
    // is found, the default Id of -1 is returned.
    if (query.next()) {
        info.Id = query.value(0).toLongLong();
        info.ClientName = query.value(1).toString();
        info.ClientType = query.value(2).toLongLong();
        info.Phone = query.value(3).toString();
        info.EMail = query.value(4).toString();
        info.QQ = query.value(5).toString();
        info.MSN = query.value(6).toString();
        info.WangWang = query.value(7).toString();
        info.ClientLevel = query.value(8).toLongLong();
        info.Addr = query.value(9).toString();
        info.Rem = query.value(10).toString();
        info.RowVersion = query.value(11).toLongLong();
    }
    query.finish();
    return info;
}

void ClientDao::UpdateClient(const ClientInfo& info) {
    // The version the form read goes with the write, so that a save over a newer version can be
    // refused.
    Update(info.Id, Row(info), info.RowVersion);
}

void ClientDao::DeleteClient(qint64 id) {
    Delete(id);
}

void ClientDao::GetClientEMails(QStringList& list) {
    // Appends to whatever `list` already holds and does not clear it.
    list += EMails();
}
