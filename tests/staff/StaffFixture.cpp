/*
 * Implements StaffFixture's helpers, which make employees, staff logins, sales and client returns
 * through the application's own DAOs.
 */
#include "StaffFixture.h"

#include "dao/EmployeeDao.h"
#include "dao/SysDao.h"

qint64 StaffFixture::NewEmployee(const QString& name, qint64 type, double salary) {
    EmployeeInfo info;
    info.EmployeeName = name;
    info.EmployeeType = type;
    info.Salary = salary;
    EmployeeDao dao;
    dao.InsertEmployee(info);
    // Read from the same dao that did the insert.
    return dao.LastInsertId();
}

qint64 StaffFixture::NewLogin(qint64 employeeId, const QString& loginName, qint64 group) {
    EmployeeAuthInfo info;
    info.EmployeeId = employeeId;
    info.EmployeeName = loginName;
    info.AuthGroupId = group;
    info.LoginName = loginName;
    // The login name also serves as EmployeeName. InsertEmployeeLogin leaves the new SysUser Id in
    // info, which is returned.
    SysDao().InsertEmployeeLogin(info);
    return info.SysUserId;
}

void StaffFixture::Sale(qint64 sysUserId, const QDate& date, double count, double price) {
    // Stocks exactly count pieces at cost 5 on the sale's date, so the stock covers the sale.
    Stock(QStringLiteral("P0101"), QString(), count, 5, date);
    PdtStockDao::Sale sale;
    sale.PdtCode = QStringLiteral("P0101");
    sale.PdtCount = count;
    sale.PdtPrice = price;
    // Paid in full: the income is count times price.
    sale.ActuallyIncome = count * price;
    sale.SaleId = sysUserId;
    sale.DecDate = date;
    Dao().AddPdtDecRecord(sale);
}

void StaffFixture::Return(qint64 sysUserId, const QDate& date, double count, double price) {
    PdtStockDao::ClientReturn back;
    back.PdtCode = QStringLiteral("P0101");
    back.PdtCount = count;
    back.PdtPrice = price;
    // Refunded in full, count times price; no stock is booked here.
    back.ActuallyPay = count * price;
    back.SaleId = sysUserId;
    back.ReturnDate = date;
    Dao().AddClientPdtReturn(back);
}
