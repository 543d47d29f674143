/*
 * Checks the DES block cipher against known-answer vectors in both directions and shows that the
 * lowest bit of each key byte has no effect. It also checks that DesRun works block by block over
 * byte buffers, padding a short last block with zeros, and refuses bad arguments without writing.
 */
#include "dao/DES.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// One key, plaintext and ciphertext, each a 64-bit Block.
struct KnownAnswer {
    DES::Block key, plain, cipher;
};

// Published known-answer vectors for single DES.
constexpr KnownAnswer Vectors[] = {
    {0x133457799BBCDFF1, 0x0123456789ABCDEF, 0x85E813540F0AB405},
    {0x0E329232EA6D0D73, 0x8787878787878787, 0x0000000000000000},
    {0x0123456789ABCDEF, 0x4E6F772069732074, 0x3FA40E8A984D4815},
    {0x0101010101010101, 0x95F8A5E5DD31D900, 0x8000000000000000},
    {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
    {0x0101010101010101, 0x0000000000000000, 0x8CA64DE9C1B123A7},
};

TEST(Des, KnownAnswerVectorsBothWays) {
    for (const KnownAnswer& v : Vectors) {
        EXPECT_EQ(DES::EncipherBlock(v.plain, v.key), v.cipher) << std::hex << v.key;
        EXPECT_EQ(DES::DecipherBlock(v.cipher, v.key), v.plain) << std::hex << v.key;
    }
}

// The two keys differ only in the lowest bit of each byte, for example 0x13 and 0x12, or 0x57 and
// 0x56.
TEST(Des, ParityBitsOfTheKeyAreIgnored) {
    EXPECT_EQ(DES::EncipherBlock(0x0123456789ABCDEF, 0x133457799BBCDFF1),
              DES::EncipherBlock(0x0123456789ABCDEF, 0x123456789ABCDEF0));
}

// 11 input bytes make two blocks, so the output needs 16 bytes. The key and the first input block
// are the first vector's, written high byte first, so the first output block must equal that
// vector's cipher.
TEST(Des, RunEnciphersEachBlockAndPadsTheLastWithZeros) {
    const std::array<unsigned char, 8> key = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
    const unsigned char input[11] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 1, 2, 3};
    unsigned char output[16] = {};
    ASSERT_TRUE(DES::DesRun(input, output, 11, key.data(), false));
    const unsigned char first[8] = {0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05};
    EXPECT_EQ(0, memcmp(output, first, 8));

    unsigned char back[16] = {};
    // Deciphering all 16 bytes gives back the 11 input bytes followed by five zero padding bytes.
    ASSERT_TRUE(DES::DesRun(output, back, 16, key.data(), true));
    const unsigned char padded[16] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF,
                                      1,    2,    3,    0,    0,    0,    0,    0};
    EXPECT_EQ(0, memcmp(back, padded, 16));
}

TEST(Des, RunRefusesBadArgumentsAndWritesNothing) {
    const unsigned char key[8] = {};
    const unsigned char input[12] = {};
    unsigned char output[16];
    // Filled with 0xAA so that any write by a refused call would show.
    memset(output, 0xAA, sizeof output);
    EXPECT_FALSE(DES::DesRun(nullptr, output, 8, key, false));
    EXPECT_FALSE(DES::DesRun(input, nullptr, 8, key, false));
    EXPECT_FALSE(DES::DesRun(input, output, 8, nullptr, false));
    EXPECT_FALSE(DES::DesRun(input, output, 0, key, false));
    EXPECT_FALSE(DES::DesRun(input, output, -8, key, false));
    // Deciphering needs whole 8-byte blocks, so 12 is refused.
    EXPECT_FALSE(DES::DesRun(input, output, 12, key, true)); // not whole blocks
    for (unsigned char b : output)
        EXPECT_EQ(b, 0xAA);
}

} // namespace
