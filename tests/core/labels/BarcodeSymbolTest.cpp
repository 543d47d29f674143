/*
 * Checks BarcodeSymbol against libzint's output. EAN-13 module rows are compared with an
 * independent encoder, and the tests check each type's width, guard patterns and human-readable
 * text. Vector bars must cover exactly the dark modules. Bad data must be refused with a specific
 * message, and TypeFor must pick a type from the digits of a stored code.
 */
#include "core/labels/BarcodeSymbol.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// EAN-13 by the book, to check libzint against: the first digit chooses the
// parity (A or B) of the left six, the right six are C codes.
QString Ean13ByTheBook(const QString& digits) {
    static const char* const a[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                    "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char* const parity[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                         "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
    // Inverts each module, turning an A code into a C code.
    auto flip = [](QString bits) {
        for (QChar& c : bits)
            c = c == u'1' ? u'0' : u'1';
        return bits;
    };
    auto reversed = [](QString bits) {
        std::reverse(bits.begin(), bits.end());
        return bits;
    };
    // The first digit is not drawn as bars; it only selects the parity row for the left six
    // digits.
    const int first = digits[0].digitValue();
    QString out = QStringLiteral("101");
    for (int i = 1; i <= 6; ++i) {
        const QString code = QString::fromLatin1(a[digits[i].digitValue()]);
        // B codes are the mirrored C codes; C codes are A codes inverted.
        out += parity[first][i - 1] == 'A' ? code : reversed(flip(code));
    }
    // The centre guard separates the left six digits from the right six.
    out += QStringLiteral("01010");
    // The right six digits always use C codes.
    for (int i = 7; i <= 12; ++i)
        out += flip(QString::fromLatin1(a[digits[i].digitValue()]));
    // 3 + 6 × 7 + 5 + 6 × 7 + 3 = 95 modules in total.
    return out + QStringLiteral("101");
}

TEST(BarcodeSymbol, Ean13ModulesGuardsAndDigits) {
    for (const char* code : {"6901234567892", "4006381333931", "9780201379624"}) {
        SCOPED_TRACE(code);
        const BarcodeSymbol s = BarcodeSymbol::Make(BarcodeType::Ean13, QString::fromLatin1(code));
        ASSERT_TRUE(s.IsValid()) << s.Error().toStdString();
        EXPECT_EQ(s.Rows(), 1);
        ASSERT_EQ(s.Width(), 95);
        const QString row = s.RowPattern(0);
        EXPECT_EQ(row.left(3), QStringLiteral("101"));
        // The centre guard starts after the start guard and six 7-module digits: 3 + 42 = 45.
        EXPECT_EQ(row.mid(45, 5), QStringLiteral("01010"));
        EXPECT_EQ(row.right(3), QStringLiteral("101"));
        EXPECT_EQ(row, Ean13ByTheBook(QString::fromLatin1(code)));
        EXPECT_EQ(s.HumanReadable(), QString::fromLatin1(code));
    }
}

TEST(BarcodeSymbol, EveryKindHasItsWidthGuardsAndText) {
    struct Case {
        BarcodeType type;
        const char* data;
        int width;
        const char* start;
        const char* end;
    } const cases[] = {
        {BarcodeType::Ean13, "6901234567892", 95, "101", "101"},
        {BarcodeType::Ean8, "96385074", 67, "101", "101"},
        {BarcodeType::UpcA, "036000291452", 95, "101", "101"},
        // Code 128: 11 modules a character (start B, 7 data, check) and the 13-module stop.
        {BarcodeType::Code128, "ABC-123", 11 * 9 + 13, "11010010000", "1100011101011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const BarcodeSymbol s = BarcodeSymbol::Make(c.type, QString::fromLatin1(c.data));
        ASSERT_TRUE(s.IsValid()) << s.Error().toStdString();
        EXPECT_EQ(s.Type(), c.type);
        EXPECT_EQ(s.Width(), c.width);
        const QString row = s.RowPattern(0);
        EXPECT_TRUE(row.startsWith(QString::fromLatin1(c.start))) << row.toStdString();
        EXPECT_TRUE(row.endsWith(QString::fromLatin1(c.end))) << row.toStdString();
        EXPECT_EQ(s.HumanReadable(), QString::fromLatin1(c.data));
        // The texts libzint lays out under the bars spell the same digits.
        QString drawn;
        // libzint may split the digits into several text groups; joined together they must equal
        // the data.
        for (const BarcodeText& t : s.Texts())
            drawn += t.Text;
        EXPECT_EQ(drawn, QString::fromLatin1(c.data));
    }
}

// libzint's own vector rendering draws exactly the dark modules, one bar per
// run, with a quiet zone of at least 7 modules before the first bar.
TEST(BarcodeSymbol, VectorBarsCoverExactlyTheDarkModules) {
    const struct {
        BarcodeType type;
        const char* data;
    } cases[] = {{BarcodeType::Ean13, "6901234567892"},
                 {BarcodeType::Ean8, "96385074"},
                 {BarcodeType::UpcA, "036000291452"},
                 {BarcodeType::Code128, "Vendalo-2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const BarcodeSymbol s = BarcodeSymbol::Make(c.type, QString::fromLatin1(c.data));
        ASSERT_TRUE(s.IsValid());
        ASSERT_FALSE(s.Bars().isEmpty());
        // left starts from a real bar edge so that the minimum is taken over actual bars.
        double left = s.Bars().first().left(), right = 0;
        for (const QRectF& bar : s.Bars()) {
            left = std::min(left, bar.left());
            right = std::max(right, bar.right());
        }
        // Every symbol here starts and ends with a dark module.
        ASSERT_TRUE(s.Module(0, 0));
        ASSERT_TRUE(s.Module(0, s.Width() - 1));
        // Because the first and last modules are dark, the span from the leftmost to the rightmost
        // bar edge covers all Width() modules, so dividing by Width() gives one module's width;
        // e.g. 190 units over 95 modules is 2 units.
        const double unit = (right - left) / s.Width();
        // The quiet zone on each side, measured in modules, must be at least 7, with a small
        // tolerance for rounding.
        EXPECT_GE(left / unit, 7.0 - 1e-6);
        EXPECT_GE((s.Size().width() - right) / unit, 7.0 - 1e-6);
        // Marks each module as it is covered, so overlapping bars or gaps are caught.
        QList<bool> drawn(s.Width(), false);
        for (const QRectF& bar : s.Bars()) {
            const double from = (bar.left() - left) / unit;
            const double count = bar.width() / unit;
            // Each bar must start on a module boundary and span a whole number of modules.
            ASSERT_NEAR(from, std::round(from), 1e-3);
            ASSERT_NEAR(count, std::round(count), 1e-3);
            EXPECT_LT(bar.bottom(), s.Size().height());
            for (int m = int(std::round(from)); m < int(std::round(from + count)); ++m) {
                ASSERT_TRUE(m >= 0 && m < s.Width());
                EXPECT_FALSE(drawn[m]) << "module " << m << " drawn twice";
                drawn[m] = true;
            }
        }
        // A module is covered by a bar exactly when row 0 marks it dark.
        for (int m = 0; m < s.Width(); ++m)
            EXPECT_EQ(drawn[m], s.Module(0, m)) << "module " << m;
    }
}

// Each bad input must give an invalid symbol whose error contains the expected fragment, with zero
// width and no bars.
TEST(BarcodeSymbol, RefusesWhatIsNotACodeOfItsKind) {
    struct Case {
        BarcodeType type;
        QString data;
        const char* says;
    } const cases[] = {
        {BarcodeType::Ean13, QStringLiteral("6901234567891"), "校验位"},
        {BarcodeType::Ean8, QStringLiteral("96385075"), "校验位"},
        {BarcodeType::UpcA, QStringLiteral("036000291453"), "校验位"},
        // Twelve digits would make libzint add a check digit of its own.
        {BarcodeType::Ean13, QStringLiteral("690123456789"), "13位数字"},
        {BarcodeType::Ean13, QStringLiteral("69012345678a9"), "13位数字"},
        {BarcodeType::Ean8, QStringLiteral("6901234567892"), "8位数字"},
        {BarcodeType::UpcA, QStringLiteral("03600029145"), "12位数字"},
        {BarcodeType::Code128, QStringLiteral("奶茶-01"), "英文符号"},
        {BarcodeType::Code128, QString(), "条码为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        const BarcodeSymbol s = BarcodeSymbol::Make(c.type, c.data);
        EXPECT_FALSE(s.IsValid());
        EXPECT_TRUE(s.Error().contains(QString::fromUtf8(c.says))) << s.Error().toStdString();
        EXPECT_EQ(s.Width(), 0);
        EXPECT_TRUE(s.Bars().isEmpty());
    }
}

// TypeFor picks EAN-13, UPC-A or EAN-8 for codes of 13, 12 or 8 digits; a 7-digit code and codes
// containing letters or dashes fall back to Code128.
TEST(BarcodeSymbol, StoredCodesPrintAsTheKindTheirDigitsSay) {
    const struct {
        const char* code;
        BarcodeType type;
    } cases[] = {{"6901234567892", BarcodeType::Ean13},   {"036000291452", BarcodeType::UpcA},
                 {"96385074", BarcodeType::Ean8},         {"1234567", BarcodeType::Code128},
                 {"AB12345678901", BarcodeType::Code128}, {"P01-RED-L", BarcodeType::Code128}};
    for (const auto& c : cases)
        EXPECT_EQ(BarcodeSymbol::TypeFor(QString::fromLatin1(c.code)), c.type) << c.code;
}

} // namespace
