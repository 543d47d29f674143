/*
 * Binds the shared party register to the SupplierInfo table, its name, source and grade columns,
 * and the grid's select list. SupplierInfo is mapped to column values for add and update, and a
 * single row is read back column by column. Listing, grid SQL, deletion and e-mail collection are
 * handed to the register's helpers.
 */
#include "dao/SupplierDao.h"

namespace {

// The select list refers to the aliases a, b and c, so the register's grid query has to supply
// those joins. Source and Level are the FullName texts of the two Codes rows.
const PartyTable Table{QStringLiteral("SupplierInfo"),
                       QStringLiteral("SupplierName"),
                       QStringLiteral("SupplierType"),
                       QStringLiteral("SupplierLevel"),
                       QStringLiteral("a.SupplierName as SupplierName, a.Addr as Addr, "
                                      "b.FullName as Source, c.FullName as Level, "
                                      "a.Phone as Phone, a.MobilePhone as MobilePhone, "
                                      "a.EMail as EMail, a.QQ as QQ, a.WangWang as WangWang, "
                                      "a.Rem as Rem, a.Id as Id, a.RowVersion as RowVersion"),
                       false};

// Holds every stored column except Id and RowVersion; UpdateSupplier passes those separately as
// the key and the version.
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
        // Only Id and name are filled; the other fields keep their defaults (-1 codes, empty
        // texts).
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

SupplierInfo SupplierDao::GetSupplier(qint64 id) {
    QSqlQuery& query = OpenSql(
        {QStringLiteral(
             "select Id, SupplierName, Addr, SupplierType, SupplierLevel, Phone, "
             "MobilePhone, EMail, QQ, WangWang, Rem, RowVersion from SupplierInfo where Id = ?;"),
         {id}});
    SupplierInfo info;
    // When there is no row, info keeps its defaults, so Id stays -1.
    if (query.next()) {
        info.Id = query.value(0).toLongLong();
        info.SupplierName = query.value(1).toString();
        info.Addr = query.value(2).toString();
        info.SupplierType = query.value(3).toLongLong();
        info.SupplierLevel = query.value(4).toLongLong();
        info.Phone = query.value(5).toString();
        info.MobilePhone = query.value(6).toString();
        info.EMail = query.value(7).toString();
        info.QQ = query.value(8).toString();
        info.WangWang = query.value(9).toString();
        info.Rem = query.value(10).toString();
        info.RowVersion = query.value(11).toLongLong();
    }
    // Ends the result set on the query returned by reference before that query is used again.
    query.finish();
    return info;
}

void SupplierDao::UpdateSupplier(const SupplierInfo& info) {
    // The RowVersion that GetSupplier read goes back here, so a save based on an older read can be
    // refused.
    Update(info.Id, Row(info), info.RowVersion);
}

void SupplierDao::DeleteSupplier(qint64 id) {
    Delete(id);
}

void SupplierDao::GetSupplierEMails(QStringList& list) {
    list += EMails();
}
