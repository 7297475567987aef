// The frame found in simulated photos over the range of views a measurement takes: its number read
// right and its ring's corners where the simulator put them.
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include "tests/tool/photos/simulator/PhotoSimulator.h"
#include "tools/vastrel-tool/target/PhotoFrameCode.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// The corners' error allowed, in photo pixels. The reader puts an edge where the camera's values
// cross half-way from dark to ring; the camera's tone curve lifts the dark side of a blurred edge,
// so that half-way in its values lies outside half-way in light: for an sRGB-like curve the light
// is there at about a fifth of the step, 0.8 blur sigmas out. Two sides so moved meet at an angle
// alpha a distance 1 / sin(alpha / 2) times that from the true corner. Noise, the fit and the
// screen's own edge a unit outside the ring (blurred into the ring's dark side at steep views) add
// some tenths.
double CornerTolerance(const TCameraModel& camera, const std::array<TPhotoPoint, 4>& corners, std::size_t k)
{
    const TPhotoPoint& at = corners[k];
    const TPhotoPoint& before = corners[(k + 3) % 4];
    const TPhotoPoint& after = corners[(k + 1) % 4];
    const double ax = before.X - at.X, ay = before.Y - at.Y, bx = after.X - at.X, by = after.Y - at.Y;
    const double cosine = (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    const double halfSine = std::sqrt((1 - cosine) / 2);
    return 0.8 * camera.BlurSigma / halfSine + 0.6;
}

struct TFindingCase {
    const char* Name;
    double Horizontal, Vertical, Roll;
    double ScreenShare;
    const TCameraModel* Camera;
    const TDisplayModel* Display = &IpsLikeDisplay;
    int ScreenWidth = 640, ScreenHeight = 360;
};

// Named in the test's listing by its name rather than its bytes.
void PrintTo(const TFindingCase& c, std::ostream* out) { *out << c.Name; }

// An IPS-like display whose black glows at a tenth of its white at 70 degrees.
const TDisplayModel GlowingDisplay = [] {
    TDisplayModel glowing = IpsLikeDisplay;
    glowing.BlackH = glowing.BlackV = 0.11;
    return glowing;
}();

const TFindingCase FindingCases[] = {
    {"straight on", 0, 0, 0, 0.6, &CameraA},
    {"70 degrees from the right", 70, 0, 0, 0.6, &CameraA},
    {"70 degrees from the left", -70, 0, 0, 0.6, &CameraA},
    {"70 degrees from above", 0, 70, 0, 0.6, &CameraA},
    {"70 degrees from below", 0, -70, 0, 0.6, &CameraA},
    {"40 degrees, rolled 30", 40, 0, 30, 0.6, &CameraA},
    {"50 degrees from below, rolled -30", 0, -50, -30, 0.5, &CameraB},
    {"60 degrees from the left, rolled 90", -60, 0, 90, 0.4, &CameraB},
    {"upside down", 20, 0, 180, 0.6, &CameraB},
    {"a quarter of the photo's width", 0, 0, 5, 0.25, &CameraA},
    {"a quarter, 70 degrees", 70, 0, 0, 0.3, &CameraB},
    {"most of the photo", 10, 10, 2, 0.9, &CameraB},
    {"TN from below", 0, -70, 0, 0.5, &CameraA, &TnLikeDisplay},
    {"TN from above", 0, 70, 0, 0.5, &CameraB, &TnLikeDisplay},
    {"VA from the left", -70, 0, 0, 0.5, &CameraA, &VaLikeDisplay},
    {"a glowing black", 70, 0, 0, 0.5, &CameraB, &GlowingDisplay},
    {"a screen held upright", 0, 60, 10, 0.3, &CameraA, &IpsLikeDisplay, 360, 640},
    {"a square screen", -50, 0, -25, 0.5, &CameraB, &VaLikeDisplay, 480, 480},
};

class PhotoFinding : public testing::TestWithParam<TFindingCase> {};

TEST_P(PhotoFinding, ReadsTheFrameAndFindsItsCorners)
{
    const TFindingCase& c = GetParam();
    const photo_frame::TFrameContent content{{.Frame = 57, .Target = photo_frame::TargetMark}, 200, 90, 30};
    TShot shot{.ScreenWidth = c.ScreenWidth, .ScreenHeight = c.ScreenHeight, .ScreenShare = c.ScreenShare, .HorizontalDegrees = c.Horizontal, .VerticalDegrees = c.Vertical, .RollDegrees = c.Roll};
    const TSimulatedPhoto photo = PhotographFrame(content, *c.Display, *c.Camera, shot);
    const TPhotoFrameReading reading = ReadPhotoFrame(photo.View());
    ASSERT_TRUE(reading.Frame) << reading.Problem;
    EXPECT_EQ(reading.Problem, "");
    EXPECT_EQ(reading.Frame->Code.Frame, 57);
    for (std::size_t k = 0; k < 4; ++k) {
        const double dx = reading.Frame->Corners[k].X - photo.RingCorners[k].X, dy = reading.Frame->Corners[k].Y - photo.RingCorners[k].Y;
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), CornerTolerance(*c.Camera, photo.RingCorners, k)) << "corner " << k << " found at " << reading.Frame->Corners[k].X << ", "
                                                                  << reading.Frame->Corners[k].Y << ", truly at " << photo.RingCorners[k].X << ", "
                                                                  << photo.RingCorners[k].Y;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, PhotoFinding, testing::ValuesIn(FindingCases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.Name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
