// A new database on the PostgreSQL server holds what a new SQLite file holds:
// the same tables, columns (as the program reads them), indexes and fixed
// rows, and the same refusals.

#include "dao/PostgresSchema.h"
#include "support/DbTest.h"
#include "support/PgServer.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Connection name of the PostgreSQL database; TearDown removes this connection.
const QString Pg = QStringLiteral("pg");

// How the program reads a column: a whole number, an amount or a text.
QString Kind(const QSqlField& field) {
    // Reduces each driver's column type to one of three kinds. Engines that report different
    // widths or signedness for the same whole-number column therefore compare equal.
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QStringLiteral("integer");
    case QMetaType::Double:
        return QStringLiteral("amount");
    default:
        return QStringLiteral("text");
    }
}

// Leaves out SQLite's own tables and VendaloSchema. PostgreSQL keeps the schema version in
// VendaloSchema, while SQLite keeps it in user_version. Names are lowercased because PostgreSQL
// folds unquoted names to lower case, and they are sorted because each engine lists tables in its
// own order.
QStringList Tables(const QSqlDatabase& db) {
    QStringList tables;
    for (const QString& table : db.tables())
        if (!table.startsWith(QStringLiteral("sqlite_")) &&
            table.compare(QStringLiteral("VendaloSchema"), Qt::CaseInsensitive) != 0)
            tables << table.toLower();
    tables.sort();
    return tables;
}

// table → "column kind" lines in order.
QStringList Columns(const QSqlDatabase& db, const QString& table) {
    QStringList columns;
    const QSqlRecord record = db.record(table);
    // Column order is kept, so a column missing or moved on one side shows up as a difference.
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i).toLower() + u' ' + Kind(record.field(i));
    return columns;
}

QStringList Rows(const QSqlDatabase& db, const QString& table) {
    QStringList rows;
    QSqlQuery query(db);
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void.
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM ") + table)) << table.toStdString();
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        // Values are joined by '|', and the rows are sorted afterwards so that row order from
        // either engine does not matter.
        rows << values.join(u'|');
    }
    rows.sort();
    return rows;
}

// "table index unique (columns)" for every index the schema makes (not the
// primary keys the engines make themselves).
QStringList SqliteIndexes(const QSqlDatabase& db) {
    QStringList indexes;
    QSqlQuery list(db);
    // "sql IS NOT NULL" drops the automatic indexes that SQLite makes for primary keys and unique
    // constraints.
    list.exec(QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND "
                             "sql IS NOT NULL"));
    while (list.next()) {
        const QString name = list.value(0).toString();
        QSqlQuery info(db);
        // Columns are taken in their index position order (seqno), so a reordered column list
        // counts as a different index.
        info.exec(
            QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno").arg(name));
        QStringList columns;
        while (info.next())
            columns << info.value(0).toString().toLower();
        QSqlQuery unique(db);
        unique.exec(QStringLiteral("SELECT \"unique\", partial FROM pragma_index_list('%1') "
                                   "WHERE name = '%2'")
                        .arg(list.value(1).toString(), name));
        unique.next();
        // Both index helpers use this same format, with the unique word left empty when the index
        // is not unique, so the two lists compare line by line.
        indexes << QStringLiteral("%1 %2 %3 (%4)%5")
                       .arg(list.value(1).toString().toLower(), name.toLower(),
                            unique.value(0).toInt() ? QStringLiteral("unique") : QString(),
                            columns.join(u','),
                            unique.value(1).toInt() ? QStringLiteral(" partial") : QString());
    }
    indexes.sort();
    return indexes;
}

QStringList PostgresIndexes(const QSqlDatabase& db) {
    QStringList indexes;
    QSqlQuery list(db);
    // Indexes whose names end in "_pkey" are the ones PostgreSQL makes for primary keys. The
    // backslash makes the underscore literal in LIKE.
    list.exec(QStringLiteral("SELECT tablename, indexname, indexdef FROM pg_indexes WHERE "
                             "schemaname = 'public' AND indexname NOT LIKE '%\\_pkey'"));
    // Captures the column list in the first parentheses that can be followed only by an optional
    // trailing WHERE clause. For example, "… USING btree (a, b) WHERE (c IS NULL)" gives "a, b",
    // and the WHERE part marks the index as partial.
    static const QRegularExpression columns(QStringLiteral(R"(\(([^)]*)\)( WHERE .*)?$)"));
    while (list.next()) {
        const QString definition = list.value(2).toString();
        const QRegularExpressionMatch match = columns.match(definition);
        QString names = match.captured(1);
        // Spaces are removed so that "a, b" matches SQLite's "a,b".
        names.remove(u' ');
        indexes << QStringLiteral("%1 %2 %3 (%4)%5")
                       .arg(list.value(0).toString(), list.value(1).toString(),
                            definition.startsWith(QStringLiteral("CREATE UNIQUE"))
                                ? QStringLiteral("unique")
                                : QString(),
                            names,
                            match.captured(2).isEmpty() ? QString() : QStringLiteral(" partial"));
    }
    indexes.sort();
    return indexes;
}

class PostgresSchemaTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        PgServer& server = PgServer::Shared();
        // A server that cannot be reached skips the test, while any other server problem fails it.
        if (!server.Unavailable().isEmpty())
            GTEST_SKIP() << server.Unavailable().toStdString();
        ASSERT_TRUE(server.Problem().isEmpty()) << server.Problem().toStdString();
        // Each test gets a fresh database and runs every schema statement inside one committed
        // transaction.
        server.Connect(Pg, server.NewDatabase());
        pg = QSqlDatabase::database(Pg);
        ASSERT_TRUE(pg.isOpen()) << pg.lastError().text().toStdString();
        ASSERT_TRUE(pg.transaction());
        for (const QString& statement : PostgresSchema::NewDatabase()) {
            QSqlQuery query(pg);
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString() << "\n"
                                               << query.lastError().text().toStdString();
        }
        ASSERT_TRUE(pg.commit());
        sqlite = QSqlDatabase::database(QStringLiteral("test"));
    }
    void TearDown() override {
        // Both handles are released before removeDatabase, because Qt will not cleanly remove a
        // connection that is still in use.
        pg = QSqlDatabase();
        sqlite = QSqlDatabase();
        QSqlDatabase::removeDatabase(Pg);
        DbTest::TearDown();
    }
    QSqlDatabase pg;
    QSqlDatabase sqlite;
};

TEST_F(PostgresSchemaTest, HoldsTheTablesColumnsIndexesAndFixedRowsOfANewFile) {
    const QStringList tables = Tables(sqlite);
    // Requiring more than 30 tables keeps two empty lists from passing as equal.
    ASSERT_GT(tables.size(), 30);
    EXPECT_EQ(Tables(pg), tables);
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(Columns(pg, table), Columns(sqlite, table));
        EXPECT_EQ(Rows(pg, table), Rows(sqlite, table));
    }
    EXPECT_EQ(PostgresIndexes(pg), SqliteIndexes(sqlite));

    QSqlQuery version(pg);
    ASSERT_TRUE(version.exec(QStringLiteral("SELECT Version FROM VendaloSchema")) &&
                version.next());
    QSqlQuery fileVersion(sqlite);
    ASSERT_TRUE(fileVersion.exec(QStringLiteral("PRAGMA user_version")) && fileVersion.next());
    // The version stored in VendaloSchema must equal the SQLite file's user_version.
    EXPECT_EQ(version.value(0).toInt(), fileVersion.value(0).toInt());
}

TEST_F(PostgresSchemaTest, NewRowsAreNumberedAfterTheFixedOnesAndTheLogStaysAppendOnly) {
    QSqlQuery query(pg);
    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO Codes (Code, ShortName, FullName) VALUES ('PayType', 'x', 'x') RETURNING Id")))
        << query.lastError().text().toStdString();
    ASSERT_TRUE(query.next());
    QSqlQuery most(sqlite);
    ASSERT_TRUE(most.exec(QStringLiteral("SELECT max(Id) FROM Codes")) && most.next());
    // An insert without an Id must get one past the highest fixed Id, so the schema has moved the
    // numbering past the fixed rows.
    EXPECT_EQ(query.value(0).toLongLong(), most.value(0).toLongLong() + 1);

    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO OperationLog (LogTime, LogKind) VALUES ('2026-12-13 10:00:00', 'Test')")));
    for (const QString& change : {QStringLiteral("UPDATE OperationLog SET LogKind = 'x'"),
                                  QStringLiteral("DELETE FROM OperationLog")}) {
        // Update and delete on OperationLog must both fail, and the error must carry the schema's
        // own message.
        EXPECT_FALSE(query.exec(change)) << change.toStdString();
        EXPECT_TRUE(query.lastError().text().contains(QStringLiteral("操作日志只能添加")))
            << query.lastError().text().toStdString();
    }
}

} // namespace
