// From photos to the measurement file's levels without the command line: every frame of the photo
// target photographed straight on, the nominal levels' frames at each angle, each photo read, its
// samples turned into fill's readings (a channel's camera value as its Y), the levels filled and
// compared with the level whose camera value straight on equals the nominal level's at the angle
// (the match a perfect reader would give). Printed beside it: the difference to the display
// model's own level, whose light straight on equals the nominal level's light at the angle; the
// two differ by the other channels' black glow that the camera's channel mixing sees.
#include "tools/vastrel-tool/fill/MeasurementFill.h"
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"

#include "picture/MeasurementFile.h"
#include "tests/tool/imagefile/PhotoEncoders.h"
#include "tests/tool/photos/simulator/ExactMath.h"
#include "tools/vastrel-tool/imagefile/PhotoFile.h"
#include "tests/tool/photos/simulator/PhotoSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>

namespace {

enum class TAxis { Horizontal, Vertical };

struct TEndToEndCase {
    const char* Name;
    const TDisplayModel* Display;
    const TCameraModel* Camera;
    TAxis Axis;
    double Direction; // 1 or -1: from the right or left, from above or below
    int Bits;
    int JpegQuality;  // 8 bits are saved as JPEG at this quality, 16 as TIFF
    double Tolerance; // levels
};

// Named in the test's listing by its name rather than its bytes.
void PrintTo(const TEndToEndCase& c, std::ostream* out) { *out << c.Name; }

// The tolerance, derived: a camera value is known to the sample's noise (the interquartile mean
// of some hundreds of pixels: well under a tenth of a step) plus its rounding to whole values, which
// over a flat area does not average away: up to half a step of 8 bits. Through the ladder straight
// on a step of the camera's value is worth 255 / (the slope in steps per level): a sixth of a level
// at white, about a level near level 50 where the 8-bit camera's slope is least. The interpolation
// between the ladder's levels, ten apart, adds a few tenths where the curve bends; vignetting and
// the spread of angles across the sampled part (the match is made at its middle) a few tenths more:
// straight on the sample spans more of the photo than at a steep angle, so it reads darker there on
// average: the darkening grows with the square of the distance from the middle, over the sample's
// 0.4 of the ring's width some 0.4 per cent with camera A and 0.8 with camera B, up to a level near
// white; and fill rounds to a whole level (half a level). Hence 2.5 levels from 8 bits and 1.5 from 16: a whole
// level filled less than 2.5 (1.5) from the match is within 2 (1) of the match's own rounding.
// JPEG rounds each 8 x 8 block's mean to an eighth of its DC quantiser's step (ITU-T T.81: the DC
// coefficient is 8 times the block's mean less 128); at quality 85 to 95 libjpeg scales the
// standard's example steps (16 for luminance, 17 for colour difference, Annex K) to 2 to 5, so a flat
// area's mean may be off by up to about 0.3 of a step in the luminance and as much in each colour
// difference, which over a flat area does not average away. 8-bit JPEG therefore wants a camera
// whose curve lifts the shadows, as camera A's sRGB curve does; camera B's S-curve leaves blue 50
// some four steps above black, where a few tenths of a step are several levels, so it saves 16 bits
// here, as a raw converter would.
const TEndToEndCase EndToEndCases[] = {
    {"TN-like from below, camera A, JPEG 90", &TnLikeDisplay, &CameraA, TAxis::Vertical, -1, 8, 90, 2.5},
    {"VA-like from the left, camera A, JPEG 85", &VaLikeDisplay, &CameraA, TAxis::Horizontal, -1, 8, 85, 2.5},
    {"VA-like from the left, camera B, 16 bits", &VaLikeDisplay, &CameraB, TAxis::Horizontal, -1, 16, 0, 1.5},
    {"IPS-like from the right, camera A, JPEG 95", &IpsLikeDisplay, &CameraA, TAxis::Horizontal, 1, 8, 95, 2.5},
    {"IPS-like from the right, camera A, 16 bits", &IpsLikeDisplay, &CameraA, TAxis::Horizontal, 1, 16, 0, 1.5},
    {"IPS-like from the right, camera B, 16 bits", &IpsLikeDisplay, &CameraB, TAxis::Horizontal, 1, 16, 0, 1.5},
};

// Small photos keep the test quick; the screen spans most of the photo's width.
TShot ShotAt(const TEndToEndCase& c, int degrees, std::uint64_t seed)
{
    TShot shot{.PhotoWidth = 320, .PhotoHeight = 240, .ScreenWidth = 480, .ScreenHeight = 270, .ScreenShare = 0.7, .Bits = c.Bits, .Seed = seed};
    (c.Axis == TAxis::Horizontal ? shot.HorizontalDegrees : shot.VerticalDegrees) = c.Direction * degrees;
    return shot;
}

// The photo as the camera saves it and fill reads it back: 8 bits as a JPEG file, 16 bits as a
// TIFF file, as a raw converter writes it.
TPhoto AsSaved(const TSimulatedPhoto& simulated, const TEndToEndCase& c)
{
    const TTestImage image{simulated.Width, simulated.Height, 3, simulated.Rgb};
    TJpegOptions jpeg;
    jpeg.Quality = c.JpegQuality;
    const std::string file = c.Bits == 8 ? EncodeJpeg(image, jpeg) : EncodeTiff(image, TTiffOptions{}); // 16 bits, deflate
    TPhoto photo;
    if (const auto error = ReadPhotoBytes(file, photo)) ADD_FAILURE() << *error;
    return photo;
}

// A frame of one channel alone (black counting for every channel) as fill's reading of that channel.
void AddReadings(const photo_frame::TFrameContent& frame, const TFoundFrame& found, std::vector<TChannelReading>& readings)
{
    const std::array<int, 3> levels{frame.R, frame.G, frame.B};
    const auto lit = std::count_if(levels.begin(), levels.end(), [](int level) { return level > 0; });
    for (std::size_t k = 0; k < 3; ++k) {
        if (lit == 0 || (lit == 1 && levels[k] > 0))
            readings.push_back({Channels[k], static_cast<double>(levels[k]), found.Area[k]});
    }
}

bool IsNominalFrame(const photo_frame::TFrameContent& frame)
{
    const std::array<int, 3> levels{frame.R, frame.G, frame.B};
    const auto lit = std::count_if(levels.begin(), levels.end(), [](int level) { return level > 0; });
    return lit == 1 && std::any_of(levels.begin(), levels.end(), [](int level) { return NominalLevelIndex(level).has_value(); });
}

// Every frame photographed and read, each photo's failure as a test failure; the readings filled.
// Kept by the case's name, as the cameras' comparison needs two of the cases again.
const TMeasurementFill& FilledFromPhotos(const TEndToEndCase& c)
{
    static std::map<std::string, TMeasurementFill> filled;
    if (const auto found = filled.find(c.Name); found != filled.end()) return found->second;
    const std::vector<photo_frame::TFrameContent> frames = PhotoTargetFrames();
    std::vector<TAngleReadings> angles;
    std::uint64_t seed = 1;
    for (const int degrees : AngleDegrees) {
        TAngleReadings angle{degrees, std::string(c.Name) + " at " + std::to_string(degrees), {}, false};
        for (const photo_frame::TFrameContent& frame : frames) {
            // Fill looks up only the nominal levels at an angle; straight on, the whole ladder.
            if (degrees != 0 && !IsNominalFrame(frame)) continue;
            const TPhoto photo = AsSaved(PhotographFrame(frame, *c.Display, *c.Camera, ShotAt(c, degrees, seed++)), c);
            const TPhotoFrameReading reading = ReadPhotoFrame({photo.Rgb.data(), photo.Width, photo.Height, photo.LargestValue});
            if (!reading.Frame || reading.Frame->Code.Frame != frame.Code.Frame) {
                ADD_FAILURE() << angle.Source << ", frame " << frame.Code.Frame << ": " << (reading.Frame ? "read as another frame" : reading.Problem);
                continue;
            }
            AddReadings(frame, *reading.Frame, angle.Readings);
        }
        angles.push_back(std::move(angle));
    }
    return filled[c.Name] = FillMeasurement(angles);
}

class PhotoEndToEnd : public testing::TestWithParam<TEndToEndCase> {};

TEST_P(PhotoEndToEnd, FillsTheDisplaysLevelsFromPhotos)
{
    const TEndToEndCase& c = GetParam();
    const TMeasurementFill& fill = FilledFromPhotos(c);
    ASSERT_EQ(fill.Keys.size(), static_cast<std::size_t>(KeyCount));

    std::string table = std::string(c.Name) + ": filled level less the camera's match | less the display's, by channel and nominal level, at 0 to 70 degrees\n";
    std::string displayTable;
    double worst = 0, worstDisplay = 0;
    for (const TFilledKey& key : fill.Keys) {
        const double s = c.Direction * exact_math::Sin(exact_math::Radians(key.Degrees));
        const int channel = static_cast<int>(key.Channel);
        const double cameraTruth = CameraMatchedLevel(*c.Display, *c.Camera, channel, key.Nominal, ShotAt(c, key.Degrees, 0));
        const double displayTruth = MatchedLevel(*c.Display, channel, key.Nominal, c.Axis == TAxis::Horizontal ? s : 0, c.Axis == TAxis::Vertical ? s : 0);
        const double error = key.Level - cameraTruth;
        worst = std::max(worst, std::abs(error)), worstDisplay = std::max(worstDisplay, std::abs(key.Level - displayTruth));
        if (key.Degrees == 0) table += "  " + std::string(SectionName(key.Channel)) + " " + std::to_string(key.Nominal) + ":", displayTable = " |";
        char cell[16];
        std::snprintf(cell, sizeof cell, " %+4.1f", error);
        table += cell;
        std::snprintf(cell, sizeof cell, " %+4.1f", key.Level - displayTruth);
        displayTable += cell;
        if (key.Degrees == AngleDegrees.back()) table += displayTable + "\n";
        EXPECT_LT(std::abs(error), c.Tolerance) << SectionName(key.Channel) << " " << key.Nominal << " at " << key.Degrees << ": filled "
                                                << key.Level << ", the camera's match " << cameraTruth;
    }
    std::printf("%s  largest error %.2f levels against the camera's match, %.2f against the display's\n", table.c_str(), worst, worstDisplay);
}

// The camera's tone curve, white balance, channel mixing, noise and blur cancel: two cameras fill
// the same display alike. The two matches differ by the other channels' black glow each camera's
// mixing sees, on the VA-like display's deep black a tenth of a level; what is left is each fill's
// own error, which for camera A (JPEG's rounding) and camera B (its stronger vignetting) are not
// alike: each within its tolerance of its match, the two part by a level at most and by two at one
// key of the 72 (red 255 at 60 degrees: 227 and 229, their matches 227.8 and 227.9).
TEST(PhotoEndToEndCameras, TwoCamerasFillADisplayAlike)
{
    constexpr int Tolerance = 2; // levels
    const TMeasurementFill& a = FilledFromPhotos(EndToEndCases[1]);
    const TMeasurementFill& b = FilledFromPhotos(EndToEndCases[2]);
    ASSERT_EQ(a.Keys.size(), b.Keys.size());
    for (std::size_t i = 0; i < a.Keys.size(); ++i)
        EXPECT_LE(std::abs(a.Keys[i].Level - b.Keys[i].Level), Tolerance)
            << SectionName(a.Keys[i].Channel) << " " << a.Keys[i].Nominal << " at " << a.Keys[i].Degrees << ": camera A " << a.Keys[i].Level
            << ", camera B " << b.Keys[i].Level;
}

INSTANTIATE_TEST_SUITE_P(Models, PhotoEndToEnd, testing::ValuesIn(EndToEndCases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.Name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
