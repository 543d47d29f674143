/*
 * Checks and classifies barcode text. SymbologyOf accepts 13, 8 or 12 digits only with a correct
 * check digit. It accepts anything else as Code128 when it is printable ASCII no longer than
 * MaxCode128Length. Problem gives the reason a code is refused, following the same order of tests.
 * SameSymbol and IsInStore build on these checks.
 */
#include "dao/Barcode.h"

#include <QCoreApplication>

namespace {

bool AllDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

namespace Barcode {

// Weights alternate 3, 1, 3 from the rightmost digit, so one routine serves 7, 11 and 12 digits.
// For "12", 2×3 + 1×1 = 7, which gives 3. Empty or non-digit input returns -1, which never equals
// a digit.
int CheckDigit(QStringView digits) {
    if (!AllDigits(digits))
        return -1;
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += (digits[i].unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    // The outer % 10 turns a sum that is already a multiple of 10 into 0 instead of 10.
    return (10 - sum % 10) % 10;
}

// Only surrounding white space is removed; case and inner spaces stay.
QString Normalized(const QString& code) {
    return code.trimmed();
}

std::optional<Symbology> SymbologyOf(const QString& code) {
    if (AllDigits(code)) {
        const qsizetype n = code.size();
        // A digit string of another length, such as 10 digits, falls through to the Code128 test.
        // A 13, 8 or 12 digit string with a wrong check digit is refused outright.
        if (n == 13 || n == 8 || n == 12) {
            if (CheckDigit(QStringView(code).first(n - 1)) != code.back().unicode() - u'0')
                return std::nullopt;
            return n == 13 ? Symbology::Ean13 : n == 8 ? Symbology::Ean8 : Symbology::UpcA;
        }
    }
    if (code.isEmpty() || code.size() > MaxCode128Length)
        return std::nullopt;
    // Only characters from space to tilde pass; a tab or any non-ASCII character refuses the code.
    for (const QChar c : code)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return std::nullopt;
    return Symbology::Code128;
}

QString Problem(const QString& code) {
    if (SymbologyOf(code))
        return {};
    if (code.isEmpty())
        return QCoreApplication::translate("Barcode", "条码不能为空!");
    if (AllDigits(code) && (code.size() == 13 || code.size() == 8 || code.size() == 12)) {
        const int right = CheckDigit(QStringView(code).first(code.size() - 1));
        const QString kind = code.size() == 13  ? QStringLiteral("EAN-13")
                             : code.size() == 8 ? QStringLiteral("EAN-8")
                                                : QStringLiteral("UPC-A");
        return QCoreApplication::translate("Barcode",
                                           "条码“%1”的校验位错误：作为%2条码，最后一位应为%3。")
            .arg(code, kind)
            .arg(right);
    }
    if (code.size() > MaxCode128Length)
        return QCoreApplication::translate("Barcode", "条码“%1”太长：最多%2个字符。")
            .arg(code)
            .arg(MaxCode128Length);
    return QCoreApplication::translate(
               "Barcode",
               "条码“%1”含有不能打印为条码的字符：只能使用英文字母、数字、空格和英文符号。")
        .arg(code);
}

QStringList SameSymbol(const QString& code) {
    // A 12-digit UPC-A and the same digits with a leading 0 as EAN-13 print the same symbol. Both
    // forms are returned, the given one first: "012345678905" also gives "0012345678905".
    if (AllDigits(code) && code.size() == 12)
        return {code, u'0' + code};
    if (AllDigits(code) && code.size() == 13 && code.front() == u'0')
        return {code, code.mid(1)};
    return {code};
}

QString Ean13(const QString& twelveDigits) {
    return twelveDigits + QString::number(CheckDigit(twelveDigits));
}

// A 13-digit code starting with 2 must also carry a valid check digit to count.
bool IsInStore(const QString& code) {
    return code.size() == 13 && code.front() == u'2' && SymbologyOf(code) == Symbology::Ean13;
}

} // namespace Barcode
