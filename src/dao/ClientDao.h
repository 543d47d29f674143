#pragma once

#include "dao/ClientInfo.h"
#include "dao/PartyRegister.h"

#include <QList>
#include <QStringList>

// The client register.
class ClientDao : public PartyRegister {
public:
    ClientDao();

    // Every client with only Id, ClientName and Phone filled, in Id order:
    // the pick lists of the sales and return forms.
    QList<ClientInfo> GetClientList();
    // Whether another client (Id other than `exceptId`) has this very name.
    bool NameTaken(const QString& name, qint64 exceptId);

    // The client grid: ClientName, Source, Phone, EMail, QQ, MSN, WangWang,
    // Level (the grade), Addr, Rem, Id; no total row. Filters:
    // the name contains `nameText` trimmed (none when that is empty or the
    // text is "0"); source and grade ids unless -1. A client whose source or
    // grade has no Codes row is not listed.
    static SqlStatement GetClientQrySql(const QString& nameText, qint64 clientType,
                                        qint64 clientLevel);

    // Texts are stored as given; Id is ignored by AddClient (LastInsertId()
    // tells the new one) and is the key of UpdateClient.
    void AddClient(const ClientInfo& info);
    // The whole stored record; Id -1 when there is no such client.
    ClientInfo GetClient(qint64 id);
    void UpdateClient(const ClientInfo& info);
    void DeleteClient(qint64 id);

    // Appends every client's e-mail text (empty ones included), in Id order.
    void GetClientEMails(QStringList& list);
};
