/*
 * Covers EmployeeDao's employee records: insert and update as seen in the employee grid, soft
 * deletion, removal of the staff login, and the check for attendance or sales records. GridRows
 * reads the grid query's nine columns joined by '|', so each whole row compares as one string.
 * Deletion is checked against the raw tables to show which rows stay and which go.
 */
#include "StaffFixture.h"

#include "dao/DBMgr.h"
#include "dao/EmployeeDao.h"
#include "dao/SysDao.h"

#include <QSqlQuery>

namespace {

class EmployeeDaoTest : public StaffFixture {
protected:
    // Columns in grid order: name, type name, e-mail, MSN, QQ, WangWang, phone, salary and remark.
    static QStringList GridRows() {
        EmployeeDao dao;
        QSqlQuery& query = dao.OpenSql(EmployeeDao::GetEmployeeQrySql());
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < 9; ++i)
                values << query.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
};

TEST_F(EmployeeDaoTest, StoresTextsAsTypedAndSalaryInCents) {
    EmployeeInfo info;
    // Quotes and SQL in the name must come back verbatim, with the table still in place.
    info.EmployeeName = QStringLiteral("O'Brien'; drop table EmployeeInfo; --");
    info.EmployeeType = AfterSale;
    info.EMail = QStringLiteral("ob@shop.cn");
    info.MSN = QStringLiteral("ob@msn.com");
    info.QQ = QStringLiteral("12345");
    info.WangWang = QStringLiteral("旺旺");
    info.Phone = QStringLiteral("13800000000");
    // Expected to read back as 2500.01, kept to the cent.
    info.Salary = 2500.005;
    info.Rem = QStringLiteral("夜班");
    EmployeeDao dao;
    dao.InsertEmployee(info);
    // The info carries this Id so that UpdateEmployee targets the same row.
    info.Id = dao.LastInsertId();
    EXPECT_EQ(GridRows(), QStringList{QStringLiteral(
                              "O'Brien'; drop table EmployeeInfo; --|售后客服|ob@shop.cn|"
                              "ob@msn.com|12345|旺旺|13800000000|2500.01|夜班")});

    info.EmployeeName = QStringLiteral("小王");
    info.EmployeeType = PreSale;
    info.Salary = 0;
    info.Rem.clear();
    // Every field is written again. The unchanged ones stay, salary 0 shows as 0 and the cleared
    // remark as empty text.
    dao.UpdateEmployee(info);
    EXPECT_EQ(GridRows(), QStringList{QStringLiteral(
                              "小王|售前客服|ob@shop.cn|ob@msn.com|12345|旺旺|13800000000|0|")});
}

// Deleting zhao drops him from both the list and the grid. Yet EmployeeInfo keeps all three rows,
// and his attendance row stays.
TEST_F(EmployeeDaoTest, DeletedEmployeesLeaveListsButKeepTheirRows) {
    const qint64 wang = NewEmployee(QStringLiteral("小王"), PreSale, 3000);
    const qint64 li = NewEmployee(QStringLiteral("小李"), -1);
    const qint64 zhao = NewEmployee(QStringLiteral("小赵"));
    EmployeeDao dao;
    dao.SetWorkState(zhao, QDate(2024, 3, 1), 34);
    dao.DeleteEmployee(zhao);

    const QList<EmployeeInfo> list = dao.GetEmployeeList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].Id, wang);
    EXPECT_EQ(list[0].EmployeeName, QStringLiteral("小王"));
    EXPECT_EQ(list[0].Salary, 3000);
    EXPECT_EQ(list[1].Id, li);
    // An employee whose type has no code is still listed, with an empty type.
    EXPECT_EQ(GridRows().size(), 2);
    EXPECT_TRUE(GridRows()[1].startsWith(QStringLiteral("小李||")));
    EXPECT_EQ(Count(QStringLiteral("EmployeeInfo")), 3);
    EXPECT_EQ(Count(QStringLiteral("EmployeeWork")), 1);
}

// Only wang's SysUser and LoginUser rows may go, while the administrator and li keep theirs.
// Wang's employee row is only flagged with DeleteFlg 1.
TEST_F(EmployeeDaoTest, DeletingRemovesTheStaffLoginOnly) {
    const qint64 wang = NewEmployee(QStringLiteral("小王"));
    const qint64 li = NewEmployee(QStringLiteral("小李"));
    const qint64 wangUser = NewLogin(wang, QStringLiteral("wang"));
    NewLogin(li, QStringLiteral("li"));
    // The administrator's person id equals an employee id; its login stays.
    ASSERT_EQ(Value(QStringLiteral("select UserIdInGroup from SysUser where Id = 1")).toLongLong(),
              wang);
    EmployeeDao().DeleteEmployee(wang);
    EXPECT_EQ(
        Value(QStringLiteral("select count(*) from SysUser where Id = %1").arg(wangUser)).toInt(),
        0);
    EXPECT_EQ(
        Value(QStringLiteral("select count(*) from LoginUser where UserId = %1").arg(wangUser))
            .toInt(),
        0);
    EXPECT_EQ(Count(QStringLiteral("SysUser")), 2); // Admin and li
    EXPECT_EQ(Count(QStringLiteral("LoginUser")), 2);
    EXPECT_EQ(
        Value(QStringLiteral("select DeleteFlg from EmployeeInfo where Id = %1").arg(wang)).toInt(),
        1);
}

TEST_F(EmployeeDaoTest, FailedDeleteLeavesEverything) {
    const qint64 wang = NewEmployee(QStringLiteral("小王"));
    NewLogin(wang, QStringLiteral("wang"));
    const QStringList before = DumpTables();
    // The login rows cannot be removed: the flag must not stay set either.
    QSqlQuery sql(DBMgr::Instance().GetConnection());
    // The trigger aborts every delete on LoginUser, so DeleteEmployee fails when it removes the
    // login rows.
    ASSERT_TRUE(sql.exec(QStringLiteral("create trigger keep before delete on LoginUser "
                                        "begin select raise(abort, 'kept'); end")));
    EXPECT_ANY_THROW(EmployeeDao().DeleteEmployee(wang));
    ASSERT_TRUE(sql.exec(QStringLiteral("drop trigger keep")));
    // The DeleteFlg change and any other step of the failed delete must have been undone.
    EXPECT_EQ(DumpTables(), before);
}

TEST_F(EmployeeDaoTest, RecordsAreAttendanceOrSalesUnderTheStaffLogin) {
    BuildShop();
    const qint64 wang = NewEmployee(QStringLiteral("小王"));
    const qint64 li = NewEmployee(QStringLiteral("小李"));
    const qint64 zhao = NewEmployee(QStringLiteral("小赵"));
    EmployeeDao dao;
    // Sales of the administrator, whose person id is wang's Id, are not wang's.
    Sale(Operator, QDate(2024, 3, 2), 1, 10);
    EXPECT_FALSE(dao.HasEmployeeRecords(wang));
    // An attendance state alone is enough to give wang records.
    dao.SetWorkState(wang, QDate(2024, 3, 1), 31);
    // li's record is a sale booked under his own login.
    Sale(NewLogin(li, QStringLiteral("li")), QDate(2024, 3, 2), 1, 10);
    NewLogin(zhao, QStringLiteral("zhao"));
    EXPECT_TRUE(dao.HasEmployeeRecords(wang));
    EXPECT_TRUE(dao.HasEmployeeRecords(li));
    // A login with no attendance or sales does not count as a record.
    EXPECT_FALSE(dao.HasEmployeeRecords(zhao));
}

} // namespace
