// Reaching the books on a server: the settings keep the password sealed, a
// new database is made all at once, and every failure to connect names the
// server.

#include "core/settings/ServerSettings.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/SecretBox.h"
#include "dao/ServerDatabase.h"
#include "support/PgServer.h"
#include "support/QtPrinters.h"
#include "support/TestHome.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

const QString Connection = QStringLiteral("server-test");

ServerParams TestServer() {
    PgServer& server = PgServer::Shared();
    ServerParams params;
    params.Host = server.SocketFolder();
    params.Port = server.Port();
    params.User = server.User();
    params.Database = server.NewDatabase();
    params.Encryption = ServerParams::Tls::None; // the test server speaks no TLS
    return params;
}

QString OpenFails(const ServerParams& params) {
    try {
        ServerDatabase::Open(params, Connection);
    } catch (const DbError& e) {
        return e.Text();
    }
    QSqlDatabase::removeDatabase(Connection);
    return {};
}

TEST(ServerSettingsTest, ThePasswordIsKeptSealedAndOnlyThisInstallationOpensIt) {
    TestHome home;
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
    ServerParams params;
    params.Host = QStringLiteral("shop-server");
    params.Port = 6543;
    params.Database = QStringLiteral("books");
    params.User = QStringLiteral("counter1");
    params.Password = QStringLiteral("Sesame-Open-42");
    params.Encryption = ServerParams::Tls::VerifyServer;
    params.CaFile = QStringLiteral("/etc/shop/ca.pem");
    ServerSettings::Write(ServerSettings::Engine::Server, params);

    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::Server);
    const ServerParams read = ServerSettings::Read();
    EXPECT_EQ(read.Host, params.Host);
    EXPECT_EQ(read.Port, params.Port);
    EXPECT_EQ(read.Database, params.Database);
    EXPECT_EQ(read.User, params.User);
    EXPECT_EQ(read.Password, params.Password);
    EXPECT_EQ(read.Encryption, params.Encryption);
    EXPECT_EQ(read.CaFile, params.CaFile);

    QFile ini(home.Path() + QStringLiteral("Vendalo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly)) << ini.fileName().toStdString();
    EXPECT_FALSE(ini.readAll().contains("Sesame"));
    // Without this installation's key the sealed text opens to nothing.
    ASSERT_TRUE(QFile::remove(SecretBox::KeyFile()));
    EXPECT_TRUE(ServerSettings::Read().Password.isEmpty());
}

// A listing's records stream in the order of the union's parts; a server
// that ran the parts side by side mixed them, and a grid reading its first
// screen and the rest by two statements could show a record twice or never.
// Every connection to the books, and a grid's own copy of one, runs them in turn.
TEST(ServerDatabaseTest, ConnectionsRunTheUnionsPartsInTurn) {
    REQUIRE_TEST_SERVER();
    const ServerParams params = TestServer();
    const QString copy = Connection + QStringLiteral("-copy");
    {
        QSqlDatabase db = ServerDatabase::Open(params, Connection);
        QSqlDatabase clone = QSqlDatabase::cloneDatabase(db, copy);
        ASSERT_TRUE(clone.open());
        for (QSqlDatabase* connection : {&db, &clone}) {
            QSqlQuery query(*connection);
            ASSERT_TRUE(query.exec(QStringLiteral("SHOW enable_parallel_append")) && query.next());
            EXPECT_EQ(query.value(0).toString(), QStringLiteral("off"));
        }
        // The other parallel plans stay: one part's rows may still be read by several workers.
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SHOW max_parallel_workers_per_gather")) &&
                    query.next());
        EXPECT_NE(query.value(0).toString(), QStringLiteral("0"));
        clone.close();
        db.close();
    }
    QSqlDatabase::removeDatabase(copy);
    QSqlDatabase::removeDatabase(Connection);
}

TEST(ServerDatabaseTest, ANewDatabaseIsMadeOnceAndHoldsTheCurrentSchema) {
    REQUIRE_TEST_SERVER();
    ASSERT_TRUE(PgServer::Shared().Problem().isEmpty())
        << PgServer::Shared().Problem().toStdString();
    const ServerParams params = TestServer();
    {
        QSqlDatabase db = ServerDatabase::Open(params, Connection);
        EXPECT_EQ(ServerDatabase::SchemaVersion(db), 0);
        ServerDatabase::Create(db);
        EXPECT_EQ(ServerDatabase::SchemaVersion(db), DatabaseFile::SchemaVersion);
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO SysSetting (SettingType, SettingValue) "
                                          "VALUES ('Mark', '1')"));
        try {
            ServerDatabase::Create(db);
            ADD_FAILURE() << "made twice";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().contains(QStringLiteral("已经有数据表")))
                << e.Text().toStdString();
        }
        QSqlQuery mark(db);
        ASSERT_TRUE(mark.exec(QStringLiteral("SELECT count(*) FROM SysSetting WHERE SettingType = "
                                             "'Mark'")) &&
                    mark.next());
        EXPECT_EQ(mark.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(Connection);
}

TEST(ServerDatabaseTest, EveryFailureToConnectNamesTheServerAndLeavesNoConnection) {
    REQUIRE_TEST_SERVER();
    ASSERT_TRUE(PgServer::Shared().Problem().isEmpty());
    const ServerParams good = TestServer();
    struct Case {
        const char* name;
        std::function<void(ServerParams&)> change;
    };
    const Case cases[] = {
        {"nobody listens",
         [](ServerParams& p) {
             p.Host = "127.0.0.1";
             p.Port = 1;
         }},
        {"unknown database", [](ServerParams& p) { p.Database = "no_such_books"; }},
        {"unknown user", [](ServerParams& p) { p.User = "intruder"; }},
        // (A Unix socket never speaks TLS: the test server's port does not either.)
        {"TLS required, none offered",
         [](ServerParams& p) {
             p.Host = "127.0.0.1";
             p.Encryption = ServerParams::Tls::Required;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerParams params = good;
        c.change(params);
        const QString said = OpenFails(params);
        EXPECT_TRUE(said.contains(params.Host)) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::number(params.Port))) << said.toStdString();
        EXPECT_FALSE(QSqlDatabase::contains(Connection));
    }
}

} // namespace
