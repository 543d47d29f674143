/*
 * Decides whether an input box's text obeys its character rule. Every rule but Number is a
 * per-character test run over the whole text by AllOf, while Number scans for the sign, the point
 * and the digit counts. KeyFilterAccepts builds the text an insertion would leave and judges that
 * whole text, so a typed key and a paste go through the same test.
 */
#include "core/query/KeyFilter.h"

#include <algorithm>

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// An empty text passes every per-character rule, since no character can fail.
bool AllOf(const QString& text, bool (*accepts)(QChar)) {
    for (QChar c : text) {
        if (!accepts(c))
            return false;
    }
    return true;
}

// "-" only first, at most one "."; at most two digits after it and eleven
// before it (the ledger's range ends at 1e11).
bool IsAmountText(const QString& text) {
    constexpr int MaxWholeDigits = 11;
    qsizetype point = -1;
    int wholeDigits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-') {
            if (i != 0)
                return false;
        } else if (c == u'.') {
            if (point >= 0)
                return false;
            point = i;
        } else if (!IsAsciiDigit(c)) {
            return false;
        } else if (point < 0 && ++wholeDigits > MaxWholeDigits) {
            return false;
        }
    }
    // The decimals are the characters after the point: "3.14" has point 1 and size 4, so 4 - 1 - 1
    // = 2 passes; "3.141" gives 3 and fails. "-" or "." alone passes, so an amount can be typed
    // from its first key.
    return point < 0 || text.size() - point - 1 <= 2;
}

} // namespace

bool KeyFilterAcceptsText(KeyFilter filter, const QString& text) {
    switch (filter) {
    case KeyFilter::Number:
        return IsAmountText(text);
    case KeyFilter::Digit:
        return AllOf(text, IsAsciiDigit);
    case KeyFilter::Phone:
        return AllOf(text, [](QChar c) { return IsAsciiDigit(c) || c == u'-'; });
    case KeyFilter::EMail:
        return AllOf(text, [](QChar c) {
            return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_' || c == u'-' || c == u'.' ||
                   c == u'@';
        });
    case KeyFilter::Name:
        return AllOf(text, [](QChar c) {
            return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_' || c == u'-' || c == u'.';
        });
    case KeyFilter::ReadOnly:
        return false;
    }
    return false;
}

bool KeyFilterAccepts(KeyFilter filter, const QString& text, int caret, const QString& inserted) {
    // Refused before any text is built, so even an empty insertion is refused in a read-only box.
    if (filter == KeyFilter::ReadOnly)
        return false;
    // A caret past either end is pulled back into range: caret 10 on "12" inserts at the end,
    // caret -3 at the start.
    const qsizetype at = std::clamp<qsizetype>(caret, 0, text.size());
    return KeyFilterAcceptsText(filter, text.left(at) + inserted + text.mid(at));
}
