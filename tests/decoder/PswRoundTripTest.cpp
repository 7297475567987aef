/*
 * Checks that PswDecode undoes PswEncode, with the same key on both sides, for chosen lengths,
 * random texts and texts with zero bytes. One fixed value pins down the written form, which a
 * round trip alone would not: an error made alike in both directions would cancel out. Random
 * input comes from generators with fixed seeds, so a failure can be repeated.
 */
#include "decoder/QelPswCoderUnit.h"
#include "tools/encipher/PswEncode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace {

// The generator is taken by reference, so that successive calls continue its sequence instead of
// repeating the same bytes. The distribution draws int because the standard does not allow it a
// character type.
std::string RandomBytes(std::mt19937& random, std::size_t length)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

bool IsUpperCaseHex(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

} // namespace

TEST(PswEncode, WritesSeedAsItIsAndTwoDigitsPerByte)
{
    // The seed 0x89ABCDEF appears low byte first, as EFCDAB89; what follows is enciphered.
    const std::string text = PswEncode(0x1234ABCD, "LCD!", 0x89ABCDEF, 0x11111111);
    EXPECT_EQ(text, "EFCDAB89A40DD6F2B3B912F8");
}

TEST(PswRoundTrip, LengthOfResultFollowsTheNumberOfDigits)
{
    struct Row { std::size_t digits, characters; };
    // Digits are 16 plus two per character: 8192 digits leave (8192 - 16) / 2 = 4088 characters.
    for (const Row row : {Row{16, 0}, Row{18, 1}, Row{20, 2}, Row{22, 3}, Row{24, 4}, Row{26, 5},
                          Row{8192, 4088}, Row{8194, 4089}, Row{20000, 9992}, Row{100016, 50000}}) {
        std::mt19937 random(static_cast<std::uint32_t>(row.digits));
        const std::string plain = RandomBytes(random, row.characters);
        const std::string enciphered = PswEncode(0xA5C3F00D, plain, 0x01234567, 0x89ABCDEF);
        ASSERT_EQ(enciphered.size(), row.digits);
        EXPECT_EQ(PswDecode(0xA5C3F00D, enciphered), plain) << row.digits << " digits";
    }
}

TEST(PswRoundTrip, RandomTextsAndKeys)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::uint32_t> word;
    std::uniform_int_distribution<std::size_t> shortLength(0, 40), longLength(0, 700);
    for (int round = 0; round < 2000; ++round) {
        // One round in ten may reach 700 characters; the others stay at 40 or fewer, where short
        // and partly filled words are frequent.
        const std::size_t length = round % 10 ? shortLength(random) : longLength(random);
        const std::string plain = RandomBytes(random, length);
        const std::uint32_t key = word(random);
        const std::string enciphered = PswEncode(key, plain, word(random), word(random));
        ASSERT_EQ(enciphered.size(), 2 * length + 16);
        ASSERT_TRUE(IsUpperCaseHex(enciphered)) << enciphered;
        ASSERT_EQ(PswDecode(key, enciphered), plain) << "round " << round << ", key " << key;
    }
}

TEST(PswRoundTrip, ZeroBytesAreKeptAnywhere)
{
    using namespace std::string_literals;
    // The s suffix gives each string its full length, zero bytes included, at the start, in the
    // middle or at the end.
    for (const std::string& plain : {"\0"s, "\0\0\0\0\0"s, "\0Tail"s, "Head\0"s, "Mid\0dle"s, "End\0\0\0"s}) {
        const std::string decoded = PswDecode(7, PswEncode(7, plain, 0, 0));
        EXPECT_EQ(decoded.size(), plain.size());
        EXPECT_EQ(decoded, plain);
    }
}
