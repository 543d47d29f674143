/*
 * Turns chart statement rows into the point lists a chart draws and formats values for labels.
 * PieSlices and TopPieSlices both go through PositiveByValue, which drops rows without a positive
 * value and sorts the rest largest first. SumTheRest then folds the tail into one "其他" slice.
 * MonthPoints builds a fixed twelve-month axis that rows fill in. IsEmpty tells a caller whether
 * any point carries a value.
 */
#include "core/charts/ChartData.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace ChartData {

namespace {

// Rows with no value, or with a value of 0 or below, are dropped before sorting.
QList<ChartPoint> PositiveByValue(const QList<StatisticsDao::ChartRow>& rows) {
    QList<ChartPoint> slices;
    for (const StatisticsDao::ChartRow& row : rows) {
        if (row.Value && *row.Value > 0)
            slices.append({row.Label, *row.Value, true});
    }
    // The stable sort keeps rows of equal value in the order the rows came in.
    std::stable_sort(slices.begin(), slices.end(),
                     [](const ChartPoint& a, const ChartPoint& b) { return a.Value > b.Value; });
    return slices;
}

// Keeps the first `keep` slices and sums the others into "其他".
void SumTheRest(QList<ChartPoint>& slices, qsizetype keep) {
    // The rest slice starts at 0 and adds each slice from index `keep` on, so it holds exactly
    // what the resize then cuts off.
    ChartPoint rest{QCoreApplication::translate("ChartData", "其他"), 0, true};
    for (qsizetype i = keep; i < slices.size(); ++i)
        rest.Value += slices[i].Value;
    slices.resize(keep);
    slices.append(rest);
}

} // namespace

QList<ChartPoint> PieSlices(const QList<StatisticsDao::ChartRow>& rows, int maxSlices) {
    QList<ChartPoint> slices = PositiveByValue(rows);
    // With 35 positive rows and maxSlices 30, 29 slices are kept and the 30th is "其他". A maxSlices
    // of 1 or less leaves the list whole.
    if (maxSlices > 1 && slices.size() > maxSlices)
        SumTheRest(slices, maxSlices - 1);
    return slices;
}

QList<ChartPoint> TopPieSlices(const QList<StatisticsDao::ChartRow>& rows, int top) {
    QList<ChartPoint> slices = PositiveByValue(rows);
    // Unlike PieSlices, `top` slices are kept and "其他" is added after them: 25 rows with top 20
    // give 21 slices.
    if (top > 0 && slices.size() > top)
        SumTheRest(slices, top);
    return slices;
}

QList<ChartPoint> MonthPoints(const QList<StatisticsDao::ChartRow>& rows) {
    QList<ChartPoint> months;
    // All twelve months exist with HasValue false, so a month without a row is still drawn at 0.
    for (int month = 1; month <= 12; ++month)
        months.append({QCoreApplication::translate("ChartData", "%1月").arg(month), 0, false});
    for (const StatisticsDao::ChartRow& row : rows) {
        bool ok = false;
        const int month = row.Label.toInt(&ok);
        // Labels that are not a month number from 1 to 12, and rows without a value, are ignored.
        // A later row for the same month overwrites an earlier one.
        if (ok && month >= 1 && month <= 12 && row.Value) {
            months[month - 1].Value = *row.Value;
            months[month - 1].HasValue = true;
        }
    }
    return months;
}

bool IsEmpty(const QList<ChartPoint>& points) {
    // Pie slices always carry HasValue, so for them this is true only when the list is empty.
    return std::none_of(points.begin(), points.end(),
                        [](const ChartPoint& point) { return point.HasValue; });
}

QString ValueText(double value, const QString& unit) {
    QLocale locale = QLocale::c();
    // The C locale with default options groups thousands with ",", so the output does not depend
    // on the user's locale.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QString text = locale.toString(value, 'f', 3);
    // 'f' with 3 decimals always gives a ".", so the trimming stops there: 100 gives "100.000",
    // then "100.", then "100".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A small negative value such as -0.0001 formats as "-0.000" and trims to "-0", which is shown
    // as "0".
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

} // namespace ChartData
