/*
 * Assembles the bytes of one mail message: the headers, then a multipart/mixed body holding a
 * single base64 UTF-8 part. BuildMailMessage calls the helpers in header order: RfcDate for Date,
 * EncodedSubject for Subject and MessageId for Message-ID, then Crlf and Base64Lines for the body.
 */
#include "core/mail/MailMessage.h"

#include "core/checks/InputChecks.h"

#include <QLocale>
#include <QUuid>

namespace {

constexpr int MaxWordBytes = 45; // 60 base64 characters: a word stays under 75

// The order matters. CRLF pairs become LF first, so that the lone-CR pass cannot turn each pair
// into two line breaks, and then every line end becomes CRLF.
QByteArray Crlf(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return lines.toUtf8();
}

// Each line holds up to 76 characters and ends in CRLF. For example, 100 bytes make 136
// characters, which gives one line of 76 and one of 60.
QByteArray Base64Lines(const QByteArray& data) {
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines += encoded.mid(at, 76) + "\r\n";
    return lines;
}

QByteArray RfcDate(const QDateTime& now) {
    const QLocale c = QLocale::c();
    // The offset is in minutes, so -19800 seconds gives -330, written as -0530.
    const int offset = now.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    // The C locale keeps the day and month names in English whatever the user's locale is.
    return (c.toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + zone).toLatin1();
}

QByteArray MessageId(const QString& from) {
    // This is the text after the first '@', and an address without one falls back to localhost.
    QString domain = from.section(QLatin1Char('@'), 1);
    if (domain.isEmpty())
        domain = QStringLiteral("localhost");
    return "<" + QUuid::createUuid().toByteArray(QUuid::Id128) + "@" + domain.toLatin1() + ">";
}

} // namespace

QByteArray EncodedSubject(const QString& subject) {
    const QByteArray utf8 = subject.toUtf8();
    QByteArray words;
    qsizetype at = 0;
    while (at < utf8.size()) {
        qsizetype end = std::min(at + MaxWordBytes, utf8.size());
        // Never split a character: back up to the start of a UTF-8 sequence.
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        if (!words.isEmpty())
            words += "\r\n ";
        // The 10-character opening plus the 2-character close plus at most 60 base64 characters
        // makes at most 72 characters per word.
        words += "=?UTF-8?B?" + utf8.mid(at, end - at).toBase64() + "?=";
        at = end;
    }
    return words;
}

bool IsSendableAddress(const QString& address) {
    for (const QChar ch : address)
        if (ch.unicode() <= 0x20 || ch.unicode() == 0x7F || ch == QLatin1Char('<') ||
            ch == QLatin1Char('>') || ch == QLatin1Char(',') || ch == QLatin1Char(';'))
            return false;
    return IsEMailAddress(address);
}

QByteArray BuildMailMessage(const MailContent& content, const QString& to, const QDateTime& now) {
    const QByteArray from = content.From.toUtf8();
    // The boundary contains '_', which base64 never produces, so no body line can match it.
    const QByteArray boundary = "=_vendalo_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray message;
    message += "Date: " + RfcDate(now) + "\r\n";
    message += "From: " + from + "\r\n";
    message += "Reply-To: " + from + "\r\n";
    message += "To: " + to.toUtf8() + "\r\n";
    message += "Subject: " + EncodedSubject(content.Subject.trimmed()) + "\r\n";
    message += "Message-ID: " + MessageId(content.From) + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    message += "\r\n";
    message += "--" + boundary + "\r\n";
    message += QByteArray("Content-Type: ") + (content.Html ? "text/html" : "text/plain") +
               "; charset=UTF-8\r\n";
    message += "Content-Transfer-Encoding: base64\r\n";
    message += "\r\n";
    message += Base64Lines(Crlf(content.Body));
    message += "--" + boundary + "--\r\n";
    return message;
}
