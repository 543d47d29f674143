#pragma once

#include "dao/SendMailInfo.h"

#include <QString>

// The port a server usually listens on for a kind of security: 465 SMTPS,
// 587 STARTTLS, 25 in the clear.
int DefaultMailPort(MailSecurity security);

// The checks of the mail settings dialog, in the order the user is told:
// the message of the first that fails, or an empty text when the settings
// may be stored. `portText` is the port box as typed.
QString MailSettingError(const SendMailInfo& info, const QString& portText);
