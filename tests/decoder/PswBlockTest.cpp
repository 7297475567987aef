#include "decoder/QelPswCoderUnit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct BlockCase {
    std::uint32_t key;
    std::uint32_t x;
    std::uint32_t expected;
};

// Worked out apart from this code, round by round. Key 0 and x 0 by hand: every byte stays equal,
// and each round takes it through SBox and rotates it left by 3:
// 00 -> 63 -> 1B -> AF -> 7D -> FF -> FF -> 16 -> B0 -> E7 -> 3F -> 75 -> AB -> 62 -> 13 -> 7D -> EB.
constexpr BlockCase BlockCases[] = {
    {0x00000000, 0x00000000, 0xEBEBEBEB},
    {0x1234ABCD, 0x00000000, 0x5A5CC151},
    {0xFFFFFFFF, 0xDEADBEEF, 0x261EE025},
    {0x80000000, 0x01234567, 0x652133E6},
    {0x00000001, 0xFFFFFFFF, 0x03C616DB},
};

} // namespace

TEST(PswBlock, MatchesWorkedOutValues)
{
    for (const BlockCase& row : BlockCases)
        EXPECT_EQ(PswBlock(row.key, row.x), row.expected)
            << std::hex << "key " << row.key << ", x " << row.x;
}
