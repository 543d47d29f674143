#pragma once

#include <QString>

// How the mail goes to the server: SMTPS (TLS from the first byte, port
// 465), STARTTLS required (587 or 25), or in the clear only when the user
// chose it explicitly. TLS always verifies the server's certificate.
enum class MailSecurity { Smtps, StartTls, None };

// The outgoing mail account. MailPass is the plain password in memory only:
// it is stored sealed, and a settings form must not show it once saved
// (SysDao::SetMailSetting keeps the stored one when MailPass is empty and
// the account is the same).
struct SendMailInfo {
    QString MailAddr;
    QString MailUserName;
    QString MailPass;
    QString SendServerAddr;
    int SendServerPort = 0;
    MailSecurity Security = MailSecurity::Smtps;

    bool operator==(const SendMailInfo&) const = default;
};

// Whether a stored password still belongs to `changed`: the same server,
// port, security and user name. Otherwise it would go to a server, or over
// a connection, it was never typed for.
inline bool SameMailAccount(const SendMailInfo& stored, const SendMailInfo& changed) {
    return stored.SendServerAddr == changed.SendServerAddr &&
           stored.SendServerPort == changed.SendServerPort && stored.Security == changed.Security &&
           stored.MailUserName == changed.MailUserName;
}
