#pragma once

// A month's wage payment: base salary plus commission and bonus, less tax
// and insurance and the late/early and absence deductions. Results in cents.
namespace Wage {

// The share of the base salary for the planned days not worked; 0 when the
// month has no planned days (not set, or 0) or the employee worked them all.
double AbsenceDeduction(int plannedDays, int daysWorked, double baseSalary);

double TotalWage(double baseSalary, double commission, double bonus, double taxInsurance,
                 double lateEarlyDeduction, double absenceDeduction);

} // namespace Wage
