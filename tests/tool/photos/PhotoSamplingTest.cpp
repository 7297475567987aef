// The colour area and the reference bar sampled in simulated photos, against what the simulator's
// camera records at the area's middle without blur or noise.
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include "tests/tool/photos/simulator/PhotoSimulator.h"
#include "tools/vastrel-tool/target/PhotoFrameLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>


namespace {

struct TSamplingCase {
    const char* Name;
    double Horizontal, Vertical, Roll;
    int Bits;
    const TDisplayModel* Display;
    const TCameraModel* Camera;
};

// Named in the test's listing by its name rather than its bytes.
void PrintTo(const TSamplingCase& c, std::ostream* out) { *out << c.Name; }

const TSamplingCase SamplingCases[] = {
    {"straight on, 8 bits", 0, 0, 0, 8, &IpsLikeDisplay, &CameraA},
    {"straight on, 16 bits", 0, 0, 0, 16, &VaLikeDisplay, &CameraB},
    {"70 degrees from the right", 70, 0, 0, 8, &IpsLikeDisplay, &CameraB},
    {"70 degrees from below, rolled", 0, -70, 12, 16, &TnLikeDisplay, &CameraA},
    {"40 degrees from above", 0, 40, -20, 8, &TnLikeDisplay, &CameraB},
};

// The sample's error allowed, as a share of the photo's largest value. Across the sampled part of
// the area the light changes with each point's own angle and with vignetting, by up to about a
// hundredth of full scale where vignetting is strongest; noise averages out over its thousands of
// pixels.
constexpr double SampleTolerance = 0.012;

class PhotoSampling : public testing::TestWithParam<TSamplingCase> {};

TEST_P(PhotoSampling, SamplesTheAreaAndTheBarAsTheCameraSeesThem)
{
    const TSamplingCase& c = GetParam();
    const TShot shot{.HorizontalDegrees = c.Horizontal, .VerticalDegrees = c.Vertical, .RollDegrees = c.Roll, .Bits = c.Bits};
    for (const photo_frame::TFrameContent& content : {photo_frame::TFrameContent{{3, photo_frame::TargetMark}, 230, 120, 40},
                                                      photo_frame::TFrameContent{{90, photo_frame::TargetMark}, 0, 60, 200}}) {
        const TSimulatedPhoto photo = PhotographFrame(content, *c.Display, *c.Camera, shot);
        const TPhotoFrameReading reading = ReadPhotoFrame(photo.View());
        ASSERT_TRUE(reading.Frame) << reading.Problem;
        const std::array<double, 3> area = NoiselessCameraValue(content, *c.Display, *c.Camera, shot, 0.5, 0.5);
        const photo_frame::TFrameContent grey{{}, photo_frame::ReferenceLevel, photo_frame::ReferenceLevel, photo_frame::ReferenceLevel};
        const double barMiddle = (photo_frame::ReferenceBar.Top + photo_frame::ReferenceBar.Bottom) / 2;
        const std::array<double, 3> bar = NoiselessCameraValue(grey, *c.Display, *c.Camera, shot, 0.5, barMiddle);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(reading.Frame->Area[k], area[k], SampleTolerance * photo.LargestValue) << "channel " << k;
            EXPECT_NEAR(reading.Frame->ReferenceBar[k], bar[k], SampleTolerance * photo.LargestValue) << "channel " << k;
        }
        EXPECT_GT(reading.Frame->SampledPixels, 1000);
        EXPECT_EQ(reading.Frame->ClippedPixels, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, PhotoSampling, testing::ValuesIn(SamplingCases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.Name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
