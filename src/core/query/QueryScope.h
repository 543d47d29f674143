#pragma once

#include "core/query/QueryPresets.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// What the query frame's scope box summarises.
enum class ScopeKind { AllProducts, Category, Product };

// One specification list of the frame: its label ("颜色:") and its shown entry.
struct ScopeChoice {
    QString Label;
    QString Shown;
};

// The scope text: " 商品选择范围[…]", then " 时间段[start至end]" when the date row
// is shown (dates in `locale`'s short form), then " 商品规格[…]" ("不限" without lists).
QString QueryScopeText(ScopeKind kind, const QString& name, const std::optional<DateSpan>& dates,
                       const QList<ScopeChoice>& choices, const QLocale& locale = QLocale());
