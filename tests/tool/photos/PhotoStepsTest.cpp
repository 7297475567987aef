// The reader's steps alone, each on a picture made for it: the map through the corners, the
// sample's summary, the thresholds on a photo of noise alone.
#include "tools/vastrel-tool/photos/Homography.h"
#include "tools/vastrel-tool/photos/PhotoBrightness.h"
#include "tools/vastrel-tool/photos/RegionSampling.h"
#include "tools/vastrel-tool/photos/RingCandidates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(PhotoSteps, TheMapTakesTheRingsCornersToThePhotos)
{
    const std::array<TPhotoPoint, 4> corners{{{10, 20}, {110, 30}, {100, 90}, {5, 70}}};
    const THomography map(corners);
    const std::array<std::array<double, 2>, 4> unit{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t k = 0; k < 4; ++k) {
        const TPhotoPoint p = map(unit[k][0], unit[k][1]);
        EXPECT_NEAR(p.X, corners[k].X, 1e-9);
        EXPECT_NEAR(p.Y, corners[k].Y, 1e-9);
    }
    // The middle of the ring lies where the quadrilateral's diagonals cross, as perspective keeps it.
    const TPhotoPoint middle = map(0.5, 0.5);
    const double cross = (middle.X - corners[0].X) * (corners[2].Y - corners[0].Y) - (middle.Y - corners[0].Y) * (corners[2].X - corners[0].X);
    EXPECT_NEAR(cross, 0, 1e-6);
}

// A flat picture of one level in every channel, with `specks` of its pixels dead (0) and as many stuck (255).
std::vector<std::uint16_t> FlatPicture(int width, int height, std::uint16_t level, int specks)
{
    std::vector<std::uint16_t> rgb(static_cast<std::size_t>(width) * height * 3, level);
    for (int i = 0; i < specks; ++i) {
        for (int c = 0; c < 3; ++c) rgb[static_cast<std::size_t>(i * 7) * 3 + c] = 0, rgb[static_cast<std::size_t>(i * 7 + 3) * 3 + c] = 255;
    }
    return rgb;
}

TEST(PhotoSteps, TheSampleLeavesOutSpecksAndAveragesOverWholeValues)
{
    const int width = 40, height = 40;
    const THomography whole({{{-0.5, -0.5}, {width - 0.5, -0.5}, {width - 0.5, height - 0.5}, {-0.5, height - 0.5}}});
    const photo_frame::TPlace everything{0, 0, 1, 1};

    // A tenth of the pixels dead and a tenth stuck: the middle half is the flat level alone.
    const std::vector<std::uint16_t> specked = FlatPicture(width, height, 90, 160);
    const TRegionSample sample = SampleRegion({specked.data(), width, height, 255}, whole, everything);
    EXPECT_EQ(sample.Pixels, width * height);
    EXPECT_EQ(sample.ClippedPixels, 160);
    for (const double v : sample.Values) EXPECT_DOUBLE_EQ(v, 90);

    // Half the pixels at 100 and half at 101: the middle half is split alike, where a median would be held to 100 or 101.
    std::vector<std::uint16_t> split = FlatPicture(width, height, 100, 0);
    for (std::size_t i = 0; i < split.size() / 3; i += 2)
        for (std::size_t c = 0; c < 3; ++c) split[i * 3 + c] = 101;
    for (const double v : SampleRegion({split.data(), width, height, 255}, whole, everything).Values) EXPECT_DOUBLE_EQ(v, 100.5);
}

TEST(PhotoSteps, TheInsetKeepsTheSampleInsideEveryEdge)
{
    const photo_frame::TPlace inset = InsetPlace(photo_frame::ColourArea, 0.25);
    const double by = 0.25 * (photo_frame::ColourArea.Bottom - photo_frame::ColourArea.Top);
    EXPECT_DOUBLE_EQ(inset.Left, photo_frame::ColourArea.Left + by);
    EXPECT_DOUBLE_EQ(inset.Top, photo_frame::ColourArea.Top + by);
    EXPECT_DOUBLE_EQ(inset.Right, photo_frame::ColourArea.Right - by);
    EXPECT_DOUBLE_EQ(inset.Bottom, photo_frame::ColourArea.Bottom - by);
}

TEST(PhotoSteps, NoiseAloneGivesNoThresholdToFindRingsBy)
{
    const int width = 200, height = 150;
    std::vector<std::uint16_t> noise(static_cast<std::size_t>(width) * height * 3);
    std::uint32_t state = 12345;
    for (std::uint16_t& sample : noise) state = state * 1664525u + 1013904223u, sample = static_cast<std::uint16_t>(20 + (state >> 28));
    const TReducedBrightness reduced = ReducedBrightness({noise.data(), width, height, 255}, 1024);
    for (const float threshold : RingThresholds(reduced)) {
        const TRingCandidates candidates = FindRingCandidates(reduced, threshold);
        EXPECT_TRUE(candidates.Rings.empty()) << threshold;
        EXPECT_FALSE(candidates.CutOff) << threshold;
    }
}

} // namespace
