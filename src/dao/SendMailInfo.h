#pragma once

#include <QString>

// The outgoing mail account. MailPass is the plain password in memory only:
// it is stored sealed, and a settings form must not show it once saved
// (SysDao::SetMailSetting keeps the stored one when MailPass is empty).
struct SendMailInfo {
    QString MailAddr;
    QString MailUserName;
    QString MailPass;
    QString SendServerAddr;
    int SendServerPort = 0;
};
