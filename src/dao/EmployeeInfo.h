#pragma once

#include <QString>

// A staff member (an EmployeeInfo row). EmployeeType is a Codes id of the
// "EmployeeType" list; Salary is the monthly base salary.
struct EmployeeInfo {
    qint64 Id = -1;
    QString EmployeeName;
    qint64 EmployeeType = -1;
    QString EMail;
    QString MSN;
    QString QQ;
    QString WangWang;
    QString Phone;
    double Salary = 0;
    QString Rem;
    qint64 RowVersion = 0; // moved on by every save; a save of an older one is refused
};
