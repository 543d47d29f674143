/*
 * Checks the key filters' rules without a widget: KeyFilterAccepts judges inserting text at a
 * caret, and KeyFilterAcceptsText judges a whole text. The insertion table shows the Number rule
 * next to the character sets of the other filters. That rule allows a leading minus, at most
 * eleven whole digits, one point and at most two decimals, and a paste is judged like a single
 * key.
 */
#include "core/query/KeyFilter.h"

#include <gtest/gtest.h>

namespace {

// One insertion: the filter, the text before, the caret, the inserted text, the expected answer,
// and a reason printed on failure.
struct InsertCase {
    KeyFilter filter;
    const char* text;
    int caret;
    const char* inserted;
    bool accepted;
    const char* why;
};

TEST(KeyFilter, InsertionsTypedOrPasted) {
    // Worked cases: a point after the 1 of 1234 gives 1.234, which has three decimals. Eleven
    // whole digits after a minus still pass, since the minus is not a digit. Caret 99 in 12 counts
    // as the end.
    const InsertCase cases[] = {
        {KeyFilter::Number, "12.34", 5, "5", false, "third decimal with the caret at the end"},
        {KeyFilter::Number, "12.34", 2, "5", true, "digit before the point"},
        {KeyFilter::Number, "12.3", 4, "4", true, "second decimal"},
        {KeyFilter::Number, "12", 2, ".", true, "first point"},
        {KeyFilter::Number, "12.3", 1, ".", false, "second point"},
        {KeyFilter::Number, "-99999999999", 12, ".99", true, "eleven whole digits"},
        {KeyFilter::Number, "99999999999", 11, "9", false, "a twelfth whole digit"},
        {KeyFilter::Number, "", 0, "99999999999999", false, "a pasted long number"},
        {KeyFilter::Number, "1234", 1, ".", false, "point that would leave three decimals"},
        {KeyFilter::Number, "12", 0, "-", true, "minus first"},
        {KeyFilter::Number, "12", 1, "-", false, "minus not first"},
        {KeyFilter::Number, "-12", 0, "-", false, "second minus"},
        {KeyFilter::Number, "-5", 0, "3", false, "digit before the minus"},
        {KeyFilter::Number, "12", 2, "a", false, "letter"},
        {KeyFilter::Number, "", 0, "-1234.50", true, "pasted amount"},
        {KeyFilter::Number, "", 0, "12.345", false, "pasted amount with three decimals"},
        {KeyFilter::Number, "1", 1, "2,5", false, "pasted text with a foreign character"},
        {KeyFilter::Number, "12", 99, "3", true, "caret past the end counts as the end"},
        {KeyFilter::Digit, "138", 3, "0", true, "digit"},
        {KeyFilter::Digit, "138", 3, "-", false, "minus"},
        {KeyFilter::Digit, "", 0, "１", false, "full-width digit"},
        {KeyFilter::Digit, "", 0, "139 1234", false, "pasted digits with a blank"},
        {KeyFilter::Phone, "010", 3, "-", true, "dash"},
        {KeyFilter::Phone, "010", 3, "x", false, "letter"},
        {KeyFilter::EMail, "zhang", 5, "@", true, "at sign"},
        {KeyFilter::EMail, "", 0, "Li_Na-1.x@shop.cn", true, "pasted address"},
        {KeyFilter::EMail, "zhang", 5, " ", false, "blank"},
        {KeyFilter::EMail, "zhang", 5, "张", false, "Chinese character"},
        {KeyFilter::Name, "smtp", 4, ".", true, "dot"},
        {KeyFilter::Name, "smtp", 4, "@", false, "at sign"},
        {KeyFilter::ReadOnly, "abc", 3, "d", false, "read-only"},
        {KeyFilter::ReadOnly, "", 0, "", false, "read-only takes nothing"},
    };
    for (const InsertCase& c : cases) {
        EXPECT_EQ(KeyFilterAccepts(c.filter, QString::fromUtf8(c.text), c.caret,
                                   QString::fromUtf8(c.inserted)),
                  c.accepted)
            << c.why;
    }
}

// Backspace and delete are never refused: removing any one character of an
// accepted text leaves an accepted text.
TEST(KeyFilter, RemovingCharactersKeepsAnAcceptedText) {
    const std::pair<KeyFilter, const char*> texts[] = {
        {KeyFilter::Number, "-12.34"},  {KeyFilter::Number, ".5"},
        {KeyFilter::Digit, "0571"},     {KeyFilter::Phone, "0571-88"},
        {KeyFilter::EMail, "a.b@c.cn"}, {KeyFilter::Name, "mx-1.c_d"},
    };
    // Removes each position in turn: -12.34 gives 12.34, -2.34, -1.34, -1234, -12.4 and -12.3, and
    // each must still pass.
    for (const auto& [filter, raw] : texts) {
        const QString text = QString::fromUtf8(raw);
        // The starting text must pass, or the removals prove nothing.
        ASSERT_TRUE(KeyFilterAcceptsText(filter, text)) << raw;
        for (int i = 0; i < text.size(); ++i) {
            const QString shorter = QString(text).remove(i, 1);
            EXPECT_TRUE(KeyFilterAcceptsText(filter, shorter)) << raw << " without char " << i;
        }
    }
    // ReadOnly refuses even an empty text.
    EXPECT_FALSE(KeyFilterAcceptsText(KeyFilter::ReadOnly, QString()));
}

} // namespace
