/*
 * Runs the database's integrity check on a BaseDao connection and gathers one string per result
 * row.
 */
#include "dao/IntegrityCheck.h"
#include "dao/SqliteDialect.h"

#include "dao/BaseDao.h"

namespace IntegrityCheck {

QStringList Run(int limit) {
    BaseDao dao;
    QSqlQuery& query = dao.OpenSql(SqlStatement(SqliteDialect::IntegrityCheck(qMax(limit, 1))));
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    query.finish();
    // A lone "ok" row means a sound file.
    if (found == QStringList{QStringLiteral("ok")})
        return {};
    return found;
}

} // namespace IntegrityCheck
