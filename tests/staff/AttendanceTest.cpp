/*
 * Drives EmployeeDao's attendance calls against the fixture's database and checks what lands in
 * EmployeeWork. A parameterised suite plays each DayCase's steps in order for one employee on Day,
 * then compares that single row's state and times. WorkClockTest covers refused clockings, times
 * returned to the second and stored working hours. MonthCountTest checks the monthly worked, late
 * and early counts. The last tests cover month validation, planned working days and the month
 * listing.
 */
#include "StaffFixture.h"

#include "dao/DbError.h"
#include "dao/EmployeeDao.h"
#include "dao/SysDao.h"
#include "dao/WorkState.h"

#include <QSqlQuery>

#include <ostream>
#include <vector>

namespace {

using namespace WorkState;

// The one date that every DayCase step and most WorkClockTest clockings fall on; WorkDate is
// expected to read back as 2024-03-12.
const QDate Day(2024, 3, 12);

// One step of a day: "in" and "out" clock at the time, "set" sets the state by hand.
struct Step {
    // Either "in", "out" or "set"; the test treats any action other than "set" and "in" as a
    // clock-out.
    const char* action;
    const char* time; // "HH:mm:ss"; the state for "set"
};

// One parameter of AttendanceTest: the steps played in order, then the expected WorkState and the
// WorkTime and OffWorkTime read back as text.
struct DayCase {
    const char* name;
    std::vector<Step> steps;
    int state;
    const char* workTime;    // "" when none
    const char* offWorkTime; // "" when none
};

// Test listings show the case's name (the default prints its bytes).
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives each case a new employee and reads single columns of that employee's EmployeeWork row.
class AttendanceTest : public StaffFixture, public ::testing::WithParamInterface<DayCase> {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        employee = NewEmployee(QStringLiteral("小王"));
    }
    // The column text is formatted straight into the query, so it may be any SQL expression, such
    // as the coalesce calls that turn a NULL time into the empty string the cases expect.
    QVariant Column(const QString& column) const {
        return Value(QStringLiteral("select %1 from EmployeeWork where EmployeeId = %2")
                         .arg(column)
                         .arg(employee));
    }
    // Set by SetUp; -1 only before SetUp runs.
    qint64 employee = -1;
};

// The cases show the rules under 09:00:00 to 18:00:00. A clock-in at exactly 09:00:00 is already
// late, and a clock-out at 18:00:00 is not early. The first clock-in of the day is kept whatever
// comes later, while each clock-out replaces the one before, even an earlier one. A state set by
// hand stands only until the next clocking recomputes it from the times. Since every step falls on
// Day, the count of 1 catches any step that opens a second row.
TEST_P(AttendanceTest, StepsOfADayGiveItsStateAndTimes) {
    const DayCase& c = GetParam();
    EmployeeDao dao;
    for (const Step& step : c.steps) {
        const QString action = QString::fromLatin1(step.action);
        const QString time = QString::fromLatin1(step.time);
        // For "set" the time field holds the state as digits. For example, "31" is expected to
        // read back as Leave in HandSetKeepsTimes.
        if (action == QStringLiteral("set"))
            dao.SetWorkState(employee, Day, time.toInt());
        else if (action == QStringLiteral("in"))
            dao.WorkLogin(employee, QDateTime(Day, QTime::fromString(time, "HH:mm:ss")));
        else
            dao.WorkLogout(employee, QDateTime(Day, QTime::fromString(time, "HH:mm:ss")));
    }
    EXPECT_EQ(Count(QStringLiteral("EmployeeWork")), 1);
    EXPECT_EQ(Column(QStringLiteral("WorkState")).toInt(), c.state);
    EXPECT_EQ(Column(QStringLiteral("coalesce(WorkTime, '')")).toString(),
              QString::fromLatin1(c.workTime));
    EXPECT_EQ(Column(QStringLiteral("coalesce(OffWorkTime, '')")).toString(),
              QString::fromLatin1(c.offWorkTime));
    // WorkDate reads back as ISO date text.
    EXPECT_EQ(Column(QStringLiteral("WorkDate")).toString(), QStringLiteral("2024-03-12"));
}

