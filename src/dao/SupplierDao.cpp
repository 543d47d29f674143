#include "dao/SupplierDao.h"

#include "dao/SqlDialect.h"

namespace {

const QString Table = QStringLiteral("SupplierInfo");

const QStringList Fields = {QStringLiteral("SupplierName"), QStringLiteral("Addr"),
                            QStringLiteral("SupplierType"), QStringLiteral("SupplierLevel"),
                            QStringLiteral("Phone"),        QStringLiteral("MobilePhone"),
                            QStringLiteral("EMail"),        QStringLiteral("QQ"),
                            QStringLiteral("WangWang"),     QStringLiteral("Rem")};

QVariantList Values(const SupplierInfo& info) {
    return {info.SupplierName, info.Addr,  info.SupplierType, info.SupplierLevel, info.Phone,
            info.MobilePhone,  info.EMail, info.QQ,           info.WangWang,      info.Rem};
}

} // namespace

QList<SupplierInfo> SupplierDao::GetSupplierList() {
    QList<SupplierInfo> list;
    QSqlQuery& query = OpenSql("select Id, SupplierName from SupplierInfo order by Id;");
    while (query.next()) {
        SupplierInfo info;
        info.Id = query.value(0).toLongLong();
        info.SupplierName = query.value(1).toString();
        list.append(info);
    }
    query.finish();
    return list;
}

SqlStatement SupplierDao::GetSupplierQrySql(const QString& nameText, qint64 supplierType,
                                            qint64 supplierLevel) {
    SqlStatement sql("select a.SupplierName, a.Addr, b.FullName, c.FullName, a.Phone, "
                     "a.MobilePhone, a.EMail, a.QQ, a.WangWang, a.Rem, a.Id "
                     "from SupplierInfo a, Codes b, Codes c "
                     "where a.SupplierType = b.Id and a.SupplierLevel = c.Id");
    // Unlike the client filter, the typed blanks are part of the text sought.
    if (nameText != QStringLiteral("0") && !nameText.trimmed().isEmpty())
        sql += {QStringLiteral(" and ") + SqlDialect::Contains(QStringLiteral("a.SupplierName")),
                {SqlDialect::ContainsValue(nameText)}};
    if (supplierType != -1)
        sql += {QStringLiteral(" and a.SupplierType = ?"), {supplierType}};
    if (supplierLevel != -1)
        sql += {QStringLiteral(" and a.SupplierLevel = ?"), {supplierLevel}};
    // Listed in the order the suppliers were registered.
    sql += " order by a.Id;";
    return sql;
}

void SupplierDao::AddSupplier(const SupplierInfo& info) {
    InsertRecord(Table, Fields, Values(info));
}

void SupplierDao::UpdateSupplier(const SupplierInfo& info) {
    UpdateRecordById(Table, Fields, Values(info), QStringLiteral("Id"), info.Id);
}

void SupplierDao::DeleteSupplier(qint64 id) {
    DeleteRecord(Table, QStringLiteral("Id"), id);
}

void SupplierDao::GetSupplierEMails(QStringList& list) {
    QSqlQuery& query = OpenSql("select EMail from SupplierInfo order by Id;");
    while (query.next())
        list.append(query.value(0).toString());
    query.finish();
}
