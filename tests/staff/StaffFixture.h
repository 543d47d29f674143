#pragma once

#include "dao/EmployeeInfo.h"
#include "support/LedgerFixture.h"

#include <QDate>
#include <QString>

// A small shop with staff: employees, their staff logins and sales.
class StaffFixture : public LedgerFixture {
protected:
    static constexpr qint64 PreSale = 22; // "EmployeeType" codes
    static constexpr qint64 AfterSale = 23;
    static constexpr qint64 SalesGroup = 2; // the built-in group 销售员

    // Registers an employee; returns its Id.
    static qint64 NewEmployee(const QString& name, qint64 type = PreSale, double salary = 0);
    // Gives an employee a staff login in `group`; returns its SysUser Id.
    static qint64 NewLogin(qint64 employeeId, const QString& loginName, qint64 group = SalesGroup);
    // Books a sale of P0101 (stocked first) by a salesperson.
    void Sale(qint64 sysUserId, const QDate& date, double count, double price);
    // Books a client return of P0101 by a salesperson.
    void Return(qint64 sysUserId, const QDate& date, double count, double price);
};
