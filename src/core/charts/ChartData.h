#pragma once

#include "dao/StatisticsDao.h"

#include <QList>
#include <QString>

// What a chart shows, made from the rows of a chart statement without any
// widget: the points in drawing order with their labels and values.
struct ChartPoint {
    QString Name; // product, source or month ("3月")
    double Value = 0;
    bool HasValue = true; // false: a month without records (drawn as 0)
};

namespace ChartData {

// Slices beyond this many are summed into one "其他" slice, so a pie of a
// whole catalogue stays readable.
constexpr int MaxSlices = 30;

// The slices of a pie from rows ordered by value, largest first. Rows
// without a positive value have no slice (a pie cannot draw them).
QList<ChartPoint> PieSlices(const QList<StatisticsDao::ChartRow>& rows, int maxSlices = MaxSlices);

// A whole catalogue's sales: the largest slices drawn by name, the rest
// only summed (their list stays in the grid).
constexpr int TopSlices = 20;

// The `top` largest slices, largest first, and when more rows have a
// positive value one "其他" slice holding their sum.
QList<ChartPoint> TopPieSlices(const QList<StatisticsDao::ChartRow>& rows, int top = TopSlices);

// Twelve points "1月" … "12月" from rows labelled with the month number.
QList<ChartPoint> MonthPoints(const QList<StatisticsDao::ChartRow>& rows);

// Nothing to draw: no point carries a value.
bool IsEmpty(const QList<ChartPoint>& points);

// A value as "#,##0.###" ("12,345.6"), followed by the unit when given.
QString ValueText(double value, const QString& unit = {});

} // namespace ChartData
