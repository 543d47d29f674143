/*
 * Table-driven checks of the entry value helpers. ParseAmount accepts only a complete finite
 * decimal with an optional sign and surrounding spaces, and AmountOr returns the fallback wherever
 * parsing fails. GeneralText and ShortDecimalText format figures, and TradeAmount works out a line
 * amount.
 */
#include "core/entry/EntryValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EntryValuesTest, TypedAmountsParseStrictlyOrWithAFallback) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // A lone sign or point, a minus inside the number, and inf or nan are all rejected. A leading
    // or trailing point is accepted.
    const Case cases[] = {
        {"12.34", 12.34},      {" 7 ", 7.0},          {"-3.5", -3.5},        {".5", 0.5},
        {"5.", 5.0},           {"", std::nullopt},    {"  ", std::nullopt},  {"-", std::nullopt},
        {".", std::nullopt},   {"-.", std::nullopt},  {"1-2", std::nullopt}, {"abc", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseAmount(QString::fromLatin1(c.text)), c.value);
        // AmountOr must agree with ParseAmount, with 9 standing in for every rejected text.
        EXPECT_EQ(AmountOr(QString::fromLatin1(c.text), 9), c.value.value_or(9));
    }
}

TEST(EntryValuesTest, FiguresAreShownInGeneralOrShortForm) {
    struct Case {
        double value;
        const char* general;
        const char* shortForm;
    };
    // The general form trims floating noise, so 0.1 + 0.2 gives 0.3, and shows -0.0 as 0. The
    // short form rounds to two decimals: -0.004 becomes 0, and 2.005 becomes 2.01 even though its
    // nearest double lies just below 2.005.
    const Case cases[] = {
        {17, "17", "17"},
        {5.2, "5.2", "5.2"},
        {4.567, "4.567", "4.57"},
        {0.5, "0.5", "0.5"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {-12, "-12", "-12"},
        {0.1 + 0.2, "0.3", "0.3"},
        {5.6000000000000005, "5.6", "5.6"},
        {-0.004, "-0.004", "0"},
        {1234567.891, "1234567.891", "1234567.89"},
        {2.005, "2.005", "2.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GeneralText(c.value), QString::fromLatin1(c.general));
        EXPECT_EQ(ShortDecimalText(c.value), QString::fromLatin1(c.shortForm));
    }
}

TEST(EntryValuesTest, TradeAmountsTakeTheGoodsToTheCentFirst) {
    // The amount is count times price plus the extra cost: 2 x 10 - 3 = 17 and 10 x 5 + 2 = 52.
    EXPECT_EQ(TradeAmount(2, 10, -3), 17);
    EXPECT_EQ(TradeAmount(10, 5, 2), 52);
    // 1.5 x 0.99 = 1.485 is worth 1.49; the extra cost is then taken off.
    EXPECT_EQ(TradeAmount(1.5, 0.99, 0), 1.49);
    // 1.49 - 1.49 comes to exactly 0.
    EXPECT_EQ(TradeAmount(1.5, 0.99, -1.49), 0);
    EXPECT_EQ(TradeAmount(3, 19.99, 0), 59.97);
    EXPECT_EQ(TradeAmount(0, 10, 0), 0);
}

} // namespace
