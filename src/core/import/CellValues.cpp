/*
 * Turns cell text, as people type it in spreadsheets, into numbers and dates. Both functions trim
 * the text first and return nullopt for anything they cannot read, so neither throws on bad text.
 */
#include "core/import/CellValues.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace CellValues {

std::optional<double> Number(const QString& text) {
    QString cleaned = text.trimmed();
    // Thousands separators and both yuan signs are removed wherever they appear, so "¥1,234.50"
    // reads as 1234.5. The second trim drops the space a sign leaves behind, as in "¥ 12".
    cleaned.remove(QLatin1Char(','));
    cleaned.remove(QChar(0x00A5)); // ¥
    cleaned.remove(QChar(0xFFE5)); // ￥
    cleaned = cleaned.trimmed();
    bool ok = false;
    const double value = QLocale::c().toDouble(cleaned, &ok);
    // The C locale keeps '.' as the decimal point whatever the user's locale is. Parsed results
    // that are infinite or NaN are refused.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QDate> Date(const QString& text) {
    const QString cleaned = text.trimmed();
    static const QRegularExpression parts(
        QStringLiteral("^(\\d{4})\\s*[-/.年]\\s*(\\d{1,2})\\s*[-/.月]\\s*(\\d{1,2})\\s*日?"
                       "(?:\\s+\\d{1,2}:\\d{2}(?::\\d{2})?)?$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    static const QRegularExpression serial(QStringLiteral("^\\d{1,7}(?:\\.\\d+)?$"));
    QDate date;
    // The separated form is tried first, then eight plain digits. A match that names no real day,
    // such as 2026-02-30, gives an invalid QDate and so nullopt; it is never read as a day number
    // instead.
    QRegularExpressionMatch match = parts.match(cleaned);
    if (!match.hasMatch())
        match = compact.match(cleaned);
    if (match.hasMatch()) {
        date =
            QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    } else if (serial.match(cleaned).hasMatch()) {
        // Spreadsheet day numbers count from 1899-12-30 (the 1900 system, as
        // spreadsheet programs count past its missing leap day).
        const double days = std::floor(cleaned.toDouble());
        // The fraction, a time of day, is cut off, so "2.5" gives 1900-01-01. "1" gives
        // 1899-12-31, which the year check below refuses.
        if (days >= 1)
            date = QDate(1899, 12, 30).addDays(qint64(days));
    }
    if (!date.isValid() || date.year() < 1900 || date.year() > 9999)
        return std::nullopt;
    return date;
}

} // namespace CellValues
