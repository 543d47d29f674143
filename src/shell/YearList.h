#pragma once

#include <QDate>

class QComboBox;

// The year drop-down of the finance, staff and statistics forms: 1990 to the
// year after `today`'s, with `today`'s year selected. The item text is the
// year; the item data is the year as an int.
void FillYearCombo(QComboBox* combo, const QDate& today = QDate::currentDate());
// The selected year; `today`'s year when nothing is selected.
int SelectedYear(const QComboBox* combo);

// "1月" … "12月", each carrying its month; `month` selected.
void FillMonthCombo(QComboBox* combo, int month);
// The selected month, 1 when none is.
int SelectedMonth(const QComboBox* combo);
