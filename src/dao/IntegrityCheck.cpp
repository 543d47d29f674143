#include "dao/IntegrityCheck.h"
#include "dao/SqliteDialect.h"

#include "dao/BaseDao.h"
#include "dao/SqlDialect.h"

namespace IntegrityCheck {

QStringList Run(int limit) {
    // A server keeps its own storage sound; its administrator checks it.
    const QString check = Dialect().IntegrityCheck(limit);
    if (check.isEmpty())
        return {};
    BaseDao dao;
    QSqlQuery& query = dao.OpenSql(SqlStatement(check));
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    query.finish();
    if (found == QStringList{QStringLiteral("ok")})
        return {};
    return found;
}

} // namespace IntegrityCheck
