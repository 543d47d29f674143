/*
 * Implements the staff register, attendance and salesperson figures on top of BaseDao's helpers.
 * Employee rows are written from the parallel Fields and Values lists and are never removed, only
 * flagged by DeleteFlg, which every read filters on. Each attendance call reads the day's row with
 * ReadWorkDay inside its own transaction, then inserts a row when there is none or updates the one
 * it found. Report queries are built from SqlDialect fragments whose placeholders take, in text
 * order, the employee or login id and then the date bounds from MonthRange or YearRange; two-part
 * reports join two SqlStatements with +, each part bringing its own parameters.
 */
#include "dao/EmployeeDao.h"

#include "dao/OperationLogDao.h"

#include "dao/DbError.h"
#include "dao/LedgerRules.h"
#include "dao/Money.h"
#include "dao/SqlDialect.h"
#include "dao/SysDao.h"
#include "dao/Transaction.h"
#include "dao/WorkState.h"

#include <stdexcept>

#include <QCoreApplication>

namespace {

const QString Table = QStringLiteral("EmployeeInfo");
const QString WorkTable = QStringLiteral("EmployeeWork");
// Label handed to LedgerRules::RequireDate by all three attendance writers.
const QString AttendanceDate = QCoreApplication::translate("EmployeeDao", "考勤日期");

// Column order must match Values(): UpdateEmployee pairs the two lists by index and InsertEmployee
// appends DeleteFlg to both, so a column added here needs its value at the same position there.
const QStringList Fields = {
    QStringLiteral("EmployeeName"), QStringLiteral("EmployeeType"), QStringLiteral("EMail"),
    QStringLiteral("MSN"),          QStringLiteral("QQ"),           QStringLiteral("WangWang"),
    QStringLiteral("Phone"),        QStringLiteral("Salary"),       QStringLiteral("Rem")};

// Salary goes through RoundMoney so stored salaries keep whole cents; the order follows Fields.
QVariantList Values(const EmployeeInfo& info) {
    return {info.EmployeeName, info.EmployeeType, info.EMail, info.MSN,
            info.QQ,           info.WangWang,     info.Phone, RoundMoney(info.Salary),
            info.Rem};
}

// Gives the first and last day of the month as the two bound values SqlDialect::DateRange expects.
// The last day is the next month's first minus one: 2024-02 gives 2024-02-01 to 2024-02-29, and
// 2024-12 gives 2024-12-01 to 2024-12-31. The month is checked first, so an out-of-range month
// raises std::invalid_argument instead of building an invalid QDate.
QVariantList MonthRange(int year, int month) {
    if (month < 1 || month > 12)
        throw std::invalid_argument("month must be 1-12");
    const QDate first(year, month, 1);
    return SqlDialect::DateRangeValues(first, first.addMonths(1).addDays(-1));
}

QVariantList YearRange(int year) {
    return SqlDialect::DateRangeValues(QDate(year, 1, 1), QDate(year, 12, 31));
}

// Drops milliseconds so stored times and every comparison against them work to the second:
// 09:05:12.740 becomes 09:05:12.
QTime WholeSeconds(QTime time) {
    return QTime(time.hour(), time.minute(), time.second());
}

// Stored text that does not parse, such as null or empty, becomes nullopt, which is how WorkDay
// says the day has no such clock time.
std::optional<QTime> ClockTime(const QVariant& value) {
    const QTime time = SqlDialect::TimeFromText(value.toString());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

} // namespace

QList<EmployeeInfo> EmployeeDao::GetEmployeeList() {
    QList<EmployeeInfo> list;
    QSqlQuery& query = OpenSql(
        "select Id, EmployeeName, Salary from EmployeeInfo where DeleteFlg = 0 order by Id");
    while (query.next()) {
        // Only Id, name and salary are read; the other fields keep their defaults.
        EmployeeInfo info;
        info.Id = query.value(0).toLongLong();
        info.EmployeeName = query.value(1).toString();
        info.Salary = query.value(2).toDouble();
        list.append(info);
    }
    query.finish();
    return list;
}

// The left join with coalesce keeps employees whose EmployeeType has no Codes row, showing an
// empty type; Id and RowVersion travel with each grid row so a later edit can be keyed and
// version-checked.
SqlStatement EmployeeDao::GetEmployeeQrySql() {
    return "select a.EmployeeName as EmployeeName, coalesce(b.FullName, '') as EmployeeType, "
           "a.EMail as EMail, a.MSN as MSN, a.QQ as QQ, a.WangWang as WangWang, a.Phone as Phone, "
           "a.Salary as Salary, a.Rem as Rem, a.Id as Id, a.RowVersion as RowVersion "
           "from EmployeeInfo a left join Codes b on a.EmployeeType = b.Id "
           "where a.DeleteFlg = 0 order by a.Id";
}

void EmployeeDao::InsertEmployee(const EmployeeInfo& info) {
    // DeleteFlg 0 is added so the new row is seen by every read, since they all filter on
    // DeleteFlg = 0.
    InsertRecord(Table, QStringList(Fields) << QStringLiteral("DeleteFlg"), Values(info) << 0);
}

EmployeeInfo EmployeeDao::GetEmployee(qint64 id) {
    QSqlQuery& query =
        OpenSql({QStringLiteral(
                     "select Id, EmployeeName, EmployeeType, EMail, MSN, QQ, WangWang, Phone, "
                     "Salary, Rem, RowVersion from EmployeeInfo where Id = ? and DeleteFlg = 0;"),
                 {id}});
    // Left at its defaults, Id -1, when no live row matches, for a missing and a deleted id alike.
    EmployeeInfo info;
    if (query.next()) {
        info.Id = query.value(0).toLongLong();
        info.EmployeeName = query.value(1).toString();
        info.EmployeeType = query.value(2).toLongLong();
        info.EMail = query.value(3).toString();
        info.MSN = query.value(4).toString();
        info.QQ = query.value(5).toString();
        info.WangWang = query.value(6).toString();
        info.Phone = query.value(7).toString();
        info.Salary = query.value(8).toDouble();
        info.Rem = query.value(9).toString();
        info.RowVersion = query.value(10).toLongLong();
    }
    query.finish();
    return info;
}

void EmployeeDao::UpdateEmployee(const EmployeeInfo& info) {
    ColumnValues row;
    const QVariantList values = Values(info);
    for (int i = 0; i < Fields.size(); ++i)
        row.append({Fields.at(i), values.at(i)});
    // UpdateUnchangedRow gets the RowVersion read with the record, so a save over a row changed
    // since then is refused.
    UpdateUnchangedRow(Table, row, info.Id, info.RowVersion);
}

void EmployeeDao::DeleteEmployee(qint64 id) {
    // One transaction covers the flag, the log entry and the login removal together.
    Transaction transaction;
    // The name is read before the flag is set, because this query finds only live rows; an id
    // already deleted or unknown yields no name and so no log entry, though the flag update and
    // login removal still run.
    const QVariant name = Scalar(
        {QStringLiteral("select EmployeeName from EmployeeInfo where Id = ? and DeleteFlg = 0"),
         {id}});
    UpdateRecordById(Table, {QStringLiteral("DeleteFlg")}, {1}, QStringLiteral("Id"), id);
    if (name.isValid())
        OperationLogDao().Record(OperationLogDao::Deletion(),
                                 QStringLiteral("员工 %1").arg(name.toString()), QString());
    SysDao sys;
    // -1 means the employee has no staff login, so there is nothing to remove.
    const qint64 sysUserId = sys.GetSysUserIdOf(id);
    if (sysUserId != -1)
        sys.DeleteSysUserOf(sysUserId);
    transaction.Commit();
}

bool EmployeeDao::HasEmployeeRecords(qint64 id) {
    // One row is enough to answer, so union all with limit 1 stops at the first match. Sales are
    // found through SysUser rows whose UserIdInGroup is the employee, leaving out rows of
    // SysDao::AdminGroup; Scalar's QVariant is invalid when no row comes back.
    const SqlStatement statement(
        QStringLiteral("select 1 from EmployeeWork where EmployeeId = ? "
                       "union all select 1 from PdtDecRecord where SaleId in "
                       "(select Id from SysUser where UserIdInGroup = ? and AuthGroupId <> ?) "
                       "limit 1"),
        {id, id, SysDao::AdminGroup});
    return Scalar(statement).isValid();
}

EmployeeDao::WorkDay EmployeeDao::ReadWorkDay(qint64 employeeId, const QDate& date) {
    // WorkDate is matched as SqlDialect date text, the form the writers store.
    QSqlQuery& query =
        OpenSql({QStringLiteral("select Id, WorkTime, OffWorkTime, WorkState from EmployeeWork "
                                "where EmployeeId = ? and WorkDate = ?"),
                 {employeeId, SqlDialect::DateText(date)}});
    WorkDay day;
    if (query.next()) {
        day.Id = query.value(0).toLongLong();
        day.WorkTime = ClockTime(query.value(1));
        day.OffWorkTime = ClockTime(query.value(2));
        day.State = query.value(3).toInt();
    }
    query.finish();
    return day;
}

QDateTime EmployeeDao::WorkLogin(qint64 employeeId, const QDateTime& moment) {
    const QDate date = LedgerRules::RequireDate(moment.date(), AttendanceDate);
    const QTime time = WholeSeconds(moment.time());
    // The working-hours settings are read before the transaction opens; they feed
    // WorkState::OfDay.
    const EmployeeSettingInfo hours = SysDao().GetWorkTimeSetting();
    Transaction transaction;
    const WorkDay day = ReadWorkDay(employeeId, date);
    // The first clock-in of a day stands, whatever a clock says later.
    if (day.WorkTime) {
        // Nothing is written and the kept clock-in is returned: with 09:00 stored, a second
        // clock-in at 10:30 still returns 09:00.
        transaction.Commit();
        return QDateTime(date, *day.WorkTime);
    }
    // Only a clock-in strictly after the clock-out is refused, before any write and without a
    // commit: a 17:00 clock-out refuses 17:30 but accepts 17:00.
    if (day.OffWorkTime && time > *day.OffWorkTime)
        throw DbError(
            QCoreApplication::translate("EmployeeDao", "今天已于%1下班登出,不能在此之后上班登入!")
                .arg(SqlDialect::TimeText(*day.OffWorkTime)));
    // A day opened by a clock-out (or set by hand) gets its clock-in filled,
    // and the state follows both times.
    const int state = WorkState::OfDay(time, day.OffWorkTime, hours);
    // With no row a new one holds just this clock-in; a row made by an earlier clock-out or by
    // SetWorkState gets WorkTime and WorkState set and keeps its clock-out.
    if (day.Id == -1)
        InsertRecord(WorkTable,
                     {QStringLiteral("EmployeeId"), QStringLiteral("WorkDate"),
                      QStringLiteral("WorkTime"), QStringLiteral("WorkState")},
                     {employeeId, SqlDialect::DateText(date), SqlDialect::TimeText(time), state});
    else
        UpdateRecordById(WorkTable, {QStringLiteral("WorkTime"), QStringLiteral("WorkState")},
                         {SqlDialect::TimeText(time), state}, QStringLiteral("Id"), day.Id);
    transaction.Commit();
    return QDateTime(date, time);
}

QDateTime EmployeeDao::WorkLogout(qint64 employeeId, const QDateTime& moment) {
    const QDate date = LedgerRules::RequireDate(moment.date(), AttendanceDate);
    const QTime time = WholeSeconds(moment.time());
    const EmployeeSettingInfo hours = SysDao().GetWorkTimeSetting();
    Transaction transaction;
    const WorkDay day = ReadWorkDay(employeeId, date);
    const bool found = day.Id != -1;
    // Only a clock-out strictly before the clock-in is refused; a day with no clock-in accepts any
    // time.
    if (day.WorkTime && time < *day.WorkTime)
        throw DbError(QCoreApplication::translate(
                          "EmployeeDao", "登出时间%1早于今天的上班登入时间%2,不能下班登出!")
                          .arg(SqlDialect::TimeText(time), SqlDialect::TimeText(*day.WorkTime)));
    // The state is worked out from the stored clock-in, possibly absent, and this clock-out.
    const int state = WorkState::OfDay(day.WorkTime, time, hours);
    // An existing row has its clock-out overwritten, so unlike WorkLogin the latest clock-out of
    // the day is the one kept.
    if (!found)
        InsertRecord(WorkTable,
                     {QStringLiteral("EmployeeId"), QStringLiteral("WorkDate"),
                      QStringLiteral("OffWorkTime"), QStringLiteral("WorkState")},
                     {employeeId, SqlDialect::DateText(date), SqlDialect::TimeText(time), state});
    else
        UpdateRecordById(WorkTable, {QStringLiteral("OffWorkTime"), QStringLiteral("WorkState")},
                         {SqlDialect::TimeText(time), state}, QStringLiteral("Id"), day.Id);
    transaction.Commit();
    return QDateTime(date, time);
}

void EmployeeDao::SetWorkState(qint64 employeeId, const QDate& date, int state) {
    // Called only for its refusal of an out-of-range date; the returned date is not needed.
    LedgerRules::RequireDate(date, AttendanceDate);
    Transaction transaction;
    const WorkDay day = ReadWorkDay(employeeId, date);
    // A new row has no clock times; a later WorkLogin or WorkLogout fills one in and recomputes
    // this state.
    if (day.Id == -1)
        InsertRecord(
            WorkTable,
            {QStringLiteral("EmployeeId"), QStringLiteral("WorkDate"), QStringLiteral("WorkState")},
            {employeeId, SqlDialect::DateText(date), state});
    else
        UpdateRecordById(WorkTable, {QStringLiteral("WorkState")}, {state}, QStringLiteral("Id"),
                         day.Id);
    transaction.Commit();
}

EmployeeDao::WorkCount EmployeeDao::GetEmployeeWorkCount(qint64 employeeId, int year, int month) {
    // Each count is a SumOrZero over a 0/1 case expression, so a month without rows gives 0 rather
    // than null. Days worked are rows whose state is outside WorkState::NotWorkedList; late and
    // early are counted separately, so one day can add to both.
    const QString text =
        QStringLiteral("select %1, %2, %3 from EmployeeWork where EmployeeId = ? and %4")
            .arg(SumOrZero(QStringLiteral("case when WorkState not in (%1) then 1 else 0 end")
                               .arg(WorkState::NotWorkedList())),
                 SumOrZero(QStringLiteral("case when WorkState in (%1) then 1 else 0 end")
                               .arg(WorkState::LateList())),
                 SumOrZero(QStringLiteral("case when WorkState in (%1) then 1 else 0 end")
                               .arg(WorkState::EarlyList())),
                 SqlDialect::DateRange(QStringLiteral("WorkDate")));
    // Parameters follow placeholder order: the employee id, then the month's two bounds.
    QSqlQuery& query = OpenSql({text, QVariantList{employeeId} + MonthRange(year, month)});
    WorkCount count;
    if (query.next()) {
        count.WorkDays = query.value(0).toInt();
        count.LateCount = query.value(1).toInt();
        count.EarlyCount = query.value(2).toInt();
    }
    query.finish();
    return count;
}

SqlStatement EmployeeDao::GetWorkTimeQrySql(qint64 employeeId, int year, int month) {
    // The left join keeps days whose WorkState has no Codes row, showing an empty state name.
    return {QStringLiteral("select a.WorkDate as WorkDate, a.WorkTime as WorkTime, "
                           "a.OffWorkTime as OffWorkTime, coalesce(b.FullName, '') as WorkState "
                           "from EmployeeWork a left join Codes b on a.WorkState = b.Id "
                           "where a.EmployeeId = ? and %1 order by a.WorkDate")
                .arg(SqlDialect::DateRange(QStringLiteral("a.WorkDate"))),
            QVariantList{employeeId} + MonthRange(year, month)};
}

EmployeeDao::MonthSell EmployeeDao::GetEmployeeMonthSell(qint64 sysUserId, int year, int month) {
    // Sums every PdtDecRecord row booked to the login in the month; the amount is rounded only
    // after summing.
    const QString text = QStringLiteral("select %1, %2 from PdtDecRecord where SaleId = ? and %3")
                             .arg(SumOrZero(QStringLiteral("PdtCount")),
                                  SumOrZero(QStringLiteral("PdtCount * PdtPrice")),
                                  SqlDialect::DateRange(QStringLiteral("DecDate")));
    QSqlQuery& query = OpenSql({text, QVariantList{sysUserId} + MonthRange(year, month)});
    MonthSell sell;
    if (query.next()) {
        sell.PdtCount = query.value(0).toDouble();
        sell.SellAmount = RoundMoney(query.value(1).toDouble());
    }
    query.finish();
    return sell;
}

SqlStatement EmployeeDao::GetEmployeeYearSellSql(qint64 sysUserId, int year) {
    const QString month = SqlDialect::Month(QStringLiteral("DecDate"));
    const QString range = SqlDialect::DateRange(QStringLiteral("DecDate"));
    // MonthInc supplies the month rows, and the left join against the grouped sales turns months
    // without sales into zeros. The month expression is placed twice, once selected and once in
    // group by.
    const QString months =
        QStringLiteral("select a.Id as MonthName, coalesce(b.PdtCount, 0) as PdtCount, "
                       "coalesce(b.SellAmount, 0) as SellAmount, a.Id as Mon, 0 as IsSum "
                       "from MonthInc a left join (select %1 as Mon, sum(PdtCount) as PdtCount, "
                       "sum(PdtCount * PdtPrice) as SellAmount from PdtDecRecord "
                       "where SaleId = ? and %2 group by %1) b on a.Id = b.Mon")
            .arg(month, range);
    // The total row is a second select joined by union all; the order by covers the whole union,
    // and IsSum 1 puts the total after the months.
    const QString total = QStringLiteral(" union all select null, %1, %2, 0, 1 from PdtDecRecord "
                                         "where SaleId = ? and %3 order by IsSum, Mon")
                              .arg(SumOrZero(QStringLiteral("PdtCount")),
                                   SumOrZero(QStringLiteral("PdtCount * PdtPrice")), range);
    // Each half brings its own SaleId and year bounds; adding the statements keeps parameters in
    // placeholder order.
    return SqlStatement(months, QVariantList{sysUserId} + YearRange(year)) +
           SqlStatement(total, QVariantList{sysUserId} + YearRange(year));
}

SqlStatement EmployeeDao::GetEmployeeDaySellSql(qint64 sysUserId, int year, int month) {
    const QString range = SqlDialect::DateRange(QStringLiteral("DecDate"));
    // Grouping by DecDate gives one row per day with sales, so days without sales are not listed;
    // plain sum is enough because every group has rows.
    const QString days =
        QStringLiteral("select %1 as Mon, %2 as DayNo, sum(PdtCount) as PdtCount, "
                       "sum(PdtCount * PdtPrice) as SellAmount, 0 as IsSum, DecDate "
                       "from PdtDecRecord where SaleId = ? and %3 group by DecDate")
            .arg(SqlDialect::Month(QStringLiteral("DecDate")),
                 SqlDialect::Day(QStringLiteral("DecDate")), range);
    // The total row's empty DecDate does not affect its place, since IsSum is sorted first.
    const QString total = QStringLiteral(" union all select null, null, %1, %2, 1, '' "
                                         "from PdtDecRecord where SaleId = ? and %3 "
                                         "order by IsSum, DecDate")
                              .arg(SumOrZero(QStringLiteral("PdtCount")),
                                   SumOrZero(QStringLiteral("PdtCount * PdtPrice")), range);
    return SqlStatement(days, QVariantList{sysUserId} + MonthRange(year, month)) +
           SqlStatement(total, QVariantList{sysUserId} + MonthRange(year, month));
}

SqlStatement EmployeeDao::GetEmployeeSellDetailSql(qint64 sysUserId, int year, int month) {
    const QString range = SqlDialect::DateRange(QStringLiteral("a.DecDate"));
    // One row per record; the left joins with coalesce keep records whose product or style string
    // has no name row.
    const QString sales =
        QStringLiteral("select a.PdtCode, coalesce(b.Pdt_Name, '') as PdtName, "
                       "coalesce(c.PdtStyleStringName, '') as StyleName, a.PdtCount, "
                       "a.PdtCount * a.PdtPrice as SellAmount, 0 as IsSum, a.DecDate as DecDate, "
                       "a.Id as RecordId "
                       "from PdtDecRecord a left join ProductDefine b on a.PdtCode = b.PdtCode "
                       "left join PdtStyleStringMap c on a.PdtStyleString = c.PdtStyleString "
                       "where a.SaleId = ? and %1")
            .arg(range);
    // RecordId orders records of the same date; the total row sets it to 0 and still sorts last by
    // IsSum.
    const QString total = QStringLiteral(" union all select null, '', '', %1, %2, 1, '', 0 "
                                         "from PdtDecRecord a where a.SaleId = ? and %3 "
                                         "order by IsSum, DecDate, RecordId")
                              .arg(SumOrZero(QStringLiteral("a.PdtCount")),
                                   SumOrZero(QStringLiteral("a.PdtCount * a.PdtPrice")), range);
    return SqlStatement(sales, QVariantList{sysUserId} + MonthRange(year, month)) +
           SqlStatement(total, QVariantList{sysUserId} + MonthRange(year, month));
}
