#pragma once

#include <QString>

// A registered supplier (a SupplierInfo row). SupplierType and SupplierLevel
// are Codes ids of the "ComeFrom" and "SupplierLevel" lists.
struct SupplierInfo {
    qint64 Id = -1;
    QString SupplierName;
    QString Addr;
    qint64 SupplierType = -1;
    qint64 SupplierLevel = -1;
    QString Phone; // fixed line
    QString MobilePhone;
    QString EMail;
    QString QQ;
    QString WangWang;
    QString Rem;
    qint64 RowVersion = 0; // moved on by every save; a save of an older one is refused
};
