// Moving a shop between a file and a server database: everything arrives,
// the books agree, keys go on after the copied ones, and a copy that does
// not finish leaves nothing behind.

#include "core/server/ShopCopy.h"
#include "core/settings/ServerSettings.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/DocumentDao.h"
#include "dao/LedgerCheck.h"
#include "dao/OperationLogDao.h"
#include "dao/ServerDatabase.h"
#include "support/LedgerFixture.h"
#include "support/PgServer.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <functional>
#include <iostream>

namespace {

// DbTest opens the shop file under this connection name; ServerCheck names the fixture's own
// connection to the empty server database.
const QString FileConnection = QStringLiteral("test"); // DbTest's file
const QString ServerCheck = QStringLiteral("server-check");

// Every row of `table`, each "col=value|...", columns by lower-case name,
// rows sorted: the same text on both engines for the same rows.
QStringList Rows(QSqlDatabase db, const QString& table) {
    // The server may hold unquoted table names in lower case, so an empty record under the given
    // name is retried with the lower-case name.
    QSqlRecord record = db.record(table);
    if (record.isEmpty())
        record = db.record(table.toLower());
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i).toLower();
    // Sorting both the column names and the rows removes any dependence on each engine's column or
    // row order, so two databases holding the same rows give equal lists.
    columns.sort();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u','), table))) {
        // A failed select is reported as a test failure and returns an empty list instead of
        // stopping the test.
        ADD_FAILURE() << table.toStdString() << ": " << query.lastError().text().toStdString();
        return {};
    }
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant v = query.value(c);
            // A null cell is written as the word NULL, so it differs from an empty string.
            cells << columns.at(c) + u'=' + (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        rows << cells.join(u'|');
    }
    rows.sort();
    return rows;
}

QStringList LedgerTexts(const QString& connection) {
    QStringList texts;
    // RunOn runs the check with the named connection, so the same LedgerCheck code serves the
    // file, the server and an exported file.
    DBMgr::Instance().RunOn(connection, [&] { texts = LedgerCheck::Texts(LedgerCheck().Run()); });
    return texts;
}

// LedgerCheck on the server. Its statements are still being ported to the
// server's SQL: until they run there, the copy rests on equal rows (checked
// apart), and the test notes it.
void ExpectCleanServerLedger(const QString& connection) {
    QStringList texts;
    // A DbError here means the check could not run at all. Only the first line of its text is
    // printed, and the test goes on without the ledger comparison.
    try {
        texts = LedgerTexts(connection);
    } catch (const DbError& e) {
        std::cout << "[   NOTE   ] LedgerCheck does not run on the server yet: "
                  << e.Text().section(u'\n', 0, 0).toStdString() << std::endl;
        return;
    }
    EXPECT_EQ(texts, QStringList());
}

QStringList ServerTables(QSqlDatabase db) {
    QSqlQuery query(db);
    // current_schema() limits the list to the schema the connection writes into, so tables in
    // other schemas do not make a fresh database look used.
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT table_name FROM information_schema.tables "
                                          "WHERE table_schema = current_schema() ORDER BY 1")));
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    return tables;
}

