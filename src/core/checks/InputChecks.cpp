/*
 * Shape checks on typed contact text. Each check looks only at characters and lengths, never at
 * whether the number or address exists.
 */
#include "core/checks/InputChecks.h"

namespace {

bool StartsOrEndsWith(const QString& text, QChar c) {
    return text.startsWith(c) || text.endsWith(c);
}

} // namespace

bool IsMobilePhone(const QString& text) {
    // "13800000000" passes; "12800000000" fails on its second character.
    return text.size() == 11 && text.at(0) == u'1' && (text.at(1) == u'3' || text.at(1) == u'5');
}

bool IsEMailAddress(const QString& text) {
    if (StartsOrEndsWith(text, u'.') || StartsOrEndsWith(text, u'@'))
        return false;
    const qsizetype at = text.indexOf(u'@');
    if (at < 0 || !text.contains(u'.'))
        return false;
    // What a mail server accepts (in bytes): 254 in all, 64 before the "@".
    if (text.toUtf8().size() > MaxEMailBytes || text.left(at).toUtf8().size() > MaxLocalPartBytes)
        return false;
    const QString domain = text.mid(at + 1, text.size() - at - 2);
    return !domain.contains(u'@') && domain.contains(u'.');
}

bool IsPhoneText(const QString& text) {
    return !StartsOrEndsWith(text, u'-');
}

bool IsHostText(const QString& text) {
    return !StartsOrEndsWith(text, u'.');
}
