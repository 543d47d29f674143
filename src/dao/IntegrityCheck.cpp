#include "dao/IntegrityCheck.h"

#include "dao/BaseDao.h"

namespace IntegrityCheck {

QStringList Run(int limit) {
    BaseDao dao;
    QSqlQuery& query =
        dao.OpenSql(SqlStatement(QStringLiteral("PRAGMA integrity_check(%1)").arg(qMax(limit, 1))));
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    query.finish();
    if (found == QStringList{QStringLiteral("ok")})
        return {};
    return found;
}

} // namespace IntegrityCheck
