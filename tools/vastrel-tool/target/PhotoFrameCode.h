// The code each frame of the photo target carries: which frame it is, of which target.
//
// Twelve bits, each drawn as a pair of cells (PhotoFrameLayout.h): seven for the frame's number,
// three for the target, two to check them. A reading that tries the ring's four rotations lands
// on the uniform reference bar or colour area in the three wrong ones, where no pair differs, so
// the pairs themselves reject a wrong rotation; the check bits catch a misread cell.
#pragma once

#include <array>
#include <optional>

namespace photo_frame {

// This target's mark. A frame whose code reads another was drawn for another target.
inline constexpr int TargetMark = 5;
inline constexpr int MaxTargetMark = 7;
inline constexpr int MaxFrameNumber = 127;

struct TFrameCode {
    int Frame = 0;  // 0 to MaxFrameNumber, the frame's place in the target
    int Target = 0; // 0 to MaxTargetMark
};

// The bits in the order of the cell pairs: row by row, left to right.
using TCodeBits = std::array<bool, 12>;

TCodeBits EncodeFrameCode(const TFrameCode& code);
// None where the check bits disagree.
std::optional<TFrameCode> DecodeFrameCode(const TCodeBits& bits);

} // namespace photo_frame
