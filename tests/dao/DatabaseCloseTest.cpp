#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "support/DbTest.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace {

using DatabaseCloseTest = DbTest;

int CountIn(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

// What the README tells the owner to copy: once the program has closed the
// database, the data file alone (without the log beside it) holds every
// committed write, even while another program still has the file open (the
// last connection's own fold would not run then).
TEST_F(DatabaseCloseTest, ClosingFoldsTheLogIntoTheDataFile) {
    SKIP_ON_SERVER();
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &reader, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    EXPECT_EQ(CountIn(reader, "select count(*) from ClientInfo where ClientName = '关门前'"), 0);

    BaseDao().InsertRecord(QStringLiteral("ClientInfo"), {QStringLiteral("ClientName")},
                           {QStringLiteral("关门前")});
    ASSERT_GT(QFile(dbPath + QStringLiteral("-wal")).size(), 0); // the write is in the log

    DBMgr::Destroy();
    EXPECT_EQ(QFile(dbPath + QStringLiteral("-wal")).size(), 0);
    const QString copy = QDir(home.Path()).filePath(QStringLiteral("copy.data"));
    ASSERT_TRUE(QFile::copy(dbPath, copy));
    sqlite3* copied = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(copy).constData(), &copied, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    EXPECT_EQ(CountIn(copied, "select count(*) from ClientInfo where ClientName = '关门前'"), 1);
    sqlite3_close(copied);
    sqlite3_close(reader);
}

} // namespace
