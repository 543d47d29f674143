/*
 * Gives the captions and date ranges of the two query frames' presets, each range computed from
 * the given "today" alone, so the same day always gives the same range. TQryFrm presets yield only
 * a span; TQryFrm3 presets also pick a grouping kind, whose number is its position in
 * QryFrm3GroupingCaptions. Custom yields nothing, so the frame keeps the dates it has. All
 * captions are translated under the "QueryPresets" context.
 */
#include "core/query/QueryPresets.h"

#include <QCoreApplication>

QString QryFrmPresetCaption(QryFrmPreset preset) {
    switch (preset) {
    case QryFrmPreset::Custom:
        return QCoreApplication::translate("QueryPresets", "自定义");
    case QryFrmPreset::LastMonth:
        return QCoreApplication::translate("QueryPresets", "最近一月");
    case QryFrmPreset::Last10Days:
        return QCoreApplication::translate("QueryPresets", "最近10天");
    case QryFrmPreset::LastWeek:
        return QCoreApplication::translate("QueryPresets", "最近1周");
    case QryFrmPreset::Last3Days:
        return QCoreApplication::translate("QueryPresets", "最近3天");
    case QryFrmPreset::Today:
        return QCoreApplication::translate("QueryPresets", "今天");
    }
    // Reached only for a value outside the enum, e.g. one cast from an int; it gives an empty
    // caption.
    return {};
}

std::optional<DateSpan> QryFrmPresetRange(QryFrmPreset preset, const QDate& today) {
    switch (preset) {
    case QryFrmPreset::Custom:
        return std::nullopt;
    case QryFrmPreset::LastMonth:
        // QDate::addMonths clamps to the month's end: 31 March → 28 February → 1 March.
        return DateSpan{today.addMonths(-1).addDays(1), today};
    case QryFrmPreset::Last10Days:
        // Each span counts today itself, so -9 covers ten days: 10 June back to 1 June.
        return DateSpan{today.addDays(-9), today};
    case QryFrmPreset::LastWeek:
        return DateSpan{today.addDays(-6), today};
    case QryFrmPreset::Last3Days:
        return DateSpan{today.addDays(-2), today};
    case QryFrmPreset::Today:
        return DateSpan{today, today};
    }
    return std::nullopt;
}

// The order must match the GroupingKind values 0-3, since GroupingKindOf hands back the position
// itself as the kind.
QStringList QryFrm3GroupingCaptions() {
    return {QCoreApplication::translate("QueryPresets", "每笔"),
            QCoreApplication::translate("QueryPresets", "每天"),
            QCoreApplication::translate("QueryPresets", "每月"),
            QCoreApplication::translate("QueryPresets", "每年")};
}

int GroupingKindOf(int selectedChoice) {
    // E.g. choice 2 gives ByMonth; -1 (nothing selected) or 4 gives EachRecord.
    return selectedChoice >= GroupingKind::EachRecord && selectedChoice <= GroupingKind::ByYear
               ? selectedChoice
               : GroupingKind::EachRecord;
}

QString QryFrm3PresetCaption(QryFrm3Preset preset) {
    switch (preset) {
    case QryFrm3Preset::Custom:
        return QCoreApplication::translate("QueryPresets", "自定义");
    case QryFrm3Preset::Today:
        return QCoreApplication::translate("QueryPresets", "今天");
    case QryFrm3Preset::Last3Days:
        return QCoreApplication::translate("QueryPresets", "近3天");
    case QryFrm3Preset::LastWeek:
        return QCoreApplication::translate("QueryPresets", "近一周");
    case QryFrm3Preset::Last10Days:
        return QCoreApplication::translate("QueryPresets", "近10天");
    case QryFrm3Preset::LastMonth:
        return QCoreApplication::translate("QueryPresets", "近一个月");
    case QryFrm3Preset::ThisYearMonths:
        return QCoreApplication::translate("QueryPresets", "今年所有月份");
    case QryFrm3Preset::LastYearMonths:
        return QCoreApplication::translate("QueryPresets", "去年所有月份");
    case QryFrm3Preset::AllYears:
        return QCoreApplication::translate("QueryPresets", "所有年份");
    }
    return {};
}

std::optional<PeriodChoice> QryFrm3PresetChoice(QryFrm3Preset preset, const QDate& today) {
    using namespace GroupingKind;
    const int year = today.year();
    switch (preset) {
    case QryFrm3Preset::Custom:
        return std::nullopt;
    case QryFrm3Preset::Today:
        return PeriodChoice{{today, today}, EachRecord};
    case QryFrm3Preset::Last3Days:
        return PeriodChoice{{today.addDays(-2), today}, ByDay};
    case QryFrm3Preset::LastWeek:
        return PeriodChoice{{today.addDays(-6), today}, ByDay};
    case QryFrm3Preset::Last10Days:
        return PeriodChoice{{today.addDays(-9), today}, ByDay};
    case QryFrm3Preset::LastMonth:
        // Unlike TQryFrm's month preset no day is added: today 15 May starts 15 April, so this
        // span holds one day more.
        return PeriodChoice{{today.addMonths(-1), today}, ByDay};
    case QryFrm3Preset::ThisYearMonths:
        // The whole calendar year of today, however far into it today is, grouped by month.
        return PeriodChoice{{QDate(year, 1, 1), QDate(year, 12, 31)}, ByMonth};
    case QryFrm3Preset::LastYearMonths:
        return PeriodChoice{{QDate(year - 1, 1, 1), QDate(year - 1, 12, 31)}, ByMonth};
    case QryFrm3Preset::AllYears:
        // Fixed years 1900 to 2100, not derived from today, grouped by year.
        return PeriodChoice{{QDate(1900, 1, 1), QDate(2100, 12, 31)}, ByYear};
    }
    return std::nullopt;
}
