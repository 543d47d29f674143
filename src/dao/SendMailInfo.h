#pragma once

#include <QString>

// How the mail goes to the server: SMTPS (TLS from the first byte, port
// 465), STARTTLS required (587 or 25), or in the clear only when the user
// chose it explicitly. TLS always verifies the server's certificate.
enum class MailSecurity { Smtps, StartTls, None };

// The outgoing mail account. MailPass is the plain password in memory only:
// it is stored sealed, and a settings form must not show it once saved
// (SysDao::SetMailSetting keeps the stored one when MailPass is empty).
struct SendMailInfo {
    QString MailAddr;
    QString MailUserName;
    QString MailPass;
    QString SendServerAddr;
    int SendServerPort = 0;
    MailSecurity Security = MailSecurity::Smtps;
};
