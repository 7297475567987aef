#include "decoder/QelPswCoderUnit.h"

#include "decoder/PswWords.h"
#include "decoder/QelSBoxUnit.h"
#include "vcl/SysUtils.h"

#include <bit>
#include <cstddef>
#include <vector>

namespace {

std::uint32_t SubstituteBytes(std::uint32_t x)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= std::uint32_t(SBox[x >> shift & 0xFF]) << shift;
    return result;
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
    if (digitCount < 2 * PswHeaderSize || digitCount % 2 != 0) return {};

    const std::size_t byteCount = digitCount / 2;
    const std::size_t length = byteCount - PswHeaderSize;
    const std::size_t textWords = (length + PswWordSize - 1) / PswWordSize;

    // Sized from the text, so any length fits; the bytes the last word reaches past the text stay
    // zero and never reach the result.
    std::vector<std::uint8_t> buffer(PswHeaderSize + PswWordSize * textWords, 0);
    // Behind the "$" the runtime's conversion takes hexadecimal digits only: blanks and signs are
    // skipped before the "$" alone, so anything but two hex digits raises its conversion error.
    for (std::size_t i = 0; i < byteCount; ++i)
        buffer[i] = static_cast<std::uint8_t>(StrToInt({'$', enciphered[2 * i], enciphered[2 * i + 1]}));

    // Each word is XORed with the block of the enciphered word before it; the seed stands first.
    std::uint32_t previous = ReadPswWord(buffer, 0);
    for (std::size_t offset = PswWordSize; offset < buffer.size(); offset += PswWordSize) {
        const std::uint32_t word = ReadPswWord(buffer, offset);
        WritePswWord(buffer, offset, word ^ PswBlock(key, previous));
        previous = word;
    }
    return std::string(buffer.begin() + PswHeaderSize, buffer.begin() + PswHeaderSize + length);
}
