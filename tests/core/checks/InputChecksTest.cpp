/*
 * Table-driven tests for the text validators in InputChecks. They cover mobile numbers, e-mail
 * addresses with their RFC 5321 length limits measured in UTF-8 bytes, and phone and host texts
 * that must not start or end with their separator. ExpectAll runs one validator over literal
 * cases; the length test builds its addresses in code.
 */
#include "core/checks/InputChecks.h"

#include <gtest/gtest.h>

namespace {

// A UTF-8 literal and whether the validator must accept it.
struct CheckCase {
    const char* text;
    bool expected;
};

// Takes any function from QString to bool, so one helper serves all four validators; each failing
// case prints its text.
void ExpectAll(bool (*check)(const QString&), std::initializer_list<CheckCase> cases) {
    for (const CheckCase& c : cases)
        EXPECT_EQ(check(QString::fromUtf8(c.text)), c.expected) << "text: \"" << c.text << '"';
}

// Only the prefixes 13 and 15 pass; 12, 18 and 23 are refused, as are ten and twelve digits.
TEST(InputChecks, MobilePhoneIsElevenCharactersStarting13Or15) {
    ExpectAll(IsMobilePhone, {
                                 {"13812345678", true},
                                 {"15912345678", true},
                                 {"12812345678", false},
                                 {"18812345678", false},
                                 {"23812345678", false},
                                 {"1381234567", false},   // 10 digits
                                 {"138123456789", false}, // 12 digits
                                 {"", false},
                             });
}

TEST(InputChecks, EMailAddressNeedsOneAtAndADotInTheDomain) {
    ExpectAll(IsEMailAddress, {
                                  {"zhang@shop.com", true},
                                  {"zhang.li@mail.shop.cn", true},
                                  {"zhang@shopcom", false},    // no "." at all
                                  {"zhang.li@shopcom", false}, // no "." after the "@"
                                  {"@shop.com", false},
                                  {"zhang@shop.com@", false},
                                  {".zhang@shop.com", false},
                                  {"zhang@shop.com.", false},
                                  {"zhang@a@b.com", false}, // a second "@" after the first
                                  {"zhangshop.com", false},
                                  {"zhang@shop.c", true}, // the last character is not looked at
                                  {"", false},
                              });
}

TEST(InputChecks, EMailAddressesBeyondWhatMailServersTakeAreRefused) {
    // 254 bytes in all, 64 before the "@" (RFC 5321), the bytes of UTF-8.
    const auto address = [](int local, int domain) {
        // Builds local letters, "@", then domain - 3 letters plus ".cn", so the domain part is
        // exactly domain characters; address(64, 189) is 64 + 1 + 189 = 254. All ASCII, so
        // characters equal UTF-8 bytes.
        return QString(local, u'a') + u'@' + QString(domain - 3, u'b') + QStringLiteral(".cn");
    };
    // Cases: 65 before the "@" is refused, 254 in all passes and 255 fails. address(20, 234) is
    // also 255 and is refused by the total alone. 张 is three UTF-8 bytes, so 21 make 63 and 22
    // make 66, over 64 with only 22 characters.
    struct Case {
        QString text;
        bool ok;
    } const cases[] = {
        {address(64, 20), true},
        {address(65, 20), false},
        {address(64, 254 - 65), true}, // 254 in all
        {address(64, 255 - 65), false},
        {address(20, 255 - 21), false},
        {QString(21, u'张') + QStringLiteral("@shop.cn"), true},  // 63 bytes
        {QString(22, u'张') + QStringLiteral("@shop.cn"), false}, // 66 bytes
    };
    // The failure message prints the size in UTF-16 units next to the text, which differs from the
    // byte count for the Chinese cases.
    for (const Case& c : cases)
        EXPECT_EQ(IsEMailAddress(c.text), c.ok) << c.text.size() << " " << c.text.toStdString();
}

// Unlike mobile numbers and e-mail addresses, an empty phone or host text is accepted.
TEST(InputChecks, PhoneAndHostTextsMustNotStartOrEndWithTheirSeparator) {
    ExpectAll(IsPhoneText, {
                               {"010-12345678", true},
                               {"-01012345678", false},
                               {"010-", false},
                               {"", true},
                           });
    ExpectAll(IsHostText, {
                              {"smtp.shop.com", true},
                              {".smtp.shop.com", false},
                              {"smtp.shop.com.", false},
                              {"", true},
                          });
}

} // namespace
