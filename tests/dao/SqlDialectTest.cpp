/*
 * Checks the SQL helpers of SqlDialect against the test database through BaseDao: dates stored as
 * text and split by SQL into year, month and day; where-clauses with their bound values that pick
 * whole days or code prefixes; and plain text conversions of dates and times. The last test checks
 * that joining SqlStatement fragments keeps each placeholder's value in step with its text.
 */
#include "dao/SqlDialect.h"
#include "dao/BaseDao.h"
#include "support/DbTest.h"

namespace {

using SqlDialectTest = DbTest;

TEST_F(SqlDialectTest, YearMonthAndDayOfStoredDates) {
    BaseDao dao;
    const QString date = SqlDialect::DateText(QDate(2026, 3, 9));
    EXPECT_EQ(date, QStringLiteral("2026-03-09"));
    // The date is bound as the text "2026-03-09", yet each SQL part must come back as a plain
    // number: 3 and 9, not "03" and "09".
    EXPECT_EQ(
        dao.Scalar({QStringLiteral("select ") + SqlDialect::Year(QStringLiteral("?")), {date}})
            .toInt(),
        2026);
    EXPECT_EQ(
        dao.Scalar({QStringLiteral("select ") + SqlDialect::Month(QStringLiteral("?")), {date}})
            .toInt(),
        3);
    EXPECT_EQ(dao.Scalar({QStringLiteral("select ") + SqlDialect::Day(QStringLiteral("?")), {date}})
                  .toInt(),
              9);
}

TEST_F(SqlDialectTest, RangesSelectWholeDaysAndCodePrefixes) {
    BaseDao dao;
    const QStringList fields = {QStringLiteral("PdtCode"), QStringLiteral("LossDate")};
    // Dated rows either side of March (Feb 28, Apr 1) and codes either side of P01 (P02, P1) check
    // that both ranges stop at their ends.
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("P01"), QStringLiteral("2026-02-28")},
        {QStringLiteral("P0101"), QStringLiteral("2026-03-01")},
        {QStringLiteral("P0199"), QStringLiteral("2026-03-31")},
        {QStringLiteral("P02"), QStringLiteral("2026-04-01")},
        {QStringLiteral("P1"), QStringLiteral("2026-03-15")},
    };
    for (const auto& row : rows)
        dao.InsertRecord(QStringLiteral("PdtLoss"), fields, {row.first, row.second});

    const auto count = [&](const QString& where, const QVariantList& values) {
        return dao.Scalar({QStringLiteral("select count(*) from PdtLoss where ") + where, values})
            .toInt();
    };
    // Both end days count whole: Mar 1, Mar 15 and Mar 31 make three.
    EXPECT_EQ(count(SqlDialect::DateRange(QStringLiteral("LossDate")),
                    SqlDialect::DateRangeValues(QDate(2026, 3, 1), QDate(2026, 3, 31))),
              3);
    EXPECT_EQ(count(SqlDialect::PrefixRange(QStringLiteral("PdtCode")),
                    SqlDialect::PrefixRangeValues(QStringLiteral("P01"))),
              3);
    // A prefix of "P" takes all five codes.
    EXPECT_EQ(count(SqlDialect::PrefixRange(QStringLiteral("PdtCode")),
                    SqlDialect::PrefixRangeValues(QStringLiteral("P"))),
              5);
}

TEST(SqlDialect, PrefixEndAndTimes) {
    // Only the last character is raised by one, so "P09" ends at "P0:" and never carries into
    // "P10".
    EXPECT_EQ(SqlDialect::PrefixEnd(QStringLiteral("P01")), QStringLiteral("P02"));
    EXPECT_EQ(SqlDialect::PrefixEnd(QStringLiteral("P09")), QStringLiteral("P0:"));
    EXPECT_EQ(SqlDialect::TimeText(QTime(9, 0)), QStringLiteral("09:00:00"));
    EXPECT_EQ(SqlDialect::TimeFromText(QStringLiteral("9:00:00")), QTime(9, 0));
    EXPECT_EQ(SqlDialect::DateFromText(QStringLiteral("2026-12-12")), QDate(2026, 12, 12));
}

} // namespace

namespace {

TEST(SqlStatement, FragmentsKeepTheirValuesInStep) {
    const SqlStatement where =
        SqlStatement(" where a = ?", {1}) + SqlStatement(" and b = ?", {QStringLiteral("x")});
    // A plain string on the left adds text but no values, so each "?" still meets its own value.
    const SqlStatement whole = "select * from t" + where;
    EXPECT_EQ(whole.Text, QStringLiteral("select * from t where a = ? and b = ?"));
    EXPECT_EQ(whole.Values, (QVariantList{1, QStringLiteral("x")}));
}

} // namespace
