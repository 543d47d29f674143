// vendalo-cli migrate and export-file against the run's PostgreSQL cluster.

#include "CliFixture.h"

#include "core/settings/ServerSettings.h"
#include "dao/DatabaseFile.h"
#include "dao/TableCopy.h"
#include "support/PgServer.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Connection name for the test's own link to its database on the server.
const QString Target = QStringLiteral("cli-target");

QString T(const char* text) {
    return QString::fromUtf8(text);
}

class CliServerTest : public CliFixture {
protected:
    void SetUp() override {
        REQUIRE_TEST_SERVER();
        CliFixture::SetUp();
        // If the test was skipped or the base setup failed fatally, no server database is made and
        // Target stays unconnected.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each test gets a fresh database on the shared server, so tables made by one test do not
        // reach another.
        database = PgServer::Shared().NewDatabase();
        PgServer::Shared().Connect(Target, database);
    }
    void TearDown() override {
        // Passing false keeps database() from opening a connection only to close it; the name is
        // removed before the base TearDown runs.
        QSqlDatabase::database(Target, false).close();
        QSqlDatabase::removeDatabase(Target);
        CliFixture::TearDown();
    }

    // The run's server, then `more`.
    QStringList Server(const QStringList& more = {}) const {
        // The host is the server's socket folder and TLS is off; "none" appears only as the --tls
        // value, which the refusal cases rely on when they look it up.
        return QStringList{QStringLiteral("--host"),     PgServer::Shared().SocketFolder(),
                           QStringLiteral("--port"),     QString::number(PgServer::Shared().Port()),
                           QStringLiteral("--database"), database,
                           QStringLiteral("--user"),     PgServer::Shared().User(),
                           QStringLiteral("--tls"),      QStringLiteral("none")} +
               more;
    }

    static QStringList ServerTables() {
        QSqlQuery query(QSqlDatabase::database(Target));
        // Table names of the current schema, sorted, so two listings compare equal only when the
        // same tables exist.
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT table_name FROM information_schema.tables "
                                              "WHERE table_schema = current_schema() ORDER BY 1")));
        QStringList tables;
        while (query.next())
            tables << query.value(0).toString();
        return tables;
    }

    // Name of this test's database on the server, set in SetUp.
    QString database;
};

TEST_F(CliServerTest, MigrateMovesTheSettingsDatabaseAndSwitchesTheSettings) {
    const CliRun run =
        RunCli(QStringList{QStringLiteral("migrate"), QStringLiteral("--to-server")} + Server());
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(T("设置已改为使用这个数据库服务器"))) << run.Out.toStdString();
    // Each table has the same row count on the server as through the fixture's test connection.
    EXPECT_EQ(TableRowCounts(Target), TableRowCounts(QStringLiteral("test")));
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::Server);
    EXPECT_EQ(ServerSettings::Read().Database, database);
    EXPECT_EQ(ServerSettings::Read().Host, PgServer::Shared().SocketFolder());
}

