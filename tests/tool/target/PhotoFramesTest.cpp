// The photo target's frames: the code read back from the drawn pixels, the places the reader
// samples, and the sequence against the measuring target.
#include "tools/vastrel-tool/target/MeasuringTarget.h"
#include "tools/vastrel-tool/target/PhotoFrameLayout.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace photo_frame;

namespace {

// The level of the picture at a place's middle, in the ring's fractions, as a reader maps it.
int LevelAt(const TFramePicture& picture, double fx, double fy, int channel = 0)
{
    const int unit = std::min(picture.Width, picture.Height) / UnitsOnShorterSide;
    const double x = unit + fx * (picture.Width - 2 * unit), y = unit + fy * (picture.Height - 2 * unit);
    return picture.Rgb[(static_cast<std::size_t>(y) * picture.Width + static_cast<std::size_t>(x)) * 3 + channel];
}

TCodeBits BitsOf(const TFramePicture& picture)
{
    TCodeBits bits{};
    for (int i = 0; i < CodeBits; ++i) {
        const int row = i / (CodeColumns / 2), pair = i % (CodeColumns / 2);
        const auto middle = [&](int column) {
            const TPlace cell = CodeCell(column, row);
            return LevelAt(picture, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        };
        const int left = middle(2 * pair), right = middle(2 * pair + 1);
        EXPECT_NE(left, right) << "pair " << i;
        bits[static_cast<std::size_t>(i)] = left > right;
    }
    return bits;
}

} // namespace

TEST(PhotoFrameCode, EveryCodeReadsBackAndAnyOneMisreadBitIsCaught)
{
    for (int target = 0; target <= MaxTargetMark; ++target) {
        for (int frame = 0; frame <= MaxFrameNumber; ++frame) {
            const TCodeBits bits = EncodeFrameCode({frame, target});
            const auto read = DecodeFrameCode(bits);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->Frame, frame);
            EXPECT_EQ(read->Target, target);
            for (std::size_t flipped = 0; flipped < bits.size(); ++flipped) {
                TCodeBits misread = bits;
                misread[flipped] = !misread[flipped];
                EXPECT_FALSE(DecodeFrameCode(misread)) << frame << " " << target << " bit " << flipped;
            }
        }
    }
}

TEST(PhotoFrames, OneFrameForEachPatchOfTheMeasuringTargetInItsOrder)
{
    const auto frames = PhotoTargetFrames();
    const auto patches = MeasuringTargetPatches();
    ASSERT_EQ(frames.size(), patches.size());
    ASSERT_LE(frames.size(), static_cast<std::size_t>(MaxFrameNumber) + 1);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].Code.Frame, static_cast<int>(i));
        EXPECT_EQ(frames[i].Code.Target, TargetMark);
        EXPECT_EQ((TTargetPatch{frames[i].R, frames[i].G, frames[i].B}), patches[i]);
    }
}

// Screens of several shapes, landscape and portrait, down to the smallest the frames allow.
TEST(PhotoFrameDrawing, TheCodeAndTheAreasLieWhereTheLayoutSaysOnEveryScreenShape)
{
    const TFrameContent content{.Code = {.Frame = 77, .Target = TargetMark}, .R = 200, .G = 30, .B = 5};
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1024, 768}, {2560, 1080}, {1080, 1920}, {MinimumSide, MinimumSide}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const TFramePicture picture = DrawPhotoFrame(content, width, height);
        ASSERT_EQ(picture.Rgb.size(), static_cast<std::size_t>(width) * height * 3);

        const auto read = DecodeFrameCode(BitsOf(picture));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Frame, 77);
        const auto middle = [](const TPlace& p) { return std::pair{(p.Left + p.Right) / 2, (p.Top + p.Bottom) / 2}; };
        const auto [ax, ay] = middle(ColourArea);
        EXPECT_EQ(LevelAt(picture, ax, ay, 0), 200);
        EXPECT_EQ(LevelAt(picture, ax, ay, 1), 30);
        EXPECT_EQ(LevelAt(picture, ax, ay, 2), 5);
        const auto [rx, ry] = middle(ReferenceBar);
        EXPECT_EQ(LevelAt(picture, rx, ry), ReferenceLevel);
        // The ring, the black gap inside it, and black around it.
        EXPECT_EQ(LevelAt(picture, 0.5, 0.005), MarkLevel);
        EXPECT_EQ(LevelAt(picture, 0.5, 0.07), 0);
        EXPECT_EQ(picture.Rgb[0], 0);
    }
}
