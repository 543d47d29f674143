/*
 * Turns a comma-separated permission string into the flag array, clearing every flag first so each
 * call replaces the earlier grants.
 */
#include "dao/LoginInfo.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>

void LoginInfo::SetPermissions(const QString& authString) {
    Permissions.fill(false);
    for (const QString& piece : authString.split(QLatin1Char(','))) {
        const QString text = piece.trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok)
            throw std::invalid_argument(
                QCoreApplication::translate("LoginInfo", "权限字符串中的\"%1\"不是有效的数字")
                    .arg(text)
                    .toStdString());
        // Numbers outside 0 to FlagCount-1, such as "-1" or "40", are silently skipped.
        if (n >= 0 && n < FlagCount)
            Permissions[n] = true;
    }
}
