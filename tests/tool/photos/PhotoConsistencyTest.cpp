// Photos meant to be taken alike: the reference bar's drift within an angle, the camera's recorded
// settings across the run.
#include "tools/vastrel-tool/photos/PhotoConsistency.h"

#include <gtest/gtest.h>

namespace {

// One value fills all three channels, so a case's percentage is the same whichever channel it is
// worked out from.
TReferenceReading Reference(const std::string& photo, double value, bool clipped = false)
{
    return {photo, {value, value, value}, clipped};
}

} // namespace

TEST(ExposureDrift, NamesThePhotoFarthestFromTheMiddleBeyondTheTolerance)
{
    struct TCase {
        const char* Name;
        std::vector<TReferenceReading> Photos;
        const char* Expected; // a part of the line, or "" for none
    };
    // The expected texts pin what the middle is. In "one brighter" the sorted values are 99, 100,
    // 100, 101, 104: the median 100 gives b.jpg's 4.0 %, where the mean, 100.8, would give 3.2 %.
    // In "darker at the end" 90 is 10.0 % below 100, the upper of the two middle values; their
    // mean, 97.5, would give 7.7 %.
    const TCase cases[] = {
        {"steady", {Reference("a.jpg", 100), Reference("b.jpg", 100.5), Reference("c.jpg", 99.6)}, ""},
        {"just inside", {Reference("a.jpg", 100), Reference("b.jpg", 101.9), Reference("c.jpg", 100)}, ""},
        {"one brighter", {Reference("a.jpg", 100), Reference("b.jpg", 104), Reference("c.jpg", 100), Reference("d.jpg", 101), Reference("e.jpg", 99)},
         "photos at 30 degrees: the exposure drifted: the reference bar reads 4.0 % brighter in b.jpg than in the middle of the angle's photos (1 beyond 2.0 %)"},
        {"darker at the end", {Reference("a.jpg", 100), Reference("b.jpg", 100), Reference("c.jpg", 95), Reference("d.jpg", 90)}, "10.0 % darker in d.jpg"},
        {"clipped ones passed over", {Reference("a.jpg", 100), Reference("b.jpg", 255, true), Reference("c.jpg", 100)}, ""},
        {"all clipped", {Reference("a.jpg", 255, true), Reference("b.jpg", 255, true)}, "the reference bar is over-exposed"},
        {"one photo", {Reference("a.jpg", 100)}, ""},
    };
    for (const TCase& c : cases) {
        const auto line = ExposureDrift(30, c.Photos);
        // An empty expectation needs its own branch, since find("") succeeds in any string. In the
        // other branch a missing line becomes "", in which the expected text is not found, so the
        // case fails with its name rather than throwing.
        if (*c.Expected == 0) EXPECT_FALSE(line) << c.Name << ": " << line.value_or("");
        else EXPECT_NE(line.value_or("").find(c.Expected), std::string::npos) << c.Name << ": " << line.value_or("(none)");
    }
}

TEST(CameraSettingDifferences, OneLineForEachSettingThatDiffersAmongThePhotosThatRecordIt)
{
    TPhotoExif set;
    set.ExposureTime = 1.0 / 60, set.FNumber = 2.8, set.IsoSensitivity = 100, set.WhiteBalance = TWhiteBalance::Manual;
    TPhotoExif slower = set, unrecorded = {};
    slower.ExposureTime = 1.0 / 30;
    slower.IsoSensitivity = 200;
    TPhotoExif automatic = set;
    automatic.WhiteBalance = TWhiteBalance::Auto;

    // A photo that records no settings counts as neither alike nor different.
    EXPECT_TRUE(CameraSettingDifferences({{"a.jpg", set}, {"b.jpg", set}, {"c.tif", unrecorded}}).empty());

    // c.jpg differs in two settings and so gives two lines; each value names its first photo and
    // counts the rest, here b.jpg and d.jpg.
    const auto lines = CameraSettingDifferences({{"a.jpg", set}, {"b.jpg", set}, {"c.jpg", slower}, {"d.jpg", set}});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "photos taken with different exposure times: 1/60 s (a.jpg and 2 more), 1/30 s (c.jpg); set the camera by hand and keep it so for every photo");
    EXPECT_EQ(lines[1], "photos taken with different sensitivities: ISO 100 (a.jpg and 2 more), ISO 200 (c.jpg); set the camera by hand and keep it so for every photo");

    // Automatic white balance is reported even where all the photos agree on it.
    const auto chosen = CameraSettingDifferences({{"a.jpg", automatic}, {"b.jpg", automatic}});
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], "automatic white balance in a.jpg and 1 more: the camera may set it differently for each photo; choose a fixed one");
}
