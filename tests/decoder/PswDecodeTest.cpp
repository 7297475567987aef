/*
 * Checks PswDecode against fixed enciphered texts, malformed input and deliberate changes to
 * single pairs of digits. Pairs 0 to 3 of a text are the seed, 4 to 7 the discarded word, and from
 * pair 8 on each pair gives one character. A text with an odd length or fewer than 16 digits gives
 * an empty result, while a bad pair in a text of proper length raises EConvertError. The tests
 * build their variants with WithPair and read the error message through ConversionErrorOf.
 */
#include "decoder/QelPswCoderUnit.h"
#include "vcl/SysUtils.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

using namespace std::string_literals;

namespace {

constexpr std::uint32_t Key = 0x1234ABCD;

// Enciphered apart from this code under Key with the seed 0x89ABCDEF and the discarded word 0x11111111.
const std::string FourCharacters = "EFCDAB89A40DD6F2B3B912F8"; // "LCD!"

// Returns a text even when nothing is thrown, so a missing error shows up as a failed comparison.
// An exception of another type passes through and fails the test.
std::string ConversionErrorOf(const std::string& text)
{
    try {
        PswDecode(Key, text);
    } catch (const EConvertError& error) {
        return error.what();
    }
    return "no error";
}

// The index counts pairs, not characters: pair 4 is digits 8 and 9. The text is taken by value, so
// the shared constant stays as it is and calls can be nested.
std::string WithPair(std::string text, std::size_t pairIndex, const std::string& pair)
{
    return text.replace(2 * pairIndex, 2, pair);
}

} // namespace

TEST(PswDecode, DeciphersTextsEncipheredElsewhere)
{
    struct Row { std::uint32_t key; std::string enciphered, plain; };
    // The last row's plain text holds zero bytes; the s suffix keeps them, where a plain literal
    // would end at the first one.
    const Row rows[] = {
        {0x1234ABCD, "EFCDAB89B51CC7E39A", "L"}, // the second word reaches 3 bytes past the data
        {0x1234ABCD, FourCharacters, "LCD!"},     // no word reaches past the data
        {0xCAFEF00D, "0403020155192E755810CF949EAF0D", "Vastrel"},
        {0xCAFEF00D, "04030201F0BC8BD0642C82FA3916", "\0a\0\xCF\xF0\0"s},
    };
    for (const Row& row : rows) EXPECT_EQ(PswDecode(row.key, row.enciphered), row.plain) << row.enciphered;
}

TEST(PswDecode, WrongLengthGivesEmptyWithoutExaminingAnyCharacter)
{
    // Nearly every character here would fail conversion, so an empty result without an exception
    // shows that the length is checked first.
    const std::string junk = "not hex at all! ?? $$ -- ++ zz";
    for (std::size_t length = 0; length < 16; ++length)
        EXPECT_EQ(PswDecode(Key, junk.substr(0, length)), "") << "length " << length;
    for (std::size_t length : {17, 19, 29})
        EXPECT_EQ(PswDecode(Key, junk.substr(0, length)), "") << "length " << length;
    EXPECT_EQ(PswDecode(Key, std::string(8193, 'G')), "");
    // Valid digits throughout, but 25 of them: the odd length alone decides.
    EXPECT_EQ(PswDecode(Key, FourCharacters + "A"), "");
}

TEST(PswDecode, SixteenDigitsGiveEmptyAfterConvertingEveryPair)
{
    // Sixteen digits are the seed and the discarded word with no text after them. The next two
    // checks put a bad digit in the last and the first pair, to show that even these unused words
    // are converted.
    EXPECT_EQ(PswDecode(Key, "0123456789abcdef"), "");
    EXPECT_EQ(ConversionErrorOf("0123456789abcdeG"), "'$eG' is not a valid integer value");
    EXPECT_EQ(ConversionErrorOf("G123456789abcdef"), "'$G1' is not a valid integer value");
}

TEST(PswDecode, PairThatIsNotTwoHexDigitsRaisesConversionErrorNamingIt)
{
    // Many of these would pass a lenient number parser, which may skip blanks or accept a sign or
    // a prefix; here both characters must be hex digits.
    const std::string badPairs[] = {"G0", "0g", "Zz", "0G", " 1", "1 ", "  ", "+1", "-1", "x1",
                                    "$1", ".5", "0.", "\t1", "\xC0" "1", "1\xFF"};
    // Within the seed, the discarded word and the text, at the first and the last pair.
    for (std::size_t pairIndex : {0, 2, 3, 5, 8, 11}) {
        for (const std::string& pair : badPairs) {
            EXPECT_EQ(ConversionErrorOf(WithPair(FourCharacters, pairIndex, pair)),
                      "'$" + pair + "' is not a valid integer value")
                << "pair " << pairIndex << " '" << pair << "'";
        }
    }
}

