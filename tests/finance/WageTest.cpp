/*
 * Checks the absence deduction and the wage total against worked cases.
 */
#include "dao/Wage.h"

#include <gtest/gtest.h>

namespace {

TEST(WageTest, AbsenceDeductionIsTheShareOfDaysNotWorked) {
    struct Case {
        int planned, worked;
        double salary, deduction;
    };
    // The deduction is salary times days missed over days planned, rounded to cents; a negative or
    // zero plan, or more days worked than planned, deducts nothing.
    const Case cases[] = {
        {22, 20, 3000, 272.73},                                        // 2 x 3000 / 22
        {22, 22, 3000, 0},      {22, 0, 3000, 3000}, {-1, 0, 3000, 0}, // not set
        {0, 0, 3000, 0},        {20, 23, 3000, 0},                     // more days than planned
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Wage::AbsenceDeduction(c.planned, c.worked, c.salary), c.deduction)
            << c.planned << "/" << c.worked;
}

TEST(WageTest, TotalAddsCommissionAndBonusAndTakesOffDeductions) {
    // The first three amounts are added and the last three taken off: 3000 + 120.5 + 200 − 300.25
    // − 50 − 272.73 = 2697.52, and the second case shows the total is not held at zero.
    EXPECT_DOUBLE_EQ(Wage::TotalWage(3000, 120.5, 200, 300.25, 50, 272.73), 2697.52);
    EXPECT_DOUBLE_EQ(Wage::TotalWage(0, 0, 0, 10, 0, 0), -10);
}

} // namespace
