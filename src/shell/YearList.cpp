#include "shell/YearList.h"

#include <QComboBox>

namespace {
constexpr int FirstYear = 1990;
}

void FillYearCombo(QComboBox* combo, const QDate& today) {
    combo->clear();
    const int current = today.isValid() ? today.year() : QDate::currentDate().year();
    for (int year = FirstYear; year <= current + 1; ++year)
        combo->addItem(QString::number(year), year);
    combo->setCurrentIndex(current - FirstYear);
}

int SelectedYear(const QComboBox* combo) {
    const QVariant year = combo->currentData();
    return year.isValid() ? year.toInt() : QDate::currentDate().year();
}
