// A server database of the first release, taken up the upgrade ladder, holds
// what a new server database holds, and keeps its shop.

#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/SchemaUpgrade.h"
#include "dao/ServerDatabase.h"
#include "support/PgServer.h"
#include "support/UpgradeFixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// Every row of `sql`, its cells joined by '|'.
QStringList Rows(const QSqlDatabase& db, const QString& sql) {
    QStringList rows;
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << "\n"
                                 << query.lastError().text().toStdString();
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// What the server says of a database's schema: every column (type, null,
// default, identity) in table order, every index, trigger and trigger
// function, the settings there are and the schema version.
QStringList Schema(const QSqlDatabase& db) {
    QStringList schema;
    schema << Rows(
        db, QStringLiteral("SELECT 'column', table_name, ordinal_position, column_name, data_type, "
                           "is_nullable, coalesce(column_default, '-'), is_identity FROM "
                           "information_schema.columns WHERE table_schema = 'public' "
                           "ORDER BY table_name, ordinal_position"));
    schema << Rows(db, QStringLiteral("SELECT 'index', tablename, indexname, indexdef FROM "
                                      "pg_indexes WHERE schemaname = 'public' ORDER BY indexname"));
    schema << Rows(db, QStringLiteral("SELECT 'trigger', event_object_table, trigger_name, "
                                      "event_manipulation, action_timing, action_statement FROM "
                                      "information_schema.triggers ORDER BY trigger_name"));
    schema << Rows(db, QStringLiteral("SELECT 'function', p.proname, p.prosrc FROM pg_proc p "
                                      "JOIN pg_namespace n ON n.oid = p.pronamespace WHERE "
                                      "n.nspname = 'public' ORDER BY p.proname"));
    schema << Rows(
        db, QStringLiteral("SELECT 'setting', SettingType FROM SysSetting ORDER BY SettingType"));
    schema << Rows(db, QStringLiteral("SELECT 'version', Version FROM VendaloSchema"));
    return schema;
}

class ServerUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        PgServer& server = PgServer::Shared();
        if (!server.Unavailable().isEmpty())
            GTEST_SKIP() << server.Unavailable().toStdString();
        ASSERT_TRUE(server.Problem().isEmpty()) << server.Problem().toStdString();
        server.Connect(Fresh, server.NewDatabase());
        server.Connect(Old, server.NewDatabase());
        fresh = QSqlDatabase::database(Fresh);
        old = QSqlDatabase::database(Old);
        ASSERT_TRUE(fresh.isOpen() && old.isOpen());
        ServerDatabase::Create(fresh);

        const QStringList statements = FirstReleaseServerStatements();
        ASSERT_GT(statements.size(), 100);
        ASSERT_TRUE(old.transaction());
        QSqlQuery query(old);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString() << "\n"
                                               << query.lastError().text().toStdString();
        ASSERT_TRUE(old.commit());
        ASSERT_EQ(ServerDatabase::SchemaVersion(old), 1);
    }
    void TearDown() override {
        fresh = QSqlDatabase();
        old = QSqlDatabase();
        QSqlDatabase::removeDatabase(Fresh);
        QSqlDatabase::removeDatabase(Old);
    }

    static inline const QString Fresh = QStringLiteral("fresh");
    static inline const QString Old = QStringLiteral("old");
    QSqlDatabase fresh;
    QSqlDatabase old;
};