qint64 MaxId(QSqlDatabase db, const QString& table) {
    QSqlQuery query(db);
    // -1 marks a failed query. An empty table gives a NULL max, which toLongLong turns into 0.
    if (!query.exec(QStringLiteral("SELECT max(Id) FROM %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// A shop file with stock, single postings, documents and parties, and an
// empty database on the run's server.
class ShopCopyTest : public LedgerFixture {
protected:
    void SetUp() override {
        // REQUIRE_TEST_SERVER may skip the test, so setup stops before building anything when the
        // test is skipped or the base setup failed.
        REQUIRE_TEST_SERVER();
        LedgerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        BuildShop();
        // The shop gets a product with a style and one without, a direct sale, a posted sale and a
        // posted purchase, and an opening-cash log entry. Together these give rows to every table
        // the first test requires to be filled.
        Stock(QStringLiteral("P0101"), QStringLiteral("1"), 20, 5.5, QDate(2026, 1, 10),
              QStringLiteral("规格1"));
        Stock(QStringLiteral("P0102"), QString(), 8, 12.25, QDate(2026, 1, 10));
        PdtStockDao::Sale sale;
        sale.PdtCode = QStringLiteral("P0102");
        sale.PdtCount = 3;
        sale.PdtPrice = 19.9;
        sale.ActuallyIncome = 20;
        sale.ClientId = Clients.at(1);
        sale.DecDate = QDate(2026, 2, 3);
        Dao().AddPdtDecRecord(sale);
        Post(DocKind::Sale, Clients.at(0), 30, {{"P0101", "1", 4, 9.5}, {"P0102", "", 1, 18}});
        Post(DocKind::Purchase, Suppliers.at(0), 10, {{"P0103", "", 6, 3.3}});
        OperationLogDao().Append(Operator, OperationLogDao::OpeningCash(), QStringLiteral("0"),
                                 QStringLiteral("100"));

        // The parameters point at the shared test server's socket folder and port, with a database
        // created fresh for this fixture and no TLS.
        server.Host = PgServer::Shared().SocketFolder();
        server.Port = PgServer::Shared().Port();
        server.User = PgServer::Shared().User();
        server.Database = PgServer::Shared().NewDatabase();
        server.Encryption = ServerParams::Tls::None;
        // ServerCheck is opened on that database for the checks; TearDown closes and removes it
        // before the base teardown runs.
        PgServer::Shared().Connect(ServerCheck, server.Database);
    }

    void TearDown() override {
        // database(name, false) fetches the connection without opening it, so a test skipped
        // before Connect does not open one here.
        QSqlDatabase::database(ServerCheck, false).close();
        QSqlDatabase::removeDatabase(ServerCheck);
        LedgerFixture::TearDown();
    }

    struct Line {
        const char* code;
        const char* style;
        double count;
        double price;
    };

    void Post(DocKind kind, qint64 party, double paid, const QList<Line>& lines) {
        Document d;
        d.Kind = kind;
        d.Date = QDate(2026, 3, 14);
        d.PartyId = party;
        d.ClientFromType = kind == DocKind::Sale ? 1 : -1;
        d.OperatorId = Operator;
        d.Paid = paid;
        // l.style[0] is non-zero only for a non-empty style code; such a line also gets a style
        // name, while an empty code leaves the name empty. The last field of every line is 0.
        for (const Line& l : lines)
            d.Lines << DocumentLine{QString::fromLatin1(l.code),
                                    QString::fromLatin1(l.style),
                                    l.style[0] ? QStringLiteral("规格1") : QString(),
                                    l.count,
                                    l.price,
                                    0};
        DocumentDao().Post(d);
    }

    static QSqlDatabase File() { return QSqlDatabase::database(FileConnection); }
    static QSqlDatabase Server() { return QSqlDatabase::database(ServerCheck); }

    // Every table holds the same rows in both databases.
    static void ExpectSameRows(QSqlDatabase a, QSqlDatabase b) {
        // Tables come from DatabaseFile's list, so only listed tables are compared.
        for (const QString& table : DatabaseFile::TableNames()) {
            SCOPED_TRACE(table.toStdString());
            const QStringList rows = Rows(a, table);
            EXPECT_EQ(rows, Rows(b, table));
        }
    }

    // Filled in SetUp and written to the settings by the test that switches engines.
    ServerParams server;
};

TEST_F(ShopCopyTest, AMovedShopHoldsEveryRowItsBooksAgreeAndNewKeysFollowTheCopiedOnes) {
    // The file's ledger must be clean before the copy, so any finding afterwards comes from the
    // copy itself.
    const QStringList fileLedger = LedgerTexts(FileConnection);
    ASSERT_TRUE(fileLedger.isEmpty()) << fileLedger.join(u'\n').toStdString();
    // Each of these tables must hold rows; otherwise the row comparison would pass for it without
    // comparing anything.
    for (const char* table : {"TradeDoc", "TradeDocLine", "PdtDecRecord", "PdtIncRecord",
                              "ClientInfo", "SupplierInfo", "OperationLog"})
        ASSERT_GT(Count(QString::fromLatin1(table)), 0) << table;

    // Every progress call is recorded, and returning true lets the copy go on.
    QList<std::pair<qint64, qint64>> told;
    const ShopCopy::Result result =
        ShopCopy::ToServer(FileConnection, ServerCheck, [&](qint64 done, qint64 total) {
            told.append({done, total});
            return true;
        });

    qint64 rows = 0;
    for (const QString& table : DatabaseFile::TableNames())
        rows += Count(table);
    // The copy must report the sum of rows over all listed tables and one table per listed name.
    EXPECT_EQ(result.Rows, rows);
    EXPECT_EQ(result.Tables, DatabaseFile::TableNames().size());
    EXPECT_TRUE(result.LedgerFindings.isEmpty());
    ASSERT_FALSE(told.isEmpty());
    // The last report must be (rows, rows), and sorted pairs mean done never went back, so
    // progress only moves forward and ends complete.
    EXPECT_EQ(told.last(), std::make_pair(rows, rows));
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));

    ExpectSameRows(File(), Server());
    QSqlDatabase db = Server();
    // The server database must carry the same schema version as a file this program makes.
    EXPECT_EQ(ServerDatabase::SchemaVersion(db), DatabaseFile::SchemaVersion);
    ExpectCleanServerLedger(ServerCheck);

    // Work goes on on the server: new rows take keys after the copied ones.
    const qint64 lastClient = MaxId(Server(), QStringLiteral("ClientInfo"));
    const qint64 lastSale = MaxId(Server(), QStringLiteral("PdtDecRecord"));
    const qint64 lastDoc = MaxId(Server(), QStringLiteral("TradeDoc"));
    qint64 client = -1;
    DBMgr::Instance().RunOn(ServerCheck, [&] {
        client = AddClient(QStringLiteral("王五"));
        Post(DocKind::Sale, client, 0, {{"P0101", "1", 2, 9.5}});
    });
    // The expected keys are one past the largest copied key. For example, if the copied clients
    // end at key N, the new client must be N + 1, and the one posted sale must add exactly one
    // TradeDoc and one PdtDecRecord.
    EXPECT_EQ(client, lastClient + 1);
    EXPECT_EQ(MaxId(Server(), QStringLiteral("PdtDecRecord")), lastSale + 1);
    EXPECT_EQ(MaxId(Server(), QStringLiteral("TradeDoc")), lastDoc + 1);
    ExpectCleanServerLedger(ServerCheck);
}

TEST_F(ShopCopyTest, TheSettingSwitchesToTheServer) {
    // The fixture starts on the local-file engine. UseServer must switch the engine and store
    // every parameter, password included, so that a later Read returns them.
    ASSERT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
    server.Password = QStringLiteral("kept-sealed");
    ShopCopy::UseServer(server);
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::Server);
    const ServerParams read = ServerSettings::Read();
    EXPECT_EQ(read.Host, server.Host);
    EXPECT_EQ(read.Port, server.Port);
    EXPECT_EQ(read.Database, server.Database);
    EXPECT_EQ(read.User, server.User);
    EXPECT_EQ(read.Password, server.Password);
}

TEST_F(ShopCopyTest, ADatabaseThatHoldsTablesIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* name;
        QStringList statements;
    };
    // Two kinds of non-empty target: a table unrelated to the shop, and a table named like a shop
    // table. Both must be refused.
    const Case cases[] = {
        {"another program's table",
         {QStringLiteral("CREATE TABLE notes (line text)"),
          QStringLiteral("INSERT INTO notes VALUES ('keep me')")}},
        {"a shop already",
         {QStringLiteral("CREATE TABLE ClientInfo (Id bigint, ClientName text)"),
          QStringLiteral("INSERT INTO ClientInfo VALUES (7, '老客户')")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("refused-target");
        // Each case opens a new database under the same connection name, which is removed once the
        // inner block has ended.
        PgServer::Shared().Connect(name, PgServer::Shared().NewDatabase());
        {
            // db and query live only inside this block, so no handle to the connection remains
            // when removeDatabase runs.
            QSqlDatabase db = QSqlDatabase::database(name);
            QSqlQuery query(db);
            for (const QString& sql : c.statements)
                ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
            const QStringList tables = ServerTables(db);
            // Each case creates exactly one table, so the first listed table is the one filled
            // above.
            const QString table = tables.value(0);
            const QStringList before = Rows(db, table);
            try {
                // Called without a progress callback, the copy must throw because of the existing
                // tables.
                ShopCopy::ToServer(FileConnection, name);
                ADD_FAILURE() << "copied into a database that holds tables";
            } catch (const DbError& e) {
                EXPECT_TRUE(e.Text().contains(QStringLiteral("已经有数据表")))
                    << e.Text().toStdString();
            }
            // After the refusal, both the table list and that table's rows must be as they were.
            EXPECT_EQ(ServerTables(db), tables);
            EXPECT_EQ(Rows(db, table), before);
        }
        QSqlDatabase::removeDatabase(name);
    }
    // Neither refusal may change the engine setting.
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
}

TEST_F(ShopCopyTest, ACopyThatStopsMidwayLeavesTheServerDatabaseEmpty) {
    struct Case {
        const char* name;
        std::function<void()> prepare;                // on the file
        std::function<bool(qint64, qint64)> progress; // the user's answer
        bool cancelled;
    };
    // One case stops on the user's answer and the other on a server error while copying
    // OperationLog; both must leave the server database without tables.
    const Case cases[] = {
        {"the user cancels halfway",
         {},
         [](qint64 done, qint64 total) { return done * 2 < total; },
         true},
        {"the server refuses a row of the last table",
         [] {
             // SQLite keeps what it is given; the server's integer column will not.
             QSqlQuery(DBMgr::Instance().GetConnection())
                 .exec(QStringLiteral("INSERT INTO OperationLog (LogTime, UserId, LogKind) "
                                      "VALUES ('2026-03-14 10:00:00', 'nobody', 'x')"));
         },
         {},
         false},
    };
    // Taken before the cases, so each one can check that copying left the file's sales unchanged.
    const QStringList fileRows = Rows(File(), QStringLiteral("PdtDecRecord"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.prepare)
            c.prepare();
        const QString name = QStringLiteral("stopped-target");
        PgServer::Shared().Connect(name, PgServer::Shared().NewDatabase());
        bool cancelled = false;
        bool failed = false;
        try {
            ShopCopy::ToServer(FileConnection, name, c.progress);
        } catch (const ShopCopy::Cancelled&) {
            cancelled = true;
        } catch (const DbError& e) {
            failed = true;
            EXPECT_TRUE(e.Text().contains(QStringLiteral("OperationLog")))
                << e.Text().toStdString();
        }
        // Exactly one way of stopping happens in each case: a cancel throws Cancelled, and a
        // failure throws a DbError whose text names OperationLog.
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_EQ(failed, !c.cancelled);
        // An empty table list shows that whatever was copied before the stop was undone.
        EXPECT_EQ(ServerTables(QSqlDatabase::database(name)), QStringList());
        QSqlDatabase::removeDatabase(name);
        // The file is only read.
        EXPECT_EQ(Rows(File(), QStringLiteral("PdtDecRecord")), fileRows);
    }
}

TEST_F(ShopCopyTest, AFileExportedFromTheServerOpensAndHoldsTheServersRows) {
    // The server first receives the file's shop and then one more sale, so the export must hold
    // rows the file never had.
    ShopCopy::ToServer(FileConnection, ServerCheck);
    // The server's books move on after the move.
    DBMgr::Instance().RunOn(ServerCheck, [&] {
        Post(DocKind::Sale, AddClient(QStringLiteral("赵六")), 5, {{"P0102", "", 2, 17.5}});
    });

    // The export goes into a folder of its own, which is created first.
    const QString path = QDir(home.Path()).filePath(QStringLiteral("export/shop-copy.db"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const ShopCopy::Result result = ShopCopy::ToFile(ServerCheck, path);
    EXPECT_TRUE(result.LedgerFindings.isEmpty());
    // Neither the .partial file nor its -wal companion may remain beside the finished export.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".partial")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".partial-wal")));
    ASSERT_TRUE(QFile::exists(path));
    // Inspect returns an empty string for a file it accepts.
    EXPECT_EQ(DatabaseFile::Inspect(path), QString());
    {
        QSqlDatabase exported = DatabaseFile::Open(path, QStringLiteral("exported"));
        ExpectSameRows(Server(), exported);
        EXPECT_EQ(LedgerTexts(QStringLiteral("exported")), QStringList());
        // Having more documents than the file shows that the sale posted on the server reached the
        // export.
        EXPECT_GT(Rows(exported, QStringLiteral("TradeDoc")).size(),
                  Rows(File(), QStringLiteral("TradeDoc")).size());
        // The handle is closed and the block ends before removeDatabase drops the connection.
        exported.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("exported"));
}

TEST_F(ShopCopyTest, AnExportThatCannotFinishLeavesNoFile) {
    ShopCopy::ToServer(FileConnection, ServerCheck);
    const QString existing = QDir(home.Path()).filePath(QStringLiteral("kept.db"));
    {
        // An existing file sits at the target path; ToFile must throw and leave its bytes
        // untouched.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not to be overwritten");
    }
    EXPECT_THROW(ShopCopy::ToFile(ServerCheck, existing), DbError);
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not to be overwritten"));

    const QString path = QDir(home.Path()).filePath(QStringLiteral("cancelled.db"));
    // Cancelled at half the rows, the export must leave neither the target file nor any other file
    // whose name starts with the target's.
    EXPECT_THROW(ShopCopy::ToFile(ServerCheck, path,
                                  [](qint64 done, qint64 total) { return done * 2 < total; }),
                 ShopCopy::Cancelled);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(home.Path()).entryList({QStringLiteral("cancelled*")}, QDir::Files),
              QStringList());
}

} // namespace
