#include "decoder/QelPswCoderUnit.h"

#include "decoder/QelSBoxUnit.h"
#include "vcl/SysUtils.h"

#include <bit>
#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t WordSize = 4;
constexpr std::size_t HeaderSize = 2 * WordSize; // the seed and the discarded word

std::uint32_t SubstituteBytes(std::uint32_t x)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= std::uint32_t(SBox[x >> shift & 0xFF]) << shift;
    return result;
}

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

std::uint32_t PswBlock(std::uint32_t key, std::uint32_t x)
{
    for (int round = 0; round < 8; ++round)
        x = std::rotl(SubstituteBytes(x) + key, 3);
    return x;
}

std::string PswDecode(std::uint32_t key, const std::string& enciphered)
{
    const std::size_t digitCount = enciphered.size();
    if (digitCount < 2 * HeaderSize || digitCount % 2 != 0) return {};

    const std::size_t byteCount = digitCount / 2;
    const std::size_t length = byteCount - HeaderSize;
    const std::size_t textWords = (length + WordSize - 1) / WordSize;

    // Sized from the text, so any length fits; the bytes the last word reaches past the text stay
    // zero and never reach the result.
    std::vector<std::uint8_t> buffer(HeaderSize + WordSize * textWords, 0);
    // Behind the "$" the runtime's conversion takes hexadecimal digits only: blanks and signs are
    // skipped before the "$" alone, so anything but two hex digits raises its conversion error.
    for (std::size_t i = 0; i < byteCount; ++i)
        buffer[i] = static_cast<std::uint8_t>(StrToInt({'$', enciphered[2 * i], enciphered[2 * i + 1]}));

    // Each word is XORed with the block of the enciphered word before it; the seed stands first.
    std::uint32_t previous = ReadWord(buffer, 0);
    for (std::size_t offset = WordSize; offset < buffer.size(); offset += WordSize) {
        const std::uint32_t word = ReadWord(buffer, offset);
        WriteWord(buffer, offset, word ^ PswBlock(key, previous));
        previous = word;
    }
    return std::string(buffer.begin() + HeaderSize, buffer.begin() + HeaderSize + length);
}
