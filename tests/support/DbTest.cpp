/*
 * Sets up and tears down the database each DbTest runs against, either a SQLite file or a fresh
 * database on the shared PostgreSQL server. Also offers small queries that read single values from
 * it.
 */
#include "support/DbTest.h"

#include "core/settings/CommonInfo.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/ServerDatabase.h"
#include "support/PgServer.h"
#include <QSqlDatabase>

#include <QSqlQuery>

#include <cstdio>

bool DbTest::OnServer() {
    // Either variable is enough: a named cluster, or the engine set to postgres.
    return !qEnvironmentVariableIsEmpty("VENDALO_TEST_PG") ||
           qEnvironmentVariable("VENDALO_TEST_ENGINE") == QStringLiteral("postgres");
}

bool DbTest::NoServerForThisRun() {
    if (!OnServer() || PgServer::Shared().Unavailable().isEmpty())
        return false;
    // The line copies gtest's own skip output, so the run reads like one with skipped tests.
    printf("[  SKIPPED ] no PostgreSQL server on this machine: %s\n",
           qPrintable(PgServer::Shared().Unavailable()));
    return true;
}

void DbTest::SetUp() {
    if (OnServer()) {
        PgServer& server = PgServer::Shared();
        if (!server.Unavailable().isEmpty())
            GTEST_SKIP() << "no PostgreSQL server on this machine: "
                         << server.Unavailable().toStdString();
        // A server that exists but reports a problem is a failure, not a skip.
        ASSERT_TRUE(server.Problem().isEmpty()) << server.Problem().toStdString();
        server.Connect(QStringLiteral("test"), server.NewDatabase());
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("test"));
        // The new database is empty, so the schema is created before the connection is registered.
        ServerDatabase::Create(db);
        DBMgr::Instance().SetConnection(QStringLiteral("test"));
        // No file: a test that handles one by mistake touches only the test's home.
        dbPath = AppPaths::DefaultDataPath() + QStringLiteral(".not-on-the-server");
        return;
    }
    dbPath = AppPaths::DefaultDataPath();
    DatabaseFile::Create(dbPath);
    DatabaseFile::Open(dbPath, QStringLiteral("test"));
    DBMgr::Instance().SetConnection(QStringLiteral("test"));
}

void DbTest::TearDown() {
    // Both singletons are dropped, so the next test builds its own connection and settings.
    DBMgr::Destroy();
    CommonInfo::Destroy();
}

QVariant DbTest::Value(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    // A failed statement and an empty result both give an invalid QVariant, which Count reads as
    // 0.
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}

int DbTest::Count(const QString& table) {
    return Value(QStringLiteral("select count(*) from ") + table).toInt();
}
