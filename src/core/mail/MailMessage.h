#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What the mail window sends: one text to many addresses.
struct MailContent {
    QString From;    // the shop's address: From and Reply-To
    QString Subject; // sent trimmed
    QString Body;
    bool Html = false;
};

// The MIME text of one message to one address, in UTF-8 (every name a user
// types, emoji included): the subject as RFC 2047 encoded words, one
// base64 text part (plain or HTML), a Date and a unique Message-ID. Lines
// end in CRLF.
QByteArray BuildMailMessage(const MailContent& content, const QString& to, const QDateTime& now);

// "=?UTF-8?B?...?=" words of at most 75 characters, folded with CRLF + space,
// each holding whole characters; empty for an empty text.
QByteArray EncodedSubject(const QString& subject);

// Whether `address` may stand in a header and an SMTP command: a plausible
// address without blanks, control characters or angle brackets.
bool IsSendableAddress(const QString& address);
