#pragma once

#include "dao/SendMailInfo.h"

#include <QByteArray>
#include <QString>

#include <atomic>

// Hands one message to the SMTP server of the shop's account (libcurl):
// SMTPS or STARTTLS with the server's certificate verified, login with the
// account name and password, one recipient. Safe to use off the UI thread.
class SmtpSender {
public:
    // `caFile`: the trusted certificates (PEM) for a server with its own
    // certificate authority; empty: the system's.
    SmtpSender(const SendMailInfo& account, const QString& caFile = {});

    // An empty text on success, else why it failed. A set `stop` aborts the
    // transfer under way.
    QString Send(const QString& to, const QByteArray& message,
                 const std::atomic_bool* stop = nullptr) const;

    // The server's URL as libcurl takes it ("smtps://host:465").
    QByteArray Url() const;

private:
    SendMailInfo account_;
    QString caFile_;
};
