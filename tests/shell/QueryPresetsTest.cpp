/*
 * Checks the date presets of the two query frames against fixed today dates. It covers their
 * captions in frame order, the span each preset yields, the grouping the second frame sets, and
 * how a grouping choice position maps to a kind. In both frames Custom yields no span.
 */
#include "core/query/QueryPresets.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

QDate D(int y, int m, int d) {
    return QDate(y, m, d);
}

TEST(QueryPresets, QryFrmCaptionsInFrameOrder) {
    QStringList captions;
    // Iterating QryFrmPresets gives the captions in the order the frame lists them, so this
    // expectation also fixes that order.
    for (QryFrmPreset preset : QryFrmPresets)
        captions << QryFrmPresetCaption(preset);
    EXPECT_EQ(captions,
              QStringList({"自定义", "最近一月", "最近10天", "最近1周", "最近3天", "今天"}));
}

TEST(QueryPresets, QryFrmRangesEndTodayAndLastMonthStartsOneDayLate) {
    struct Case {
        QDate today;
        QryFrmPreset preset;
        QDate start;
    };
    // Every span ends on today and counts today in, so on 31 Mar Last3Days starts 29 Mar and
    // LastWeek 25 Mar (31 − 6). LastMonth goes back one calendar month, clamped to that month's
    // end, then adds a day: 15 May gives 15 Apr + 1 = 16 Apr, and a year boundary is crossed the
    // same way.
    const Case cases[] = {
        {D(2023, 3, 31), QryFrmPreset::Today, D(2023, 3, 31)},
        {D(2023, 3, 31), QryFrmPreset::Last3Days, D(2023, 3, 29)},
        {D(2023, 3, 31), QryFrmPreset::LastWeek, D(2023, 3, 25)},
        {D(2023, 3, 31), QryFrmPreset::Last10Days, D(2023, 3, 22)},
        {D(2023, 3, 31), QryFrmPreset::LastMonth, D(2023, 3, 1)}, // 28 Feb + 1
        {D(2024, 3, 31), QryFrmPreset::LastMonth, D(2024, 3, 1)}, // 29 Feb + 1
        {D(2023, 5, 15), QryFrmPreset::LastMonth, D(2023, 4, 16)},
        {D(2024, 1, 2), QryFrmPreset::Last3Days, D(2023, 12, 31)},
        {D(2024, 1, 20), QryFrmPreset::LastMonth, D(2023, 12, 21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QryFrmPresetCaption(c.preset).toStdString() + " on " +
                     c.today.toString(Qt::ISODate).toStdString());
        const std::optional<DateSpan> range = QryFrmPresetRange(c.preset, c.today);
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->Start, c.start);
        EXPECT_EQ(range->End, c.today);
    }
    // Custom yields no span at all rather than an empty one.
    EXPECT_FALSE(QryFrmPresetRange(QryFrmPreset::Custom, D(2023, 3, 31)).has_value());
}

TEST(QueryPresets, QryFrm3CaptionsInFrameOrder) {
    QStringList captions;
    for (QryFrm3Preset preset : QryFrm3Presets)
        captions << QryFrm3PresetCaption(preset);
    EXPECT_EQ(captions, QStringList({"自定义", "今天", "近3天", "近一周", "近10天", "近一个月",
                                     "今年所有月份", "去年所有月份", "所有年份"}));
    EXPECT_EQ(QryFrm3GroupingCaptions(), QStringList({"每笔", "每天", "每月", "每年"}));
}

TEST(QueryPresets, QryFrm3SetsDatesAndGrouping) {
    using namespace GroupingKind;
    struct Case {
        QDate today;
        QryFrm3Preset preset;
        PeriodChoice expected;
    };
    // The short spans match the first frame except LastMonth, and each preset also sets a
    // grouping. Today groups per record and the day spans group by day. The two year presets cover
    // whole calendar years by month whatever today's month is. AllYears is a fixed 1900–2100 span
    // grouped by year.
    const Case cases[] = {
        {D(2023, 3, 31), QryFrm3Preset::Today, {{D(2023, 3, 31), D(2023, 3, 31)}, EachRecord}},
        {D(2023, 3, 31), QryFrm3Preset::Last3Days, {{D(2023, 3, 29), D(2023, 3, 31)}, ByDay}},
        {D(2023, 3, 31), QryFrm3Preset::LastWeek, {{D(2023, 3, 25), D(2023, 3, 31)}, ByDay}},
        {D(2023, 3, 31), QryFrm3Preset::Last10Days, {{D(2023, 3, 22), D(2023, 3, 31)}, ByDay}},
        // Exactly one calendar month back: no day added, unlike TQryFrm.
        {D(2023, 3, 31), QryFrm3Preset::LastMonth, {{D(2023, 2, 28), D(2023, 3, 31)}, ByDay}},
        {D(2024, 3, 31), QryFrm3Preset::LastMonth, {{D(2024, 2, 29), D(2024, 3, 31)}, ByDay}},
        {D(2024, 1, 15), QryFrm3Preset::LastMonth, {{D(2023, 12, 15), D(2024, 1, 15)}, ByDay}},
        {D(2023, 3, 31),
         QryFrm3Preset::ThisYearMonths,
         {{D(2023, 1, 1), D(2023, 12, 31)}, ByMonth}},
        {D(2023, 3, 31),
         QryFrm3Preset::LastYearMonths,
         {{D(2022, 1, 1), D(2022, 12, 31)}, ByMonth}},
        {D(2023, 3, 31), QryFrm3Preset::AllYears, {{D(1900, 1, 1), D(2100, 12, 31)}, ByYear}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QryFrm3PresetCaption(c.preset).toStdString() + " on " +
                     c.today.toString(Qt::ISODate).toStdString());
        const std::optional<PeriodChoice> choice = QryFrm3PresetChoice(c.preset, c.today);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->Range.Start, c.expected.Range.Start);
        EXPECT_EQ(choice->Range.End, c.expected.Range.End);
        EXPECT_EQ(choice->Grouping, c.expected.Grouping);
    }
    EXPECT_FALSE(QryFrm3PresetChoice(QryFrm3Preset::Custom, D(2023, 3, 31)).has_value());
}

TEST(QueryPresets, GroupingKindIsTheChoicePositionOrZeroWhenNone) {
    // Positions 0 to 3 map to themselves; no selection (-1) and anything past the four grouping
    // choices fall back to 0.
    EXPECT_EQ(GroupingKindOf(-1), 0);
    EXPECT_EQ(GroupingKindOf(0), 0);
    EXPECT_EQ(GroupingKindOf(1), 1);
    EXPECT_EQ(GroupingKindOf(2), 2);
    EXPECT_EQ(GroupingKindOf(3), 3);
    EXPECT_EQ(GroupingKindOf(4), 0);
}

} // namespace
