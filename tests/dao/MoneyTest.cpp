/*
 * Checks the money helpers against fixed values. RoundMoney must round to whole cents with halves
 * going away from zero, including inputs such as 1.005 and 2.675 whose nearest double lies just
 * below the half. IsZeroMoney and MoneyText must agree with that rounding, and IsSaneMoney and
 * IsSaneCount must bound amounts and counts.
 */
#include "dao/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// EXPECT_EQ compares doubles exactly, so each result must be the same double as its literal, not
// merely within a cent.
TEST(Money, RoundsToCentsHalfAwayFromZero) {
    const struct {
        double in, out;
    } cases[] = {
        {1.005, 1.01},
        {-1.005, -1.01},
        {2.675, 2.68},
        {0.125, 0.13},
        {0.004, 0.0},
        {-0.004, 0.0},
        {1234567.885, 1234567.89},
        {1234567.89, 1234567.89},
        {0.1 + 0.2, 0.3},
        {17.0, 17.0},
        {-7.3449, -7.34},
        {-307.3849997, -307.38}, // just below a half cent: rounded once
        {-1e13, -1e13},          // no overflow, no sign lost
        {99999999999.995, 100000000000.0},
        {-0.005, -0.01},
        {1e15 + 0.4, 1e15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundMoney(c.in), c.out) << c.in;
}

TEST(Money, ZeroTestAndText) {
    EXPECT_TRUE(IsZeroMoney(0.004));
    EXPECT_TRUE(IsZeroMoney(-0.0049));
    EXPECT_FALSE(IsZeroMoney(0.005));
    // -0.001 rounds to zero, and the text shows 0.00 with no minus sign.
    EXPECT_EQ(MoneyText(-0.001), QStringLiteral("0.00"));
    EXPECT_EQ(MoneyText(1234567.885), QStringLiteral("1234567.89"));
    EXPECT_EQ(MoneyText(12), QStringLiteral("12.00"));
}

TEST(Money, SaneRangeRefusesWhatIsNotFiniteOrTooLarge) {
    EXPECT_TRUE(IsSaneMoney(MaxMoney));
    EXPECT_TRUE(IsSaneMoney(-MaxMoney));
    EXPECT_FALSE(IsSaneMoney(MaxMoney * 1.01));
    EXPECT_FALSE(IsSaneMoney(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(IsSaneMoney(std::nan("")));
    EXPECT_TRUE(IsSaneCount(MaxCount));
    EXPECT_FALSE(IsSaneCount(-MaxCount * 2));
}

} // namespace
