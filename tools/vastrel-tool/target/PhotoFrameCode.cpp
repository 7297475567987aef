#include "tools/vastrel-tool/target/PhotoFrameCode.h"

#include "tools/vastrel-tool/target/PhotoFrameLayout.h"

namespace photo_frame {

namespace {

constexpr int FrameBits = 7, TargetBits = 3, CheckBits = 2;
static_assert(FrameBits + TargetBits + CheckBits == CodeBits && std::tuple_size_v<TCodeBits> == CodeBits);
static_assert(MaxFrameNumber == (1 << FrameBits) - 1 && MaxTargetMark == (1 << TargetBits) - 1);

// The number of set bits among the data bits, modulo four: any one misread bit changes it.
int CheckOf(int data)
{
    int ones = 0;
    for (; data != 0; data &= data - 1) ++ones;
    return ones % (1 << CheckBits);
}

} // namespace

TCodeBits EncodeFrameCode(const TFrameCode& code)
{
    const int data = code.Frame | code.Target << FrameBits;
    const int word = data | CheckOf(data) << (FrameBits + TargetBits);
    TCodeBits bits{};
    for (int i = 0; i < CodeBits; ++i) bits[static_cast<std::size_t>(i)] = (word >> i & 1) != 0;
    return bits;
}

std::optional<TFrameCode> DecodeFrameCode(const TCodeBits& bits)
{
    int word = 0;
    for (int i = 0; i < CodeBits; ++i) word |= static_cast<int>(bits[static_cast<std::size_t>(i)]) << i;
    const int data = word & ((1 << (FrameBits + TargetBits)) - 1);
    if (word >> (FrameBits + TargetBits) != CheckOf(data)) return std::nullopt;
    return TFrameCode{.Frame = data & MaxFrameNumber, .Target = data >> FrameBits};
}

} // namespace photo_frame