// Working hours 09:00:00 to 18:00:00 (the delivered settings).
INSTANTIATE_TEST_SUITE_P(
    States, AttendanceTest,
    ::testing::Values(
        DayCase{"InBeforeStart", {{"in", "08:59:59"}}, InOnTime, "08:59:59", ""},
        DayCase{"InAtStartIsLate", {{"in", "09:00:00"}}, InLate, "09:00:00", ""},
        DayCase{"OutAloneEarly", {{"out", "17:59:59"}}, NoInEarly, "", "17:59:59"},
        DayCase{"OutAloneAtEnd", {{"out", "18:00:00"}}, NoIn, "", "18:00:00"},
        DayCase{
            "Regular", {{"in", "08:30:00"}, {"out", "18:00:00"}}, Normal, "08:30:00", "18:00:00"},
        DayCase{"OnTimeLeftEarly",
                {{"in", "08:30:00"}, {"out", "17:00:00"}},
                Early,
                "08:30:00",
                "17:00:00"},
        DayCase{
            "LateStayed", {{"in", "09:10:00"}, {"out", "18:30:00"}}, Late, "09:10:00", "18:30:00"},
        DayCase{"LateLeftEarly",
                {{"in", "09:10:00"}, {"out", "17:00:00"}},
                LateEarly,
                "09:10:00",
                "17:00:00"},
        DayCase{"LateMarkKeptOnEarlierOut",
                {{"in", "09:10:00"}, {"out", "18:30:00"}, {"out", "17:30:00"}},
                LateEarly,
                "09:10:00",
                "17:30:00"},
        DayCase{"LateMarkKeptOnLaterOut",
                {{"in", "09:10:00"}, {"out", "17:00:00"}, {"out", "18:10:00"}},
                Late,
                "09:10:00",
                "18:10:00"},
        DayCase{"SecondInLaterKeepsFirst",
                {{"in", "08:30:00"}, {"in", "10:00:00"}},
                InOnTime,
                "08:30:00",
                ""},
        // A clock set back never erases a late arrival.
        DayCase{"EarlierSecondInKeepsFirst",
                {{"in", "09:30:00"}, {"in", "08:45:00"}},
                InLate,
                "09:30:00",
                ""},
        DayCase{"EarlierInAfterOutKeepsFirst",
                {{"in", "09:30:00"}, {"out", "18:00:00"}, {"in", "08:45:00"}},
                Late,
                "09:30:00",
                "18:00:00"},
        DayCase{"InAfterEarlyOutFillsIn",
                {{"out", "17:00:00"}, {"in", "08:30:00"}},
                Early,
                "08:30:00",
                "17:00:00"},
        DayCase{"LateInAfterOutFillsIn",
                {{"out", "18:30:00"}, {"in", "09:30:00"}},
                Late,
                "09:30:00",
                "18:30:00"},
        DayCase{
            "OutTwiceWithoutIn", {{"out", "17:00:00"}, {"out", "18:10:00"}}, NoIn, "", "18:10:00"},
        DayCase{"HandSetKeepsTimes", {{"in", "09:30:00"}, {"set", "31"}}, Leave, "09:30:00", ""},
        // The times decide again at the next clocking.
        DayCase{"HandSetStateGivesWayToTheTimes",
                {{"in", "09:30:00"}, {"set", "34"}, {"out", "17:00:00"}},
                LateEarly,
                "09:30:00",
                "17:00:00"},
        DayCase{"InOnLeaveDay", {{"set", "31"}, {"in", "08:30:00"}}, InOnTime, "08:30:00", ""},
        DayCase{"OutOnLeaveDay", {{"set", "32"}, {"out", "18:00:00"}}, NoIn, "", "18:00:00"}),
    [](const ::testing::TestParamInfo<DayCase>& param) { return std::string(param.param.name); });

// Plain fixture for attendance tests that need their own setup rather than a DayCase.
class WorkClockTest : public StaffFixture {};

