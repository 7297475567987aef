/*
 * Checks the SBox table by known entries, as a permutation, and by computing each entry afresh.
 * The last test takes the inverse in the field, found through Multiply, and mixes its rotations,
 * so a wrong entry is reported with its index.
 */
#include "decoder/QelSBoxUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t product = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (b & 1) product ^= a;
        // A bit shifted out at the top is reduced by the polynomial: 0x80 becomes 0x1B.
        a = static_cast<std::uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
        b >>= 1;
    }
    return product;
}

std::uint8_t Inverse(std::uint8_t a)
{
    for (int b = 1; b < 256; ++b)
        if (Multiply(a, static_cast<std::uint8_t>(b)) == 1) return static_cast<std::uint8_t>(b);
    return 0; // zero maps to zero
}

std::uint8_t RotateLeft(std::uint8_t x, int shift)
{
    // The shift must be 1 to 7; the cast drops bits pushed above the byte.
    return static_cast<std::uint8_t>(x << shift | x >> (8 - shift));
}

} // namespace

TEST(SBox, HoldsKnownEntries)
{
    struct Row { std::uint8_t index, entry; };
    for (const Row row : {Row{0x00, 0x63}, Row{0x01, 0x7C}, Row{0x53, 0xED}, Row{0xFF, 0x16},
                          Row{0x10, 0xCA}, Row{0x80, 0xCD}, Row{0x9A, 0xB8}})
        EXPECT_EQ(SBox[row.index], row.entry) << "index " << int(row.index);
}

TEST(SBox, IsAPermutation)
{
    // Sorting works on a copy, so the table keeps its order.
    auto sorted = SBox;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 256; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(SBox, IsTheAffineImageOfTheInverse)
{
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t b = Inverse(static_cast<std::uint8_t>(i));
        // For index 1 the inverse is 1, the rotations combine to 0x1F, and 0x1F ^ 0x63 gives 0x7C.
        const std::uint8_t expected = b ^ RotateLeft(b, 1) ^ RotateLeft(b, 2) ^ RotateLeft(b, 3)
            ^ RotateLeft(b, 4) ^ 0x63;
        EXPECT_EQ(SBox[i], expected) << "index " << i;
    }
}
