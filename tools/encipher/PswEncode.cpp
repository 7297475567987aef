#include "tools/encipher/PswEncode.h"

#include "decoder/QelPswCoderUnit.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t WordSize = 4;
constexpr std::size_t HeaderSize = 2 * WordSize; // the seed and the discarded word

std::uint32_t ReadWord(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8
        | std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

void WriteWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t word)
{
    for (std::size_t i = 0; i < WordSize; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

} // namespace

std::string PswEncode(std::uint32_t key, const std::string& plainBytes, std::uint32_t seed,
                      std::uint32_t discarded)
{
    // The last word is padded with zeros; only its bytes within the text are written out.
    const std::size_t textWords = (plainBytes.size() + WordSize - 1) / WordSize;
    std::vector<std::uint8_t> buffer(HeaderSize + WordSize * textWords, 0);
    WriteWord(buffer, 0, seed);
    WriteWord(buffer, WordSize, discarded);
    std::transform(plainBytes.begin(), plainBytes.end(), buffer.begin() + HeaderSize,
                   [](char c) { return static_cast<std::uint8_t>(c); });

    std::uint32_t previous = seed;
    for (std::size_t offset = WordSize; offset < buffer.size(); offset += WordSize) {
        previous = ReadWord(buffer, offset) ^ PswBlock(key, previous);
        WriteWord(buffer, offset, previous);
    }

    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * (HeaderSize + plainBytes.size()));
    for (std::size_t i = 0; i < HeaderSize + plainBytes.size(); ++i) {
        text += Digits[buffer[i] >> 4];
        text += Digits[buffer[i] & 0x0F];
    }
    return text;
}
