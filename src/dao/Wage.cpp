/*
 * Computes the absence deduction and the month's total wage, each rounded with RoundMoney.
 */
#include "dao/Wage.h"

#include "dao/Money.h"

namespace Wage {

double AbsenceDeduction(int plannedDays, int daysWorked, double baseSalary) {
    if (plannedDays <= 0 || daysWorked >= plannedDays)
        return 0;
    // Example: 22 planned days, 20 worked and base 4400 give 2 × 4400 / 22 = 400.
    return RoundMoney((plannedDays - daysWorked) * baseSalary / plannedDays);
}

double TotalWage(double baseSalary, double commission, double bonus, double taxInsurance,
                 double lateEarlyDeduction, double absenceDeduction) {
    return RoundMoney(commission + baseSalary + bonus - taxInsurance - lateEarlyDeduction -
                      absenceDeduction);
}

} // namespace Wage