TEST(PswDecode, FirstBadPairIsTheOneReported)
{
    // The bad pair 4 is put in after the bad pair 9, so the error must follow the position in the
    // text.
    const std::string text = WithPair(WithPair(FourCharacters, 9, "QQ"), 4, "-7");
    EXPECT_EQ(ConversionErrorOf(text), "'$-7' is not a valid integer value");
}

TEST(PswDecode, LetterCaseDoesNotMatter)
{
    std::string lower, mixed;
    for (std::size_t i = 0; i < FourCharacters.size(); ++i) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(FourCharacters[i])));
        // Odd positions become lower case and even ones stay: EFCD turns into EfCd.
        mixed += i % 2 ? lower.back() : FourCharacters[i];
    }
    EXPECT_EQ(PswDecode(Key, lower), "LCD!");
    EXPECT_EQ(PswDecode(Key, mixed), "LCD!");
}

TEST(PswDecode, SeedDoesNotAffectTheResult)
{
    // The seed's value has no effect, but it is still converted, so each one here must be eight
    // valid hex digits.
    for (const std::string seed : {"00000000", "FFFFFFFF", "deadBEEF", "12345678"})
        EXPECT_EQ(PswDecode(Key, seed + FourCharacters.substr(8)), "LCD!") << seed;
}

TEST(PswDecode, DiscardedWordAffectsOnlyTheFirstFourCharacters)
{
    // 48 digits: 8 bytes of seed and discarded word, then 16 characters. What they decipher to is
    // of no interest; the test compares two results with each other.
    const std::string enciphered = "0403020155192E75" "5810CF949EAF0D00" "1122334455667788";
    const std::string original = PswDecode(Key, enciphered);
    ASSERT_EQ(original.size(), 16u);

    // Pairs 4 and 7 are the first and last bytes of the discarded word.
    const std::string changed = PswDecode(Key, WithPair(WithPair(enciphered, 4, "A5"), 7, "5A"));
    EXPECT_NE(changed.substr(0, 4), original.substr(0, 4));
    EXPECT_EQ(changed.substr(4), original.substr(4));
}

// The chain runs on enciphered words: a bit flipped in enciphered byte 8 + j flips the same bit of
// character j, leaves the other characters of its word alone and changes the word that follows.
TEST(PswDecode, FlippedEncipheredBitFlipsTheSameBitAndScramblesTheNextWord)
{
    const std::string enciphered = "0403020155192E75" "5810CF949EAF0D00" "1122334455667788";
    const std::string original = PswDecode(Key, enciphered);
    ASSERT_EQ(original.size(), 16u);

    // These fall in the first, second and third words of the text. An index of 12 or more would
    // lie in the last word, with no next word to compare.
    for (std::size_t j : {0, 3, 5, 10}) {
        for (std::uint8_t mask : {0x01, 0x80, 0x5A}) {
            const auto byte = static_cast<std::uint8_t>(std::stoi(enciphered.substr(16 + 2 * j, 2), nullptr, 16));
            // Two hex digits and the terminating zero.
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", byte ^ mask);
            const std::string flipped = PswDecode(Key, WithPair(enciphered, 8 + j, pair));

            // Rounds down to the start of the four-byte word: 5 gives 4. The loop then covers
            // characters 0 to 7, and only character 5 may differ.
            const std::size_t wordStart = j / 4 * 4;
            for (std::size_t i = 0; i < wordStart + 4; ++i) {
                const int expected = i == j ? mask : 0;
                EXPECT_EQ(static_cast<std::uint8_t>(flipped[i] ^ original[i]), expected)
                    << "byte " << j << ", character " << i;
            }
            // Compared as a whole word, since a single character of it may happen to stay the
            // same.
            EXPECT_NE(flipped.substr(wordStart + 4, 4), original.substr(wordStart + 4, 4)) << "byte " << j;
            // For byte 10 this starts at 16, the end of the text, where substr gives an empty
            // string rather than an error.
            EXPECT_EQ(flipped.substr(wordStart + 8), original.substr(wordStart + 8)) << "byte " << j;
        }
    }
}
