/*
 * Exercises BaseDao's generic insert, update, delete and scalar helpers against the test database
 * that DbTest prepares, reading results back through the fixture's Value and Count. The cases
 * cover texts with quotes and statement fragments, null versus empty values, and numeric storage
 * on both SQLite and the server. They also cover the SumOrZero wrapper and the exceptions raised
 * for a failing statement, mismatched argument lists and a missing connection.
 */
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "support/DbTest.h"

#include <stdexcept>

namespace {

using BaseDaoTest = DbTest;

// Each text holds a quote, a statement fragment or LIKE wildcards; a round trip that alters any
// character fails the comparison.
const QString Tricky[] = {
    QStringLiteral("O'Brien"),
    QStringLiteral("'); delete from ClientInfo; --"),
    QStringLiteral("张三 \"quoted\" ; drop table ClientInfo"),
    QStringLiteral("100%_like"),
};

TEST_F(BaseDaoTest, InsertAndUpdateStoreTextsExactlyAsGiven) {
    BaseDao dao;
    for (const QString& text : Tricky) {
        dao.InsertRecord(QStringLiteral("ClientInfo"),
                         {QStringLiteral("ClientName"), QStringLiteral("Rem")}, {text, text});
        // LastInsertId gives the row just inserted, which the following select and update key on.
        const qint64 id = dao.LastInsertId();
        ASSERT_GT(id, 0);
        EXPECT_EQ(Value(QStringLiteral("select ClientName from ClientInfo where Id = %1").arg(id))
                      .toString(),
                  text);

        // Appending a quote makes the update path face the same kind of text as the insert did.
        const QString changed = text + QStringLiteral("'2");
        dao.UpdateRecordById(QStringLiteral("ClientInfo"), {QStringLiteral("Rem")}, {changed},
                             QStringLiteral("Id"), id);
        EXPECT_EQ(
            Value(QStringLiteral("select Rem from ClientInfo where Id = %1").arg(id)).toString(),
            changed);
    }
    // One row for each of the four Tricky texts, so the fixture starts with no clients and the
    // updates add none.
    EXPECT_EQ(Count(QStringLiteral("ClientInfo")), 4);
}

TEST_F(BaseDaoTest, ANullTextIsStoredAsEmptyTextAndOnlyAnInvalidValueAsNull) {
    BaseDao dao;
    dao.InsertRecord(QStringLiteral("ClientInfo"),
                     {QStringLiteral("ClientName"), QStringLiteral("Rem")},
                     {QStringLiteral("a"), QString()});
    // An empty QString parameter also matches '' in a comparison, while only a QVariant()
    // parameter comes back as SQL null.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ClientInfo where Rem = ''")).toInt(), 1);
    EXPECT_EQ(
        dao.Scalar({QStringLiteral("select count(*) from ClientInfo where Rem = ?"), {QString()}})
            .toInt(),
        1);
    EXPECT_TRUE(dao.Scalar({QStringLiteral("select ?"), {QVariant()}}).isNull());
}

// Only the row whose SettingType equals the given text changes; its neighbour SalaryAddRate keeps
// its seeded 0.
TEST_F(BaseDaoTest, UpdateRecordMatchesATextKey) {
    BaseDao dao;
    dao.UpdateRecord(QStringLiteral("SysSetting"), {QStringLiteral("SettingValue")},
                     {QStringLiteral("10")}, QStringLiteral("SettingType"),
                     QStringLiteral("SalaryAddType"));
    EXPECT_EQ(Value(QStringLiteral(
                  "select SettingValue from SysSetting where SettingType = 'SalaryAddType'")),
              QStringLiteral("10"));
    EXPECT_EQ(Value(QStringLiteral(
                  "select SettingValue from SysSetting where SettingType = 'SalaryAddRate'")),
              QStringLiteral("0"));
}

// IncomeAmount is checked first for its stored type on each backend, then for its value to within
// double precision.
TEST_F(BaseDaoTest, NumbersAreStoredAsNumbersToTheCent) {
    BaseDao dao;
    dao.InsertRecord(QStringLiteral("OtherIncome"),
                     {QStringLiteral("IncomeDate"), QStringLiteral("IncomeType"),
                      QStringLiteral("IncomeAmount")},
                     {QStringLiteral("2026-12-01"), 41, 1234567.89});
    // SQLite keeps each value's own type; the server's column has one.
    if (OnServer())
        EXPECT_EQ(Value(QStringLiteral("select cast(pg_typeof(IncomeAmount) as text) from "
                                       "OtherIncome")),
                  QStringLiteral("double precision"));
    else
        EXPECT_EQ(Value(QStringLiteral("select typeof(IncomeAmount) from OtherIncome")),
                  QStringLiteral("real"));
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select IncomeAmount from OtherIncome")).toDouble(),
                     1234567.89);
}

