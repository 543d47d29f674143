/*
 * Commission and working-hours settings, defaulting to 09:00 and 18:00 and compared member by
 * member.
 */
#pragma once

#include <QTime>

// Commission and working-hours settings.
struct EmployeeSettingInfo {
    int SalaryAddType = 0;
    double SalaryAddRate = 0;
    double SalaryAddAmount = 0;
    QTime WorkTime{9, 0, 0};
    QTime OffWorkTime{18, 0, 0};

    bool operator==(const EmployeeSettingInfo&) const = default;
};
