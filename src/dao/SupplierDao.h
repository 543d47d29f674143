#pragma once

#include "dao/PartyRegister.h"
#include "dao/SupplierInfo.h"

#include <QList>
#include <QStringList>

// The supplier register.
class SupplierDao : public PartyRegister {
public:
    SupplierDao();

    // Every supplier with only Id and SupplierName filled, in Id order: the
    // pick lists of the purchase and return forms.
    QList<SupplierInfo> GetSupplierList();

    // The supplier grid: SupplierName, Addr, Source, Level (the grade), Phone
    // (fixed), MobilePhone, EMail, QQ, WangWang, Rem, Id; no total row.
    // Filters: the name contains `nameText` as typed, blanks included (none
    // when it is empty after trimming or is "0"); source and grade ids unless
    // -1. A supplier whose source or grade has no Codes row is not listed.
    static SqlStatement GetSupplierQrySql(const QString& nameText, qint64 supplierType,
                                          qint64 supplierLevel);

    // Texts are stored as given; Id is ignored by AddSupplier (LastInsertId()
    // tells the new one) and is the key of UpdateSupplier.
    void AddSupplier(const SupplierInfo& info);
    // The whole stored record; Id -1 when there is no such supplier.
    SupplierInfo GetSupplier(qint64 id);
    void UpdateSupplier(const SupplierInfo& info);
    void DeleteSupplier(qint64 id);

    // Appends every supplier's e-mail text (empty ones included), in Id order.
    void GetSupplierEMails(QStringList& list);
};
