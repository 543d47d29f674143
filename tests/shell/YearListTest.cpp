/*
 * Checks that FillYearCombo lists 1990 through the year after today and selects today's year, that
 * filling again replaces the old items, and that SelectedYear reads the current item as a number.
 */
#include "shell/YearList.h"

#include <QComboBox>

#include <gtest/gtest.h>

TEST(YearList, RunsFrom1990ToNextYearWithTodaysYearSelected) {
    QComboBox combo;
    FillYearCombo(&combo, QDate(2026, 12, 13));
    ASSERT_EQ(combo.count(), 2027 - 1990 + 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("1990"));
    EXPECT_EQ(combo.itemText(combo.count() - 1), QStringLiteral("2027"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("2026"));
    EXPECT_EQ(SelectedYear(&combo), 2026);
    combo.setCurrentIndex(0);
    EXPECT_EQ(SelectedYear(&combo), 1990);
    // Filling again starts over.
    FillYearCombo(&combo, QDate(2030, 1, 1));
    EXPECT_EQ(combo.count(), 2031 - 1990 + 1);
    EXPECT_EQ(SelectedYear(&combo), 2030);
}
