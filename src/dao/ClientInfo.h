#pragma once

#include <QString>

// A registered client (a ClientInfo row). ClientType and ClientLevel are
// Codes ids of the "ComeFrom" and "ClientLevel" lists.
struct ClientInfo {
    qint64 Id = -1;
    qint64 ClientType = -1;
    QString ClientName;
    QString Phone;
    QString EMail;
    QString QQ;
    QString MSN;
    QString WangWang;
    qint64 ClientLevel = -1;
    QString Addr;
    QString Rem;
    qint64 RowVersion = 0; // moved on by every save; a save of an older one is refused
};