// A refused clocking must throw DbError with the expected text and leave every table as DumpTables
// saw it just before the call.
TEST_F(WorkClockTest, ClockingAgainstTheDaysOrderIsRefusedAndChangesNothing) {
    const qint64 employee = NewEmployee(QStringLiteral("小王"));
    EmployeeDao dao;
    // Builds a time on Day to the minute, with zero seconds.
    const auto at = [](int hour, int minute) { return QDateTime(Day, QTime(hour, minute)); };

    // A clock-out before the day's clock-in.
    dao.WorkLogin(employee, at(9, 30));
    // Taken after the valid clock-in, so the comparison judges only the refused clock-out.
    QStringList before = DumpTables();
    try {
        dao.WorkLogout(employee, at(9, 0));
        // Reached only if WorkLogout returns instead of throwing.
        ADD_FAILURE() << "clock-out before the clock-in taken";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("登出时间09:00:00早于今天的上班登入时间09:30:00,"
                                           "不能下班登出!"));
    }
    EXPECT_EQ(DumpTables(), before);

    // A clock-in after the day's clock-out (the day opened by a clock-out).
    const QDate next = Day.addDays(1);
    // The next day is opened by a clock-out alone at 17:00, so it has no clock-in yet.
    dao.WorkLogout(employee, QDateTime(next, QTime(17, 0)));
    before = DumpTables();
    try {
        // 17:30 is after that day's 17:00 clock-out, which the DAO refuses.
        dao.WorkLogin(employee, QDateTime(next, QTime(17, 30)));
        ADD_FAILURE() << "clock-in after the clock-out taken";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("今天已于17:00:00下班登出,不能在此之后上班登入!"));
    }
    EXPECT_EQ(DumpTables(), before);
    // Before it, the clock-in fills the day and the state follows both times.
    EXPECT_EQ(dao.WorkLogin(employee, QDateTime(next, QTime(8, 50))),
              QDateTime(next, QTime(8, 50)));
    // 08:50 is before the 09:00 start and 17:00 is before the 18:00 end, so the filled-in day is
    // expected to be Early.
    EXPECT_EQ(Value(QStringLiteral("select WorkState from EmployeeWork where WorkDate = '%1'")
                        .arg(next.toString(Qt::ISODate)))
                  .toInt(),
              Early);
}

// WorkLogin returns the clock-in actually kept, cut to whole seconds: 08:30:15.700 comes back as
// 08:30:15. A later second clock-in returns that first time unchanged.
TEST_F(WorkClockTest, ClockingReportsTheKeptTimesToTheSecond) {
    const qint64 employee = NewEmployee(QStringLiteral("小王"));
    EmployeeDao dao;
    const QDateTime first(Day, QTime(8, 30, 15, 700));
    EXPECT_EQ(dao.WorkLogin(employee, first), QDateTime(Day, QTime(8, 30, 15)));
    EXPECT_EQ(dao.WorkLogin(employee, QDateTime(Day, QTime(10, 0))),
              QDateTime(Day, QTime(8, 30, 15)));
    const QDateTime out(Day, QTime(18, 5, 1, 999));
    // 18:05:01.999 is cut, not rounded, to 18:05:01.
    EXPECT_EQ(dao.WorkLogout(employee, out), QDateTime(Day, QTime(18, 5, 1)));
    // Another day and another employee get rows of their own.
    dao.WorkLogin(employee, QDateTime(Day.addDays(1), QTime(9, 30)));
    dao.WorkLogin(NewEmployee(QStringLiteral("小李")), QDateTime(Day, QTime(9, 30)));
    // One row is for the employee on Day, one for the same employee on the next day, and one for
    // the second employee.
    EXPECT_EQ(Count(QStringLiteral("EmployeeWork")), 3);
}

// Working hours stored through SysDao set the day's bounds. Under 08:00 to 17:00, a clock-in at
// 08:30 is late and a clock-out at 17:00 is on time, giving Late.
TEST_F(WorkClockTest, StatesFollowTheStoredWorkingHours) {
    EmployeeSettingInfo hours;
    hours.WorkTime = QTime(8, 0);
    hours.OffWorkTime = QTime(17, 0);
    SysDao().SetWorkTimeSetting(hours);
    const qint64 employee = NewEmployee(QStringLiteral("小王"));
    EmployeeDao dao;
    dao.WorkLogin(employee, QDateTime(Day, QTime(8, 30)));
    dao.WorkLogout(employee, QDateTime(Day, QTime(17, 0)));
    EXPECT_EQ(Value(QStringLiteral("select WorkState from EmployeeWork")).toInt(), Late);
}

// One parameter of MonthCountTest: the states of consecutive March 2024 days and the expected
// worked, late and early counts.
struct MonthCase {
    const char* name;
    std::vector<int> states; // one day each, from March 1st
    int worked, late, early;
};

void PrintTo(const MonthCase& c, std::ostream* os) {
    *os << c.name;
}

class MonthCountTest : public StaffFixture, public ::testing::WithParamInterface<MonthCase> {};

