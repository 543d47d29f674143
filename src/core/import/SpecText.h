#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The specification cell of a file. A catalogue row names groups and their
// values: "颜色:红,白;尺码:M,L" (or only groups: "颜色;尺码"). An opening
// stock row names one value per bound group, by group ("颜色:红;尺码:L") or
// in binding order ("红 L", "红/L", "红,L").
namespace SpecText {

struct Group {
    QString Name;
    QStringList Values;
};

// Groups in the order written; throws nothing: an empty name comes back
// empty for the caller to refuse.
QList<Group> Groups(const QString& text);
// Whether a stock row's cell names its groups ("颜色:红").
bool NamesGroups(const QString& text);
// The values of a stock row's cell written in binding order.
QStringList Values(const QString& text);

} // namespace SpecText
