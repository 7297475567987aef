// Every text length from none to well past the 8192 digits that a 4096-byte buffer would hold:
// odd and short ones give the empty result, every other one deciphers to what was enciphered.
// Under the sanitizer build this shows that no length reads or writes outside the buffer.
#include "decoder/QelPswCoderUnit.h"
#include "tools/encipher/PswEncode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::size_t LongestText = 8192 + 4096;

// The text of the longest length; shorter ones are its beginnings.
std::string ByteRamp(std::size_t length)
{
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

} // namespace

TEST(PswDecodeEveryLength, OddOrShortTextsGiveNothingAndTheRestComeBack)
{
    const std::uint32_t key = 0x5EED1E55;
    const std::string plain = ByteRamp(LongestText / 2);
    for (std::size_t digits = 0; digits <= LongestText; ++digits) {
        if (digits < 16 || digits % 2 != 0) {
            ASSERT_EQ(PswDecode(key, std::string(digits, 'F')), "") << digits << " digits";
            continue;
        }
        const std::string text = plain.substr(0, digits / 2 - 8);
        ASSERT_EQ(PswDecode(key, PswEncode(key, text, 0x01020304, 0xFFFFFFFF)), text) << digits << " digits";
    }
}
