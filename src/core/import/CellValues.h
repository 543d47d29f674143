#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Reading numbers and dates from cells as people type them in spreadsheets.
namespace CellValues {

// "1,234.50", "¥12", " 3 " → the number; nullopt for text that is no finite number.
std::optional<double> Number(const QString& text);
// 2026-01-31, 2026/1/31, 2026.1.31, 2026年1月31日, 20260131, or a spreadsheet
// day number (45000); years 1900 to 9999. nullopt otherwise.
std::optional<QDate> Date(const QString& text);

} // namespace CellValues