TEST_F(CliServerTest, MigrateRefusalsChangeNeitherTheServerNorTheSettings) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<QStringList()> arguments;
        int code;
        QString said;
    };
    std::unique_ptr<QLockFile> held;
    // The cases run in order and share held: the lock taken in the fifth case is released in the
    // sixth, which then leaves a table in the target, so reordering them changes what each case
    // sees.
    const Case cases[] = {
        {"no --to-server", {}, [this] { return Server(); }, 2, T("--to-server")},
        {"no database",
         {},
         [this] {
             QStringList a = Server({QStringLiteral("--to-server")});
             // The value after --database is removed first, while the flag still marks its place,
             // then the flag itself.
             a.removeAt(a.indexOf(QStringLiteral("--database")) + 1);
             a.removeAll(QStringLiteral("--database"));
             return a;
         },
         2,
         T("--database")},
        {"verify without a certificate authority",
         {},
         [this] {
             QStringList a = Server({QStringLiteral("--to-server")});
             // Only the --tls value is "none", so this asks for verification without giving --ca.
             a.replace(a.indexOf(QStringLiteral("none")), QStringLiteral("verify"));
             return a;
         },
         2,
         T("--ca")},
        {"nobody listens",
         {},
         [this] {
             QStringList a = Server({QStringLiteral("--to-server")});
             // Nothing listens on this port, so the connection fails and the error names the host.
             a.replace(a.indexOf(QStringLiteral("--host")) + 1, QStringLiteral("127.0.0.1"));
             a.replace(a.indexOf(QStringLiteral("--port")) + 1, QStringLiteral("1"));
             return a;
         },
         3,
         T("127.0.0.1")},
        {"the desktop program holds the file", [&] { held = HoldLikeTheProgram(); },
         [this] { return Server({QStringLiteral("--to-server")}); }, 3, QString()},
        {"the target holds a table",
         [&] {
             held.reset();
             QSqlQuery(QSqlDatabase::database(Target))
                 .exec(QStringLiteral("CREATE TABLE notes (line text)"));
         },
         [this] { return Server({QStringLiteral("--to-server")}); }, 4, T("已经有数据表")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.prepare)
            c.prepare();
        // The tables are listed after prepare, so the table the last case creates is part of the
        // baseline.
        const QStringList before = ServerTables();
        const CliRun run = RunCli(QStringList{QStringLiteral("migrate")} + c.arguments());
        EXPECT_EQ(run.Code, c.code) << run.Err.toStdString();
        // An empty expected text matches any standard error.
        EXPECT_TRUE(run.Err.contains(c.said)) << run.Err.toStdString();
        EXPECT_EQ(ServerTables(), before);
        // No refused run may switch the settings away from the local file.
        EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
    }
}

TEST_F(CliServerTest, ExportFileWritesTheServerDatabaseIntoANewFile) {
    // The shop is migrated first so the server database holds the fixture's rows.
    ASSERT_EQ(RunCli(QStringList{QStringLiteral("migrate"), QStringLiteral("--db"), dbPath,
                                 QStringLiteral("--to-server")} +
                     Server())
                  .Code,
              0);
    const QString path = QDir(home.Path()).filePath(QStringLiteral("server-copy.db"));
    const CliRun run =
        RunCli(QStringList{QStringLiteral("export-file"), QStringLiteral("--from-server"),
                           QStringLiteral("-o"), path} +
               Server());
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    // An empty result from Inspect is taken as a valid database file.
    EXPECT_EQ(DatabaseFile::Inspect(path), QString());
    {
        // The handle from database() is dropped at the end of this block, so no copy is alive when
        // removeDatabase runs.
        DatabaseFile::Open(path, QStringLiteral("exported"));
        EXPECT_EQ(TableRowCounts(QStringLiteral("exported")), TableRowCounts(Target));
        QSqlDatabase::database(QStringLiteral("exported")).close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("exported"));

    // A file already there is never written over.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const CliRun again =
        RunCli(QStringList{QStringLiteral("export-file"), QStringLiteral("--from-server"),
                           QStringLiteral("-o"), path} +
               Server());
    // A second export to the same path fails with code 4 and leaves the first file's bytes
    // unchanged.
    EXPECT_EQ(again.Code, 4);
    EXPECT_TRUE(again.Err.contains(path)) << again.Err.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(CliServerTest, EachCommandExplainsItselfAndWantsItsDirection) {
    struct Case {
        QStringList arguments;
        int code;
        QString out;
        QString err;
    };
    // Help for each command exits 0 on standard output; each command given without its other
    // required option fails with usage code 2 naming what is missing.
    const Case cases[] = {
        {{QStringLiteral("migrate"), QStringLiteral("--help")},
         0,
         T("vendalo-cli migrate --to-server"),
         QString()},
        {{QStringLiteral("export-file"), QStringLiteral("--help")},
         0,
         T("vendalo-cli export-file --from-server"),
         QString()},
        {{QStringLiteral("export-file"), QStringLiteral("--from-server")}, 2, QString(), T("-o")},
        {{QStringLiteral("export-file"), QStringLiteral("-o"), QStringLiteral("x.db")},
         2,
         QString(),
         T("--from-server")},
        {{QStringLiteral("--help")}, 0, T("migrate --to-server"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.Code, c.code) << run.Err.toStdString();
        // Empty expected texts match anything, so each case checks only the output it names.
        EXPECT_TRUE(run.Out.contains(c.out)) << run.Out.toStdString();
        EXPECT_TRUE(run.Err.contains(c.err)) << run.Err.toStdString();
    }
}

} // namespace
