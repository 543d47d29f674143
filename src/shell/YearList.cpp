/*
 * Fills and reads the year and month drop-downs. Each item carries its number as data; with no
 * selection, reading gives the system year or month 1.
 */
#include "shell/YearList.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {
constexpr int FirstYear = 1990;
}

void FillYearCombo(QComboBox* combo, const QDate& today) {
    combo->clear();
    const int current = today.isValid() ? today.year() : QDate::currentDate().year();
    for (int year = FirstYear; year <= current + 1; ++year)
        combo->addItem(QString::number(year), year);
    // Index current − 1990 is the current year's item. An invalid today falls back to the system
    // year, and the list runs one year past it.
    combo->setCurrentIndex(current - FirstYear);
}

int SelectedYear(const QComboBox* combo) {
    const QVariant year = combo->currentData();
    return year.isValid() ? year.toInt() : QDate::currentDate().year();
}

void FillMonthCombo(QComboBox* combo, int month) {
    combo->clear();
    for (int m = 1; m <= 12; ++m)
        combo->addItem(QCoreApplication::translate("YearList", "%1月").arg(m), m);
    combo->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : 0);
}

int SelectedMonth(const QComboBox* combo) {
    const QVariant month = combo->currentData();
    return month.isValid() ? month.toInt() : 1;
}
