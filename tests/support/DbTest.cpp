#include "support/DbTest.h"

#include "core/settings/CommonInfo.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"

#include <QSqlQuery>

void DbTest::SetUp() {
    dbPath = AppPaths::DefaultDataPath();
    DatabaseFile::Create(dbPath);
    DatabaseFile::Open(dbPath, QStringLiteral("test"));
    DBMgr::Instance().SetConnection(QStringLiteral("test"));
}

void DbTest::TearDown() {
    DBMgr::Destroy();
    CommonInfo::Destroy();
}

QVariant DbTest::Value(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}

int DbTest::Count(const QString& table) {
    return Value(QStringLiteral("select count(*) from ") + table).toInt();
}