// The second employee gets Late on every one of the same days, and the employee gets Late just
// outside March 2024. Any count leaking across employee, month or year would therefore raise the
// late figure.
TEST_P(MonthCountTest, CountsOnlyTheEmployeesMonth) {
    const MonthCase& c = GetParam();
    const qint64 employee = NewEmployee(QStringLiteral("小王"));
    const qint64 other = NewEmployee(QStringLiteral("小李"));
    EmployeeDao dao;
    QDate date(2024, 3, 1);
    for (int state : c.states) {
        dao.SetWorkState(employee, date, state);
        dao.SetWorkState(other, date, Late);
        date = date.addDays(1);
    }
    // The days around the month do not count.
    dao.SetWorkState(employee, QDate(2024, 2, 29), Late);
    dao.SetWorkState(employee, QDate(2024, 4, 1), Late);
    dao.SetWorkState(employee, QDate(2023, 3, 15), Late);

    const EmployeeDao::WorkCount count = dao.GetEmployeeWorkCount(employee, 2024, 3);
    EXPECT_EQ(count.WorkDays, c.worked);
    EXPECT_EQ(count.LateCount, c.late);
    EXPECT_EQ(count.EarlyCount, c.early);
}

// Leave, SickLeave and Absent add nothing. A day with only a clock-in (InOnTime) is expected to
// count as worked and early, and one with only an early clock-out (NoInEarly) as worked and late.
// In EveryState, the eleven states less those three give the 8 worked days. WholeMonth fills all
// 31 days of March.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthCountTest,
    ::testing::Values(MonthCase{"Empty", {}, 0, 0, 0}, MonthCase{"OneOpenDay", {InOnTime}, 1, 0, 1},
                      MonthCase{"OutWithoutIn", {NoInEarly}, 1, 1, 0},
                      MonthCase{"LeaveSickAbsent", {Leave, SickLeave, Absent}, 0, 0, 0},
                      MonthCase{"EveryState",
                                {Late, Early, LateEarly, Leave, SickLeave, Absent, Normal, InOnTime,
                                 InLate, NoIn, NoInEarly},
                                8,
                                4,
                                4},
                      MonthCase{"WholeMonth", std::vector<int>(31, Normal), 31, 0, 0}),
    [](const ::testing::TestParamInfo<MonthCase>& param) { return std::string(param.param.name); });

// Months must lie from 1 to 12. As tested, the count rejects 13 and the listing SQL builder
// rejects 0, both with std::invalid_argument.
TEST_F(WorkClockTest, MonthOutsideTheYearIsRefused) {
    EXPECT_THROW(EmployeeDao().GetEmployeeWorkCount(1, 2024, 13), std::invalid_argument);
    EXPECT_THROW(EmployeeDao::GetWorkTimeQrySql(1, 2024, 0), std::invalid_argument);
}

// GetWorkDays returns a stored figure, 0 included, and -1 for a month never set; here those are
// April 2024 and February of another year. Month 0 throws.
TEST_F(WorkClockTest, PlannedWorkingDaysTellUnsetFromZero) {
    SysDao dao;
    dao.SetWorkDays(2024, 2, 0);
    dao.SetWorkDays(2024, 3, 21);
    EXPECT_EQ(dao.GetWorkDays(2024, 2), 0);
    EXPECT_EQ(dao.GetWorkDays(2024, 3), 21);
    EXPECT_EQ(dao.GetWorkDays(2024, 4), -1);
    EXPECT_EQ(dao.GetWorkDays(2025, 2), -1);
    EXPECT_THROW(dao.GetWorkDays(2024, 0), std::invalid_argument);
}

// Days are written out of order, and one of them falls in April. The March listing is expected in
// date order, with empty text for a missing time and the state's display name in the fourth
// column.
TEST_F(WorkClockTest, MonthListingShowsDaysInOrderWithStateNames) {
    const qint64 employee = NewEmployee(QStringLiteral("小王"));
    EmployeeDao dao;
    dao.WorkLogout(employee, QDateTime(QDate(2024, 3, 20), QTime(17, 5, 9)));
    dao.WorkLogin(employee, QDateTime(QDate(2024, 3, 4), QTime(9, 5)));
    dao.SetWorkState(employee, QDate(2024, 3, 8), Leave);
    dao.WorkLogin(employee, QDateTime(QDate(2024, 4, 1), QTime(9, 5)));
    QSqlQuery& query = dao.OpenSql(EmployeeDao::GetWorkTimeQrySql(employee, 2024, 3));
    QStringList rows;
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toString(), query.value(3).toString()}
                    .join(QLatin1Char('|'));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("2024-03-04|09:05:00||迟到未下班"),
                                 QStringLiteral("2024-03-08|||事假"),
                                 QStringLiteral("2024-03-20||17:05:09|上班未登入且早退")}));
}

} // namespace
