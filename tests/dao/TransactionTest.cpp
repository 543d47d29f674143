/*
 * Tests the Transaction guard on the test database. A guard destroyed without Commit, whether an
 * exception or a failed statement unwinds it, leaves no row written. Commit keeps the writes. An
 * inner guard that fails undoes only its own writes, and afterwards a new guard can begin on the
 * same connection.
 */
#include "dao/Transaction.h"
#include "dao/BaseDao.h"
#include "support/DbTest.h"

#include <stdexcept>

namespace {

using TransactionTest = DbTest;

void AddAdmin(const QString& name) {
    BaseDao().InsertRecord(QStringLiteral("AdminUser"), {QStringLiteral("UserName")}, {name});
}

TEST_F(TransactionTest, ABodyThatThrowsLeavesNoRowWritten) {
    const int before = Count(QStringLiteral("AdminUser"));
    // The guard is destroyed while the exception unwinds, without Commit, so both inserts are
    // rolled back.
    EXPECT_THROW(
        {
            Transaction transaction;
            AddAdmin(QStringLiteral("a"));
            AddAdmin(QStringLiteral("b"));
            throw std::runtime_error("fails half way");
        },
        std::runtime_error);
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), before);
}

TEST_F(TransactionTest, AFailingStatementRollsBackTheEarlierOnes) {
    const int before = Count(QStringLiteral("AdminUser"));
    EXPECT_ANY_THROW({
        Transaction transaction;
        AddAdmin(QStringLiteral("a"));
        BaseDao().ExecSql(QStringLiteral("insert into AdminUser(Missing) values(1)"));
        transaction.Commit();
    });
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), before);
}

TEST_F(TransactionTest, CommitKeepsTheWrites) {
    {
        Transaction transaction;
        AddAdmin(QStringLiteral("a"));
        transaction.Commit();
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from AdminUser where UserName = 'a'")).toInt(),
              1);
}

TEST_F(TransactionTest, AnInnerFailureUndoesOnlyTheInnerPart) {
    {
        Transaction outer;
        AddAdmin(QStringLiteral("outer"));
        try {
            // The inner guard opens inside the outer one, and its rollback must leave the outer
            // insert in place.
            Transaction inner;
            AddAdmin(QStringLiteral("inner"));
            throw std::runtime_error("inner fails");
        } catch (const std::runtime_error&) {
        }
        outer.Commit();
    }
    EXPECT_EQ(
        Value(QStringLiteral("select count(*) from AdminUser where UserName = 'outer'")).toInt(),
        1);
    EXPECT_EQ(
        Value(QStringLiteral("select count(*) from AdminUser where UserName = 'inner'")).toInt(),
        0);
    // The connection is back to autocommit: a later guard begins normally.
    Transaction again;
    again.Commit();
}

} // namespace
