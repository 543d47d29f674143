#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a variant's barcode may be. Digits of the retail lengths are read as
// their symbology and must carry the right check digit: 13 digits EAN-13,
// 8 digits EAN-8, 12 digits UPC-A. Any other text of printable ASCII, 1 to
// 48 characters, is printed as Code 128.
namespace Barcode {

enum class Symbology { Ean13, Ean8, UpcA, Code128 };

constexpr int MaxCode128Length = 48;

// The check digit of `digits` (the code without its last digit): weights 3
// and 1 from the right, as EAN-13, EAN-8 and UPC-A all use. -1 when
// `digits` is empty or holds anything but ASCII digits.
int CheckDigit(QStringView digits);

// The code as it is stored and looked up: without surrounding white space.
QString Normalized(const QString& code);

// The symbology `code` (normalized) is printed with; none when it cannot be
// stored.
std::optional<Symbology> SymbologyOf(const QString& code);

// Empty when `code` (normalized) can be stored; otherwise why not, in
// Chinese, naming the code (a wrong check digit names the right one).
QString Problem(const QString& code);

// The codes a scanner may read for the same symbol: a UPC-A is also read as
// the EAN-13 with a leading 0, and that EAN-13 as the UPC-A. `code` first.
QStringList SameSymbol(const QString& code);

// The EAN-13 for 12 digits: the digits and their check digit.
QString Ean13(const QString& twelveDigits);

// An in-store EAN-13: prefix 20 to 29, which no manufacturer is given.
bool IsInStore(const QString& code);

} // namespace Barcode
