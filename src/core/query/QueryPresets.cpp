#include "core/query/QueryPresets.h"

QString QryFrmPresetCaption(QryFrmPreset preset) {
    switch (preset) {
    case QryFrmPreset::Custom:
        return QStringLiteral("自定义");
    case QryFrmPreset::LastMonth:
        return QStringLiteral("最近一月");
    case QryFrmPreset::Last10Days:
        return QStringLiteral("最近10天");
    case QryFrmPreset::LastWeek:
        return QStringLiteral("最近1周");
    case QryFrmPreset::Last3Days:
        return QStringLiteral("最近3天");
    case QryFrmPreset::Today:
        return QStringLiteral("今天");
    }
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

QStringList QryFrm3GroupingCaptions() {
    return {QStringLiteral("每笔"), QStringLiteral("每天"), QStringLiteral("每月"),
            QStringLiteral("每年")};
}

int GroupingKindOf(int selectedChoice) {
    return selectedChoice >= GroupingKind::EachRecord && selectedChoice <= GroupingKind::ByYear
               ? selectedChoice
               : GroupingKind::EachRecord;
}

QString QryFrm3PresetCaption(QryFrm3Preset preset) {
    switch (preset) {
    case QryFrm3Preset::Custom:
        return QStringLiteral("自定义");
    case QryFrm3Preset::Today:
        return QStringLiteral("今天");
    case QryFrm3Preset::Last3Days:
        return QStringLiteral("近3天");
    case QryFrm3Preset::LastWeek:
        return QStringLiteral("近一周");
    case QryFrm3Preset::Last10Days:
        return QStringLiteral("近10天");
    case QryFrm3Preset::LastMonth:
        return QStringLiteral("近一个月");
    case QryFrm3Preset::ThisYearMonths:
        return QStringLiteral("今年所有月份");
    case QryFrm3Preset::LastYearMonths:
        return QStringLiteral("去年所有月份");
    case QryFrm3Preset::AllYears:
        return QStringLiteral("所有年份");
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
        return PeriodChoice{{today.addMonths(-1), today}, ByDay};
    case QryFrm3Preset::ThisYearMonths:
        return PeriodChoice{{QDate(year, 1, 1), QDate(year, 12, 31)}, ByMonth};
    case QryFrm3Preset::LastYearMonths:
        return PeriodChoice{{QDate(year - 1, 1, 1), QDate(year - 1, 12, 31)}, ByMonth};
    case QryFrm3Preset::AllYears:
        return PeriodChoice{{QDate(1900, 1, 1), QDate(2100, 12, 31)}, ByYear};
    }
    return std::nullopt;
}
