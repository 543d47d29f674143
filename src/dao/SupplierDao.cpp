#include "dao/SupplierDao.h"

namespace {

const PartyTable Table{QStringLiteral("SupplierInfo"),
                       QStringLiteral("SupplierName"),
                       QStringLiteral("SupplierType"),
                       QStringLiteral("SupplierLevel"),
                       QStringLiteral("a.SupplierName, a.Addr, b.FullName, c.FullName, a.Phone, "
                                      "a.MobilePhone, a.EMail, a.QQ, a.WangWang, a.Rem, a.Id"),
                       false};

ColumnValues Row(const SupplierInfo& info) {
    return {{QStringLiteral("SupplierName"), info.SupplierName},
            {QStringLiteral("Addr"), info.Addr},
            {QStringLiteral("SupplierType"), info.SupplierType},
            {QStringLiteral("SupplierLevel"), info.SupplierLevel},
            {QStringLiteral("Phone"), info.Phone},
            {QStringLiteral("MobilePhone"), info.MobilePhone},
            {QStringLiteral("EMail"), info.EMail},
            {QStringLiteral("QQ"), info.QQ},
            {QStringLiteral("WangWang"), info.WangWang},
            {QStringLiteral("Rem"), info.Rem}};
}

} // namespace

SupplierDao::SupplierDao() : PartyRegister(Table) {}

QList<SupplierInfo> SupplierDao::GetSupplierList() {
    QList<SupplierInfo> list;
    for (const auto& [id, name] : IdsAndNames()) {
        SupplierInfo info;
        info.Id = id;
        info.SupplierName = name;
        list.append(info);
    }
    return list;
}

SqlStatement SupplierDao::GetSupplierQrySql(const QString& nameText, qint64 supplierType,
                                            qint64 supplierLevel) {
    return GridSql(Table, nameText, supplierType, supplierLevel);
}

void SupplierDao::AddSupplier(const SupplierInfo& info) {
    Add(Row(info));
}

void SupplierDao::UpdateSupplier(const SupplierInfo& info) {
    Update(info.Id, Row(info));
}

void SupplierDao::DeleteSupplier(qint64 id) {
    Delete(id);
}

void SupplierDao::GetSupplierEMails(QStringList& list) {
    list += EMails();
}
