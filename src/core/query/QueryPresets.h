#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The date presets of the two query frames, as pure functions of "today".

struct DateSpan {
    QDate Start;
    QDate End;
    friend bool operator==(const DateSpan&, const DateSpan&) = default;
};

// TQryFrm's presets, in the order the frame shows them.
enum class QryFrmPreset { Custom, LastMonth, Last10Days, LastWeek, Last3Days, Today };
inline constexpr QryFrmPreset QryFrmPresets[] = {QryFrmPreset::Custom,     QryFrmPreset::LastMonth,
                                                 QryFrmPreset::Last10Days, QryFrmPreset::LastWeek,
                                                 QryFrmPreset::Last3Days,  QryFrmPreset::Today};

QString QryFrmPresetCaption(QryFrmPreset preset);
// The range a preset sets (ending today); none for "自定义", which leaves the
// dates alone. "最近一月" starts one calendar month back plus one day.
std::optional<DateSpan> QryFrmPresetRange(QryFrmPreset preset, const QDate& today);

// Grouping kinds of TQryFrm3 (the period kind of the money listings).
namespace GroupingKind {
inline constexpr int EachRecord = 0; // "每笔"
inline constexpr int ByDay = 1;      // "每天"
inline constexpr int ByMonth = 2;    // "每月"
inline constexpr int ByYear = 3;     // "每年"
} // namespace GroupingKind

// The grouping choices in the order TQryFrm3 shows them; the position is the kind.
QStringList QryFrm3GroupingCaptions();
// The kind for the selected grouping choice (its position, -1 for none): 0 when none.
int GroupingKindOf(int selectedChoice);

// TQryFrm3's presets, in the order the frame shows them.
enum class QryFrm3Preset {
    Custom,
    Today,
    Last3Days,
    LastWeek,
    Last10Days,
    LastMonth,
    ThisYearMonths,
    LastYearMonths,
    AllYears
};
inline constexpr QryFrm3Preset QryFrm3Presets[] = {
    QryFrm3Preset::Custom,         QryFrm3Preset::Today,          QryFrm3Preset::Last3Days,
    QryFrm3Preset::LastWeek,       QryFrm3Preset::Last10Days,     QryFrm3Preset::LastMonth,
    QryFrm3Preset::ThisYearMonths, QryFrm3Preset::LastYearMonths, QryFrm3Preset::AllYears};

struct PeriodChoice {
    DateSpan Range;
    int Grouping = GroupingKind::EachRecord;
    friend bool operator==(const PeriodChoice&, const PeriodChoice&) = default;
};

QString QryFrm3PresetCaption(QryFrm3Preset preset);
// Dates and grouping a preset selects; none for "自定义" (nothing changes).
// "近一个月" starts exactly one calendar month back.
std::optional<PeriodChoice> QryFrm3PresetChoice(QryFrm3Preset preset, const QDate& today);