TEST_F(BaseDaoTest, DeleteRemovesOnlyTheKeyedRow) {
    BaseDao dao;
    dao.InsertRecord(QStringLiteral("AdminUser"), {QStringLiteral("UserName")},
                     {QStringLiteral("a")});
    // The inserted row's id is the only key, so a delete that matched more rows would drop the
    // count below one.
    const qint64 id = dao.LastInsertId();
    dao.DeleteRecord(QStringLiteral("AdminUser"), QStringLiteral("Id"), id);
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), 1); // the built-in administrator stays
}

TEST_F(BaseDaoTest, SumOrZeroYieldsZeroWithoutRows) {
    BaseDao dao;
    // SumOrZero wraps the expression so that a sum over no rows yields 0 instead of null; after
    // one row of 3 at 2.5 it yields 7.5.
    const QString sql = QStringLiteral("select %1 from PdtCount where PdtCode = ?")
                            .arg(BaseDao::SumOrZero(QStringLiteral("PdtCount * PdtPrice")));
    EXPECT_EQ(dao.Scalar({sql, {QStringLiteral("P01")}}).toDouble(), 0.0);
    dao.InsertRecord(
        QStringLiteral("PdtCount"),
        {QStringLiteral("PdtCode"), QStringLiteral("PdtCount"), QStringLiteral("PdtPrice")},
        {QStringLiteral("P01"), 3, 2.5});
    EXPECT_EQ(dao.Scalar({sql, {QStringLiteral("P01")}}).toDouble(), 7.5);
}

TEST_F(BaseDaoTest, FailuresRaiseDbErrorWithTheStatement) {
    BaseDao dao;
    // ExecSql on an unknown table throws DbError; its Text carries the database's message and its
    // Sql holds the statement as given.
    try {
        dao.ExecSql(QStringLiteral("insert into NoSuchTable(x) values(?)"), {1});
        FAIL() << "no exception";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Text().contains(QStringLiteral("NoSuchTable")));
        EXPECT_TRUE(e.Sql().startsWith(QStringLiteral("insert into NoSuchTable")));
    }
    // A constraint violation is reported, and the statement stays usable afterwards.
    const QStringList fields = {QStringLiteral("SettingType"), QStringLiteral("SettingValue")};
    // WorkTime is one of the seeded settings, so a second row for it breaks a constraint; the
    // insert under a new key that follows must still succeed on the same dao.
    EXPECT_THROW(
        dao.InsertRecord(QStringLiteral("SysSetting"), fields, {QStringLiteral("WorkTime"), 1}),
        DbError);
    dao.InsertRecord(QStringLiteral("SysSetting"), fields, {QStringLiteral("Extra"), 1});
    EXPECT_EQ(Value(QStringLiteral("select SettingValue from SysSetting where SettingType='Extra'"))
                  .toInt(),
              1);
}

TEST_F(BaseDaoTest, MismatchedFieldsAndValuesAreRefused) {
    BaseDao dao;
    // One field with no values, and one field with two values, are both refused with
    // std::invalid_argument.
    EXPECT_THROW(dao.InsertRecord(QStringLiteral("AdminUser"), {QStringLiteral("UserName")}, {}),
                 std::invalid_argument);
    EXPECT_THROW(dao.UpdateRecordById(QStringLiteral("AdminUser"), {QStringLiteral("UserName")},
                                      {QStringLiteral("a"), QStringLiteral("b")},
                                      QStringLiteral("Id"), 1),
                 std::invalid_argument);
}

TEST(BaseDaoWithoutConnection, ConstructionIsRefused) {
    // This test is not a DbTest; after Destroy, constructing a BaseDao throws std::logic_error.
    DBMgr::Destroy();
    EXPECT_THROW(BaseDao dao, std::logic_error);
}

} // namespace
