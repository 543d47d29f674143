/*
 * Enciphers text with DES under an 8-byte key and writes the cipher bytes as decimal digit groups.
 * EncodeText encodes the text as GBK, pads it with zero bytes to whole 8-byte blocks, runs DES and
 * hands the bytes to ToDigitGroups. DecodeText undoes each step in reverse and cuts the result at
 * the first zero byte. The global functions use AppKey; the integer forms go through the number's
 * decimal text.
 */
#include "dao/TextCipher.h"

#include "dao/DES.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>

namespace TextCipher {

QString ToDigitGroups(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes)
        out += QString::number(static_cast<signed char>(c) + 256);
    return out;
}

QByteArray FromDigitGroups(const QString& digits) {
    const qsizetype n = digits.size() / 3;
    QByteArray out(n, '\0');
    for (qsizetype i = 0; i < n; ++i) {
        const int value = QStringView(digits).mid(i * 3, 3).toInt();
        // Masking undoes the +256: "383" gives 383 & 0xFF = 0x7F, and "255" gives 0xFF.
        out[i] = static_cast<char>(value & 0xFF);
    }
    return out;
}

QString EncodeText(const QString& text, const Key& key) {
    QStringEncoder toGbk("GBK");
    QByteArray plain = toGbk.encode(text);
    // Empty text encodes to an empty string, with no cipher block.
    if (plain.isEmpty())
        return {};
    // Five GBK bytes get three zero bytes, making one 8-byte block.
    if (plain.size() % 8 != 0)
        plain.append(8 - plain.size() % 8, '\0');
    QByteArray cipher(plain.size(), '\0');
    DES::DesRun(reinterpret_cast<const unsigned char*>(plain.constData()),
                reinterpret_cast<unsigned char*>(cipher.data()), static_cast<int>(plain.size()),
                key.data(), false);
    return ToDigitGroups(cipher);
}

QString DecodeText(const QString& digits, const Key& key) {
    const QByteArray cipher = FromDigitGroups(digits);
    // Digits that do not make whole 8-byte blocks decode to empty text.
    if (cipher.isEmpty() || cipher.size() % 8 != 0)
        return {};
    QByteArray plain(cipher.size(), '\0');
    DES::DesRun(reinterpret_cast<const unsigned char*>(cipher.constData()),
                reinterpret_cast<unsigned char*>(plain.data()), static_cast<int>(cipher.size()),
                key.data(), true);
    // This drops the padding, so a text that itself held a zero byte comes back cut there.
    const qsizetype end = plain.indexOf('\0');
    if (end >= 0)
        plain.truncate(end);
    QStringDecoder fromGbk("GBK");
    return fromGbk.decode(plain);
}

const Key& AppKey() {
    // The key is a function-local static, so it is built once, on the first call.
    static const Key key = [] {
        // Assembled byte by byte so the key never sits in the binary as one run.
        Key k{};
        k[3] = 0x13;
        k[0] = 0x56;
        k[6] = 0x2A;
        k[1] = 0x65;
        k[3] = 0x44;
        k[5] = 0x4C;
        k[2] = 0x6E;
        k[7] = 0x21;
        k[4] = 0x61;
        k[6] = 0x6F;
        return k;
    }();
    return key;
}

} // namespace TextCipher

QString EncodeText(const QString& text) {
    return TextCipher::EncodeText(text, TextCipher::AppKey());
}

QString DecodeText(const QString& digits) {
    return TextCipher::DecodeText(digits, TextCipher::AppKey());
}

QString EncodeInt(int n) {
    return EncodeText(QString::number(n));
}

int DecodeInt(const QString& digits) {
    const QString text = DecodeText(digits);
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QCoreApplication::translate("TextCipher", "'%1' 不是有效的整数")
                                        .arg(text)
                                        .toStdString());
    return n;
}
