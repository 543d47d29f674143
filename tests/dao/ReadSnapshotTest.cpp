#include "dao/ReadSnapshot.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/Transaction.h"
#include "support/DbTest.h"
#include "support/PgServer.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// A second program on the same file: its own connection, its own writes.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path) {
        if (DbTest::OnServer())
            PgServer::Shared().Connect(Name, DBMgr::Instance().GetConnection().databaseName());
        QSqlDatabase db =
            DbTest::OnServer() ? QSqlDatabase::database(Name) : DatabaseFile::Open(path, Name);
        query_ = std::make_unique<QSqlQuery>(db);
    }
    ~OtherProgram() {
        query_.reset();
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
    }
    bool AddAdmin(const QString& name) {
        query_->prepare(QStringLiteral("insert into AdminUser (UserName) values (?)"));
        query_->addBindValue(name);
        return query_->exec();
    }

private:
    static inline const QString Name = QStringLiteral("other");
    std::unique_ptr<QSqlQuery> query_;
};

using ReadSnapshotTest = DbTest;

TEST_F(ReadSnapshotTest, SeesTheFileAsItStoodWhileAnotherProgramWrites) {
    OtherProgram other(dbPath);
    const int before = Count(QStringLiteral("AdminUser"));
    {
        const ReadSnapshot snapshot;
        // The other program is not kept from writing meanwhile.
        ASSERT_TRUE(other.AddAdmin(QStringLiteral("night shift")));
        EXPECT_EQ(Count(QStringLiteral("AdminUser")), before);
    }
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), before + 1);
    // Nothing of the snapshot is left open: a write transaction starts as usual.
    Transaction transaction;
    transaction.Commit();
    EXPECT_EQ(DBMgr::Instance().TransactionDepth(), 0);
}

} // namespace
