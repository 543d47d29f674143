#include "dao/IntegrityCheck.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "support/DbTest.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using IntegrityCheckTest = DbTest;

TEST_F(IntegrityCheckTest, ASoundFilePasses) {
    EXPECT_EQ(IntegrityCheck::Run(), QStringList());
}

// An index that no longer matches its table passes the quick check run at
// open; the full check finds it.
TEST_F(IntegrityCheckTest, FindsAnIndexThatDisagreesWithItsTable) {
    // Rewriting sqlite_master needs direct access to the SQLite file, so this test cannot run
    // against a server.
    SKIP_ON_SERVER();
    BaseDao().InsertRecord(QStringLiteral("ClientInfo"),
                           {QStringLiteral("ClientName"), QStringLiteral("Phone")},
                           {QStringLiteral("张三"), QStringLiteral("138")});
    // The manager's connection is released so the file can be opened raw under its own connection
    // name.
    DBMgr::Destroy();
    const QString name = QStringLiteral("raw");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // writable_schema lets the UPDATE rewrite the stored CREATE INDEX text, while the index's
        // entries stay as they were built.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        ASSERT_TRUE(query.exec(QStringLiteral(
            "update sqlite_master set sql = 'CREATE INDEX ClientInfo_Name ON ClientInfo (Phone)' "
            "where name = 'ClientInfo_Name'")));
        db.close();
        // Closing and reopening makes SQLite read the altered schema.
        ASSERT_TRUE(db.open());
    }
    // From here on the manager, and so IntegrityCheck, use the altered connection.
    DBMgr::Instance().SetConnection(name);
    QSqlQuery quick(DBMgr::Instance().GetConnection());
    ASSERT_TRUE(quick.exec(QStringLiteral("PRAGMA quick_check")) && quick.next());
    ASSERT_EQ(quick.value(0).toString(), QStringLiteral("ok"));
    // The statement is finished so it holds no read open while the full check runs.
    quick.finish();

    const QStringList found = IntegrityCheck::Run();
    ASSERT_FALSE(found.isEmpty());
    EXPECT_TRUE(found.first().contains(QStringLiteral("ClientInfo_Name")))
        << found.join('\n').toStdString();
    // The argument caps the number of findings, so at most one comes back.
    EXPECT_LE(IntegrityCheck::Run(1).size(), 1);
}

} // namespace
