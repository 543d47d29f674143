#pragma once

#include "dao/BaseDao.h"
#include "dao/EmployeeInfo.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>

#include <optional>

// The staff register, attendance and each salesperson's figures. Days and
// months are ranges on the ISO date text; a month must be 1-12
// (std::invalid_argument otherwise).
class EmployeeDao : public BaseDao {
public:
    // A month of attendance: days worked (every day with a row, except leave,
    // sick leave and absence), late days and early days (WorkState rules).
    struct WorkCount {
        int WorkDays = 0;
        int LateCount = 0;
        int EarlyCount = 0;
    };
    // A salesperson's month: pieces sold (sum of PdtCount, fractional counts
    // kept) and the sales amount (sum of count x price, rounded to cents).
    // Client returns do not lower either.
    struct MonthSell {
        double PdtCount = 0;
        double SellAmount = 0;
    };

    // Employees not deleted, in Id order, with Id, EmployeeName and Salary.
    QList<EmployeeInfo> GetEmployeeList();
    // The employee grid: EmployeeName, EmployeeType (its name), EMail, MSN,
    // QQ, WangWang, Phone, Salary, Rem, Id; deleted employees left out, those
    // whose type has no Codes row shown with an empty type.
    static SqlStatement GetEmployeeQrySql();

    // Texts stored as given, the salary rounded to cents. Id is ignored by
    // InsertEmployee (LastInsertId() tells the new one) and is the key of
    // UpdateEmployee.
    void InsertEmployee(const EmployeeInfo& info);
    // The whole stored record of an employee not deleted; Id -1 when there is none.
    EmployeeInfo GetEmployee(qint64 id);
    void UpdateEmployee(const EmployeeInfo& info);
    // Marks the employee deleted and removes its staff login (SysUser and
    // LoginUser rows), in one transaction. Attendance, wage and sales rows stay.
    void DeleteEmployee(qint64 id);
    // Whether attendance rows or sales (under its staff login) name the employee.
    bool HasEmployeeRecords(qint64 id);

    // Clock-in at `moment` (to the second). A day that already holds a
    // clock-in keeps it, whatever the time, and nothing is written; otherwise
    // the day's clock-in becomes this time. Returns the date and the clock-in
    // time the day keeps. A clock-in after the day's clock-out is refused.
    QDateTime WorkLogin(qint64 employeeId, const QDateTime& moment);
    // Clock-out at `moment`: the day's clock-out becomes this time. Returns
    // the moment. A clock-out before the day's clock-in is refused.
    // Either way the state follows the day's times (WorkState::OfDay).
    QDateTime WorkLogout(qint64 employeeId, const QDateTime& moment);
    // Sets a day's state by hand (creating the day without clock times when
    // it has no row); clock times are not touched. Refusals (DbError, nothing
    // written) here and in the two above: a date outside 1900-01-01 to
    // 9999-12-31 (LedgerRules::RequireDate).
    void SetWorkState(qint64 employeeId, const QDate& date, int state);
    // Counts of one employee's month; all 0 for a month without rows.
    WorkCount GetEmployeeWorkCount(qint64 employeeId, int year, int month);
    // The month's days in date order: 0 date, 1 clock-in "09:05:00" (null or
    // empty when none), 2 clock-out the same way, 3 state name.
    static SqlStatement GetWorkTimeQrySql(qint64 employeeId, int year, int month);

    // The month's figures of a salesperson (SysUser.Id as SaleId); 0 and 0
    // when there are no sales.
    MonthSell GetEmployeeMonthSell(qint64 sysUserId, int year, int month);
    // Twelve rows, one per month, then the total row: 0 the month 1..12 (null
    // on the total), 1 pieces, 2 amount, 3 month number (0 on the total), 4 IsSum.
    static SqlStatement GetEmployeeYearSellSql(qint64 sysUserId, int year);
    // One row per day with sales, in date order, then the total row: 0 month,
    // 1 day (empty on the total), 2 pieces, 3 amount, 4 IsSum, 5 date.
    static SqlStatement GetEmployeeDaySellSql(qint64 sysUserId, int year, int month);
    // One row per sale in date order, then the total row: 0 product code,
    // 1 product name, 2 specification name, 3 pieces, 4 amount, 5 IsSum,
    // 6 date, 7 record Id. A sale
    // whose product or specification has no name row is listed with an empty name.
    static SqlStatement GetEmployeeSellDetailSql(qint64 sysUserId, int year, int month);

private:
    struct WorkDay {
        qint64 Id = -1; // -1: no row
        std::optional<QTime> WorkTime;
        std::optional<QTime> OffWorkTime;
        int State = 0;
    };
    WorkDay ReadWorkDay(qint64 employeeId, const QDate& date);
};
