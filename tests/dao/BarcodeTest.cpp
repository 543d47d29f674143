/*
 * Checks the barcode rules: which symbology a code is read as, its check digit, the reason a code
 * is refused, the other spellings of one symbol, and the in-store range. Accepted codes give a
 * symbology and an empty problem text. Refused codes give no symbology and a text that names the
 * reason, so SymbologyOf and Problem are tested together.
 */
#include "dao/Barcode.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Codes printed on real goods and in the symbologies' own examples.
TEST(Barcode, KnownCodesAreReadAsTheirSymbology) {
    // Digit strings are told apart by length and a correct check digit: 13 digits are EAN-13, 8
    // are EAN-8 and 12 are UPC-A. The 7- and 14-digit strings and the mixed texts fall back to
    // Code128.
    const struct {
        const char* code;
        Barcode::Symbology symbology;
    } cases[] = {
        {"4006381333931", Barcode::Symbology::Ean13},
        {"6901234567892", Barcode::Symbology::Ean13},
        {"5901234123457", Barcode::Symbology::Ean13},
        {"0036000291452", Barcode::Symbology::Ean13},
        {"96385074", Barcode::Symbology::Ean8},
        {"73513537", Barcode::Symbology::Ean8},
        {"036000291452", Barcode::Symbology::UpcA},
        {"012345678905", Barcode::Symbology::UpcA},
        {"A", Barcode::Symbology::Code128},
        {"SKU-001/red XL", Barcode::Symbology::Code128},
        {"1234567", Barcode::Symbology::Code128},        // 7 digits: no retail length
        {"12345678901234", Barcode::Symbology::Code128}, // 14 digits
        {"~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./", Barcode::Symbology::Code128},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(Barcode::SymbologyOf(code), c.symbology) << c.code;
        EXPECT_TRUE(Barcode::Problem(code).isEmpty()) << c.code;
    }
    // 48 characters are still accepted as Code128; the refusal table below shows that 49 are one
    // too many.
    EXPECT_EQ(Barcode::SymbologyOf(QString(48, u'x')), Barcode::Symbology::Code128);
}

TEST(Barcode, TheCheckDigitIsTheLastOneOfEveryKnownCode) {
    // For each code, dropping the last digit and recomputing must give that digit back. For
    // 9638507, weighting from the right by 3,1,3,... gives 21+0+15+8+9+6+27 = 86, so the check
    // digit is 4, as in 96385074.
    for (const char* code : {"4006381333931", "6901234567892", "5901234123457", "96385074",
                             "73513537", "036000291452", "012345678905"}) {
        const QString text = QString::fromLatin1(code);
        EXPECT_EQ(Barcode::CheckDigit(QStringView(text).first(text.size() - 1)),
                  text.back().digitValue())
            << code;
    }
    // Ean13 appends the check digit to 12 digits: 4+0+3+1+3+9 = 20 plus 3×(0+6+8+3+3+3) = 69 gives
    // 89, and 10 − 9 = 1.
    EXPECT_EQ(Barcode::Ean13(QStringLiteral("400638133393")), QStringLiteral("4006381333931"));
    // Empty or non-digit input yields -1 instead of a digit.
    EXPECT_EQ(Barcode::CheckDigit(u""), -1);
    EXPECT_EQ(Barcode::CheckDigit(u"12a4"), -1);
}

// A wrong last digit is refused, naming the right one; what cannot be
// printed is refused with its reason.
TEST(Barcode, WhatCannotBePrintedIsRefusedWithItsReason) {
    const struct {
        QString code;
        const char* says;
    } cases[] = {
        {QStringLiteral("4006381333932"), "最后一位应为1"},
        {QStringLiteral("6901234567890"), "最后一位应为2"},
        {QStringLiteral("96385075"), "最后一位应为4"},
        {QStringLiteral("036000291453"), "最后一位应为2"},
        {QStringLiteral("036000291453"), "UPC-A"},
        {QStringLiteral("96385075"), "EAN-8"},
        {QStringLiteral("6901234567890"), "EAN-13"},
        {QString(49, u'x'), "最多48个字符"},
        {QStringLiteral("茶杯01"), "不能打印"},
        {QStringLiteral("AB\tC"), "不能打印"},
        {QString(), "不能为空"},
    };
    for (const auto& c : cases) {
        // Each refused code gets no symbology. The messages name the expected last digit and the
        // symbology the digits were checked as; for example, 96385075 is told 4, as traced above.
        EXPECT_FALSE(Barcode::SymbologyOf(c.code).has_value()) << c.code.toStdString();
        EXPECT_TRUE(Barcode::Problem(c.code).contains(QString::fromUtf8(c.says)))
            << Barcode::Problem(c.code).toStdString();
    }
    // The check-digit message also quotes the code as it was given.
    EXPECT_TRUE(Barcode::Problem(QStringLiteral("4006381333932")).contains(u"4006381333932"));
}

TEST(Barcode, AUpcAIsTheSameSymbolAsItsEan13WithALeadingZero) {
    // SameSymbol lists the code itself first and then its other spelling. A 12-digit UPC-A and the
    // EAN-13 with a leading 0 print the same bars, and a code without such a twin returns only
    // itself.
    EXPECT_EQ(Barcode::SameSymbol(QStringLiteral("036000291452")),
              (QStringList{"036000291452", "0036000291452"}));
    EXPECT_EQ(Barcode::SameSymbol(QStringLiteral("0036000291452")),
              (QStringList{"0036000291452", "036000291452"}));
    EXPECT_EQ(Barcode::SameSymbol(QStringLiteral("6901234567892")), QStringList{"6901234567892"});
    EXPECT_EQ(Barcode::SameSymbol(QStringLiteral("ABC")), QStringList{"ABC"});
}

TEST(Barcode, InStoreCodesAreValidEan13OfPrefix20To29) {
    // Only EAN-13 codes with a correct check digit and first two digits from 20 to 29 count; 30
    // and 19 lie just outside that range.
    EXPECT_TRUE(Barcode::IsInStore(Barcode::Ean13(QStringLiteral("200000000001"))));
    EXPECT_TRUE(Barcode::IsInStore(Barcode::Ean13(QStringLiteral("299999999999"))));
    EXPECT_FALSE(Barcode::IsInStore(Barcode::Ean13(QStringLiteral("300000000001"))));
    EXPECT_FALSE(Barcode::IsInStore(Barcode::Ean13(QStringLiteral("190000000001"))));
    // Ean13 of 200000000001 ends in 5 (1×3 + 2×1 = 5, then 10 − 5), so a trailing 0 is wrong.
    EXPECT_FALSE(Barcode::IsInStore(QStringLiteral("2000000000010"))); // wrong check digit
    EXPECT_FALSE(Barcode::IsInStore(QStringLiteral("20000001")));      // EAN-8
}

} // namespace
