#pragma once

#include <QString>

// Plausibility checks of typed contact data (true = acceptable). They look at
// the shape of the text only, the way the entry forms have always checked it.

// Exactly 11 characters, the first "1", the second "3" or "5".
bool IsMobilePhone(const QString& text);

// Not starting or ending with "." or "@", holding an "@" and a "."; after the
// first "@" (up to, not including, the last character) no further "@" and a ".";
// at most 254 bytes (UTF-8) in all and 64 before the "@".
inline constexpr int MaxEMailBytes = 254;
inline constexpr int MaxLocalPartBytes = 64;
bool IsEMailAddress(const QString& text);

// Not starting or ending with "-". An empty text has neither and passes.
bool IsPhoneText(const QString& text);

// Not starting or ending with ".". An empty text has neither and passes.
bool IsHostText(const QString& text);
