// The enciphered form's layout in 32-bit little-endian words, shared by the decoder and the
// tool that enciphers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr std::size_t PswWordSize = 4;
inline constexpr std::size_t PswHeaderSize = 2 * PswWordSize; // the seed and the discarded word

inline std::uint32_t ReadPswWord(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8
        | std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

inline void WritePswWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t word)
{
    for (std::size_t i = 0; i < PswWordSize; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(word >> (8 * i));
}
