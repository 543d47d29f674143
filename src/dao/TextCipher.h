#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The program's enciphered text form: DES over the GBK bytes of a text, each
// cipher byte written as a three-digit group (signed byte + 256, 128..383).
namespace TextCipher {

using Key = std::array<unsigned char, 8>;

QString ToDigitGroups(const QByteArray& bytes);
// Reads whole three-digit groups from the start; trailing digits are ignored.
QByteArray FromDigitGroups(const QString& digits);

QString EncodeText(const QString& text, const Key& key);
QString DecodeText(const QString& digits, const Key& key);

// The application's key.
const Key& AppKey();

} // namespace TextCipher

// Under the application's TextKey.
QString EncodeText(const QString& text);
QString DecodeText(const QString& digits);
QString EncodeInt(int n);
// Throws std::invalid_argument when the deciphered text is not an integer.
int DecodeInt(const QString& digits);
