// Photos that give no reading say why, in words a user can act on; a frame of another target is
// read and named as such; clipped pixels are counted.
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include "tests/tool/photos/simulator/PhotoSimulator.h"

#include <gtest/gtest.h>

namespace {

// White, the brightest content a frame can ask for, so the clipping test can tell a normal
// exposure from too long a one.
const photo_frame::TFrameContent Content{{12, photo_frame::TargetMark}, 255, 255, 255};

TSimulatedPhoto Photographed(const photo_frame::TFrameContent& content, const TShot& shot, const TCameraModel& camera = CameraA)
{
    return PhotographFrame(content, IpsLikeDisplay, camera, shot);
}

TSimulatedPhoto WithoutScreen()
{
    TSimulatedPhoto photo = Photographed(Content, {});
    // i / 3 is the pixel's index and the remainder by 640 its column, so the three channels are
    // equal and run from 0 to 254 across a row. The 640 must stay equal to TShot's default
    // PhotoWidth.
    for (std::size_t i = 0; i < photo.Rgb.size(); ++i) photo.Rgb[i] = static_cast<std::uint16_t>((i / 3 % 640) * 255 / 640); // a grey ramp
    return photo;
}

struct TRejectionCase {
    const char* Name;
    TSimulatedPhoto Photo;
    const char* Problem; // the start of what the user is told
};

TEST(PhotoRejection, EachPhotoWithoutAReadingSaysWhy)
{
    // Shifts are shares of the photo's width: ShiftX 0.4 moves the screen's middle 256 pixels
    // right to 575.5, and the 192 pixels beyond it pass the edge at 640. ShiftY 0.25 is 160 pixels
    // down.
    const TRejectionCase cases[] = {
        {"a black photo", Photographed(Content, {.ScreenShare = 0.01}), "no frame found"},
        {"a grey ramp", WithoutScreen(), "no frame found"},
        {"the ring cut off on the right", Photographed(Content, {.ShiftX = 0.4}), "the frame's ring runs off the photo's edge"},
        {"the ring cut off at the bottom", Photographed(Content, {.VerticalDegrees = 30, .ShiftY = 0.25}), "the frame's ring runs off the photo's edge"},
        {"blurred beyond reading", Photographed(Content, {.ScreenShare = 0.4, .HorizontalDegrees = 70}, [] {
             // A copy, so the shared CameraA keeps its own blur for the other tests.
             TCameraModel blurred = CameraA;
             blurred.BlurSigma = 2.5;
             return blurred;
         }()), "a ring was found but its code could not be read"},
    };
    for (const TRejectionCase& c : cases) {
        const TPhotoFrameReading reading = ReadPhotoFrame(c.Photo.View());
        EXPECT_FALSE(reading.Frame) << c.Name;
        // rfind from position 0 can match at the start alone, so this checks a prefix and lets the
        // message go on with details.
        EXPECT_EQ(reading.Problem.rfind(c.Problem, 0), 0u) << c.Name << ": " << reading.Problem;
    }
}

TEST(PhotoRejection, AFrameOfAnotherTargetIsReadAndNamed)
{
    // The reading holds both a frame and a problem here, unlike in the cases above. The expected
    // text spells out mark 5, so it has to follow TargetMark.
    const TSimulatedPhoto photo = Photographed({{12, 3}, 100, 100, 100}, {.HorizontalDegrees = 30});
    const TPhotoFrameReading reading = ReadPhotoFrame(photo.View());
    ASSERT_TRUE(reading.Frame) << reading.Problem;
    EXPECT_EQ(reading.Frame->Code.Frame, 12);
    EXPECT_EQ(reading.Frame->Code.Target, 3);
    EXPECT_EQ(reading.Problem, "the frame is of another target (its mark is 3, this target's is 5): show this target's frames");
}

TEST(PhotoRejection, ClippedPixelsAreCounted)
{
    TCameraModel overexposed = CameraA;
    overexposed.Exposure = 3;
    // One channel at full scale is enough to count a pixel: at exposure 3 pure red drives the red
    // channel to about 2.5 and green to about 0.2. Level 40 stays near 0.06 in spite of the
    // exposure.
    const struct {
        photo_frame::TFrameContent Content;
        const TCameraModel* Camera;
        bool Clipped;
    } cases[] = {{Content, &CameraA, false}, {Content, &overexposed, true}, {{{12, photo_frame::TargetMark}, 255, 0, 0}, &overexposed, true},
                 {{{12, photo_frame::TargetMark}, 40, 40, 40}, &overexposed, false}};
    for (const auto& c : cases) {
        for (const int bits : {8, 16}) {
            const TPhotoFrameReading reading = ReadPhotoFrame(Photographed(c.Content, {.Bits = bits}, *c.Camera).View());
            ASSERT_TRUE(reading.Frame) << reading.Problem;
            EXPECT_EQ(reading.Frame->ClippedPixels, c.Clipped ? reading.Frame->SampledPixels : 0) << c.Content.R << " " << bits << " bits";
        }
    }
}

} // namespace
