/*
 * Checks the input of the mail settings dialog and supplies the default port for each kind of
 * security.
 */
#include "core/mail/MailSettingChecks.h"

#include "core/checks/InputChecks.h"

#include <QCoreApplication>

int DefaultMailPort(MailSecurity security) {
    switch (security) {
    case MailSecurity::StartTls:
        return 587;
    case MailSecurity::None:
        return 25;
    case MailSecurity::Smtps:
        break;
    }
    // This return is reached for Smtps and for any value outside the three cases.
    return 465;
}

QString MailSettingError(const SendMailInfo& info, const QString& portText) {
    // An empty sender or server passes, and only one that has been filled in must be well formed.
    const QString sender = info.MailAddr.trimmed();
    if (!sender.isEmpty() && !IsEMailAddress(sender))
        return QCoreApplication::translate("MailSettings", "发送邮箱格式有误!");
    const QString server = info.SendServerAddr.trimmed();
    if (!server.isEmpty() && !IsHostText(server))
        return QCoreApplication::translate("MailSettings", "发送服务器格式有误!");
    if (portText.trimmed().isEmpty())
        return QCoreApplication::translate("MailSettings", "发送端口不能为空,默认为%1!")
            .arg(DefaultMailPort(info.Security));
    bool ok = false;
    const int port = portText.trimmed().toInt(&ok);
    // A port such as 0, 70000 or 25a is rejected.
    if (!ok || port < 1 || port > 65535)
        return QCoreApplication::translate("MailSettings", "发送端口必须在1到65535之间!");
    return {};
}
