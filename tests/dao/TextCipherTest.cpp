/*
 * Tests the cipher that turns text into a string of decimal digits and back. Text becomes GBK
 * bytes, is ciphered in 8-byte blocks under a key, and each byte is written as three digits, so
 * each block takes 24 digits. The tests cover round trips, lengths, the digit range, malformed
 * input, a different key, integers and the program's own ciphered texts. The fixture destroys the
 * CommonInfo singleton after each test so no test sees another's instance.
 */
#include "dao/TextCipher.h"
#include "core/settings/CommonInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class TextCipherTest : public ::testing::Test {
protected:
    void TearDown() override { CommonInfo::Destroy(); }
};

TEST_F(TextCipherTest, RoundTripKeepsEveryText) {
    const QString texts[] = {
        QStringLiteral("a"),
        QStringLiteral("password"),  // exactly one block
        QStringLiteral("Admin123!"), // one byte into a second block
        QStringLiteral("网店管理"),  // two bytes a character
        QStringLiteral("混合 Mixed 文本 42"),
        QStringLiteral("trailing   "), // blanks are kept, only zero bytes go
        QStringLiteral("O'Brien \"x\"; --"),
    };
    for (const QString& text : texts) {
        const QString digits = EncodeText(text);
        EXPECT_EQ(DecodeText(digits), text) << text.toStdString();
        // Each 8-byte block becomes 24 digits, so every output length is a multiple of 24.
        EXPECT_EQ(digits.size() % 24, 0) << text.toStdString();
    }
}

TEST_F(TextCipherTest, LengthFollowsTheGbkBytesRoundedToBlocks) {
    EXPECT_EQ(EncodeText(QStringLiteral("12345678")).size(), 24);
    EXPECT_EQ(EncodeText(QStringLiteral("123456789")).size(), 48);
    EXPECT_EQ(EncodeText(QStringLiteral("一二三四")).size(), 24);   // 8 GBK bytes
    EXPECT_EQ(EncodeText(QStringLiteral("一二三四五")).size(), 48); // 10 GBK bytes
    // Empty text encodes and decodes to empty, with no padding block.
    EXPECT_EQ(EncodeText(QString()), QString());
    EXPECT_EQ(DecodeText(QString()), QString());
}

TEST_F(TextCipherTest, EveryDigitGroupLiesBetween128And383) {
    const QString digits = EncodeText(QStringLiteral("各种字符 ~!@#$%^&*() 0123456789 abc"));
    ASSERT_FALSE(digits.isEmpty());
    // Reads the output three digits at a time.
    for (qsizetype i = 0; i < digits.size(); i += 3) {
        const int group = digits.mid(i, 3).toInt();
        EXPECT_GE(group, 128);
        EXPECT_LE(group, 383);
    }
}

TEST_F(TextCipherTest, DigitGroupsMapSignedBytes) {
    const QByteArray bytes("\x00\x7F\x80\xFF", 4);
    // Each byte is written as its signed value plus 256: 0x00 gives 256, 0x7F gives 383, 0x80
    // (−128) gives 128 and 0xFF (−1) gives 255. FromDigitGroups drops a trailing partial group, so
    // 8 digits give two bytes.
    EXPECT_EQ(TextCipher::ToDigitGroups(bytes), QStringLiteral("256383128255"));
    EXPECT_EQ(TextCipher::FromDigitGroups(QStringLiteral("256383128255")), bytes);
    EXPECT_EQ(TextCipher::FromDigitGroups(QStringLiteral("25638312")), QByteArray("\x00\x7F", 2));
}

TEST_F(TextCipherTest, IncompleteBlocksDecodeToEmptyAndExtraDigitsAreIgnored) {
    const QString digits = EncodeText(QStringLiteral("abcdefgh"));
    ASSERT_EQ(digits.size(), 24);
    // A count of groups that is not a whole number of blocks decodes to empty instead of partial
    // text. Digits short of a full group are dropped first, so 26 digits still decode.
    EXPECT_EQ(DecodeText(digits.left(21)), QString()); // 7 groups
    EXPECT_EQ(DecodeText(digits + QStringLiteral("12")), QStringLiteral("abcdefgh"));
    EXPECT_EQ(DecodeText(digits + digits.left(3)), QString()); // 9 groups
}

TEST_F(TextCipherTest, ADifferentKeyGivesDifferentDigits) {
    const TextCipher::Key other = {1, 2, 3, 4, 5, 6, 7, 8};
    const QString text = QStringLiteral("secret");
    // The overloads that take a key use it, and the free functions use their own key, so the
    // outputs differ while each still round-trips.
    EXPECT_NE(TextCipher::EncodeText(text, other), EncodeText(text));
    EXPECT_EQ(TextCipher::DecodeText(TextCipher::EncodeText(text, other), other), text);
}

TEST_F(TextCipherTest, IntegersRoundTripAndNonIntegersRaise) {
    for (int n : {0, 7, -15, 2147483647})
        EXPECT_EQ(DecodeInt(EncodeInt(n)), n);
    // Text that decodes to something other than an integer throws std::invalid_argument.
    EXPECT_THROW(DecodeInt(EncodeText(QStringLiteral("12a"))), std::invalid_argument);
}

TEST_F(TextCipherTest, ProgramTextsDecipher) {
    const CommonInfo& info = CommonInfo::Instance();
    EXPECT_EQ(info.AppTitleText(), QStringLiteral("Vendalo网店管理系统"));
    EXPECT_EQ(info.VersionTextPlain(), QStringLiteral("1.0.0 (2026-12)"));
    // The title and version are kept ciphered: 72 digits are three blocks and 48 are two.
    EXPECT_EQ(CommonInfo::AppTitle().size(), 72);
    EXPECT_EQ(CommonInfo::VersionText().size(), 48);
}

} // namespace
