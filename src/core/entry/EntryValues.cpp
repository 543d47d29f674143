/*
 * Reads numbers typed into entry forms and formats computed numbers back for display.
 */
#include "core/entry/EntryValues.h"

#include "dao/Money.h"

#include <cmath>

std::optional<double> ParseAmount(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double AmountOr(const QString& text, double fallback) {
    return ParseAmount(text).value_or(fallback);
}

QString GeneralText(double value) {
    // Values below 1e-12 in magnitude show as "0" rather than in exponent form.
    if (value == 0 || std::abs(value) < 1e-12)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString ShortDecimalText(double value) {
    QString text = MoneyText(value);
    // Trailing zeros after the decimal point are dropped, then a bare "." is dropped.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}
