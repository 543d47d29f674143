#pragma once

#include "dao/StyleInfo.h"

#include <QString>
#include <QStringList>

// The texts built from a product's bound groups (in binding order) and one
// choice per group. A choice is a value id in decimal or "-1" for any
// ("不限"); a missing choice counts as any.
namespace StyleStrings {

// The choice text for any value.
inline const QString AnyId = QStringLiteral("-1");

// "3:12,5:20"; any value gives "3:%"; no groups give "".
QString PdtStyleString(const StyleList& groups, const QStringList& chosenIds);
// Filter pattern: pairs joined by "%", "%" for any: (3→12, 5→any) "3:12%%".
QString GetStylePattern(const StyleList& groups, const QStringList& chosenIds);
// Display name: the chosen names joined by one space, "%" for any: "红 XL".
QString PdtStyleStringName(const QStringList& chosenIds, const QStringList& chosenNames);
// Picture name: StyleName[ItemName] per group, no separator: "颜色[红]尺码[XL]".
QString PictureName(const StyleList& groups, const QStringList& chosenNames);

} // namespace StyleStrings
