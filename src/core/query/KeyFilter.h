#pragma once

#include <QString>

// The character rules of the program's input boxes. A box holds only text its
// rule accepts; typing and pasting are judged alike, on the text they would
// leave, so a paste that breaks the rule is refused as a whole.
enum class KeyFilter {
    Number,   // NumberKeyFilter: amounts — digits (at most 11 before the point), one ".",
              // at most two decimals, leading "-"
    Digit,    // DigitKeyFilter: digits 0-9
    Phone,    // PhoneKeyFilter: digits and "-"
    EMail,    // EMailKeyFilter: letters a-z A-Z, digits, "_", "-", ".", "@"
    Name,     // NameKeyFilter: letters a-z A-Z, digits, "_", "-", "."
    ReadOnly, // read-only boxes: no edit at all
};

// Whether a box under `filter` may hold `text`. Removing characters from an
// accepted text always leaves an accepted text (backspace is never refused),
// except in a read-only box, which accepts no change and answers false.
bool KeyFilterAcceptsText(KeyFilter filter, const QString& text);

// Whether inserting `inserted` (one typed key or a pasted text) at `caret`
// (0 = before the first character) into `text` is accepted.
bool KeyFilterAccepts(KeyFilter filter, const QString& text, int caret, const QString& inserted);