TEST_F(ServerUpgradeTest, AFirstReleaseDatabaseUpgradedHoldsTheSchemaOfANewOne) {
    ASSERT_NE(Schema(old), Schema(fresh));
    const QStringList sales = Rows(old, QStringLiteral("SELECT * FROM PdtDecRecord ORDER BY Id"));
    ASSERT_EQ(sales.size(), 3);

    EXPECT_EQ(ServerDatabase::Upgrade(old), 1);
    EXPECT_EQ(ServerDatabase::SchemaVersion(old), DatabaseFile::SchemaVersion);
    const QStringList schema = Schema(fresh);
    EXPECT_TRUE(schema.contains(
        QStringLiteral("column|pdtvariantsetting|5|mincount|double precision|YES|-|NO")))
        << schema.join(u'\n').toStdString();
    EXPECT_TRUE(
        schema.contains(QStringLiteral("column|pdtvariantsetting|7|barcode|text|YES|-|NO")));
    EXPECT_EQ(schema
                  .filter(QStringLiteral("index|pdtvariantsetting|pdtvariantsetting_barcode|"
                                         "CREATE UNIQUE INDEX"))
                  .size(),
              1);
    EXPECT_EQ(
        schema.filter(QStringLiteral("trigger|operationlog|operationlog_nodelete|DELETE")).size(),
        1);
    EXPECT_EQ(schema.filter(QStringLiteral("index|productdefine|productdefine_name|")).size(), 1);
    EXPECT_EQ(Schema(old), schema);

    // The shop is kept, and what the steps add is there.
    EXPECT_EQ(Rows(old, QStringLiteral("SELECT * FROM PdtDecRecord ORDER BY Id")), sales);
    EXPECT_EQ(Rows(old, QStringLiteral("SELECT SettingValue FROM SysSetting WHERE SettingType = "
                                       "'LedgerCheckFrom'")),
              QStringList{QStringLiteral("2025-06-01")});
    EXPECT_TRUE(Rows(old, QStringLiteral("SELECT AuthString FROM AuthGroup WHERE AuthGroupId = 71"))
                    .value(0)
                    .endsWith(QStringLiteral(",30,31")));
    // The money moved per month, as the records say: 2025-01 received 100 +
    // 40 (walk-in sale) less 60 paid to the supplier.
    EXPECT_EQ(Rows(old, QStringLiteral("SELECT CashAmount FROM CashMonth WHERE CashYear = 2025 AND "
                                       "CashMonth = 1")),
              QStringList{QStringLiteral("80")});

    // New rows are numbered after the ones the steps wrote with keys of
    // their own, as in a new database.
    const QString code = QStringLiteral(
        "INSERT INTO Codes (Code, ShortName, FullName) VALUES ('PayType', 'x', 'x') RETURNING Id");
    EXPECT_EQ(Rows(old, code), Rows(fresh, code));

    // The append-only log refuses changes as in a new database.
    QSqlQuery query(old);
    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO OperationLog (LogTime, LogKind) VALUES ('2026-12-13 10:00:00', 'Test')")));
    EXPECT_FALSE(query.exec(QStringLiteral("DELETE FROM OperationLog")));

    // A current database is left as it is.
    EXPECT_EQ(ServerDatabase::Upgrade(old), DatabaseFile::SchemaVersion);
    EXPECT_EQ(Schema(old), schema);
}

TEST_F(ServerUpgradeTest, AFailingStepLeavesTheDatabaseAtTheLastStepDone) {
    // A table the third step makes is in the way: steps one and two stay done.
    QSqlQuery query(old);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE PdtVariantSetting (Id BIGINT)")));
    EXPECT_THROW(ServerDatabase::Upgrade(old), DbError);
    EXPECT_EQ(ServerDatabase::SchemaVersion(old), 3);
    EXPECT_EQ(Rows(old, QStringLiteral("SELECT count(*) FROM TradeDoc")),
              QStringList{QStringLiteral("0")});
}

TEST_F(ServerUpgradeTest, ADatabaseOfANewerProgramIsRefusedUntouched) {
    ServerDatabase::Upgrade(old);
    QSqlQuery query(old);
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE VendaloSchema SET Version = %1")
                               .arg(DatabaseFile::SchemaVersion + 1)));
    const QStringList before = Schema(old);
    try {
        ServerDatabase::Upgrade(old);
        ADD_FAILURE() << "a newer database was taken";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Text().contains(QString::number(DatabaseFile::SchemaVersion + 1)))
            << e.Text().toStdString();
    }
    EXPECT_EQ(Schema(old), before);
}

} // namespace
