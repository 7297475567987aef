#include "tools/encipher/PswEncode.h"

#include "decoder/QelPswCoderUnit.h"
#include "decoder/PswWords.h"

#include <algorithm>
#include <cstddef>
#include <vector>

std::string PswEncode(std::uint32_t key, const std::string& plainBytes, std::uint32_t seed,
                      std::uint32_t discarded)
{
    // The last word is padded with zeros; only its bytes within the text are written out.
    const std::size_t textWords = (plainBytes.size() + PswWordSize - 1) / PswWordSize;
    std::vector<std::uint8_t> buffer(PswHeaderSize + PswWordSize * textWords, 0);
    WritePswWord(buffer, 0, seed);
    WritePswWord(buffer, PswWordSize, discarded);
    std::transform(plainBytes.begin(), plainBytes.end(), buffer.begin() + PswHeaderSize,
                   [](char c) { return static_cast<std::uint8_t>(c); });

    std::uint32_t previous = seed;
    for (std::size_t offset = PswWordSize; offset < buffer.size(); offset += PswWordSize) {
        previous = ReadPswWord(buffer, offset) ^ PswBlock(key, previous);
        WritePswWord(buffer, offset, previous);
    }

    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * (PswHeaderSize + plainBytes.size()));
    for (std::size_t i = 0; i < PswHeaderSize + plainBytes.size(); ++i) {
        text += Digits[buffer[i] >> 4];
        text += Digits[buffer[i] & 0x0F];
    }
    return text;
}
