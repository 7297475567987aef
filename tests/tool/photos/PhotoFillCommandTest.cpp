// fill --photos as a user runs it: simulated photos of every frame written as JPEG files with a
// camera's EXIF record, under names in no order, read into the measurement file; then each fault a
// user can make, one photo changed at a time.
#include "tools/vastrel-tool/fill/FillCommand.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"

#include "picture/MeasurementFile.h"
#include "tests/tool/imagefile/PhotoEncoders.h"
#include "tests/tool/photos/simulator/PhotoSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The golden file was filled from photos of this display, so choosing another changes every
// expected level.
const TDisplayModel& Display = IpsLikeDisplay;

// Every photo carries this record unless a test passes another. The values agree across the run
// and the white balance is fixed, so the settings check has nothing to report and a clean run can
// end with status 0.
TPhotoExif CameraRecord()
{
    TPhotoExif exif;
    exif.ExposureTime = 1.0 / 60, exif.FNumber = 2.8, exif.IsoSensitivity = 100, exif.WhiteBalance = TWhiteBalance::Manual;
    return exif;
}

TShot ShotAt(int degrees, std::uint64_t seed)
{
    return {.PhotoWidth = 320, .PhotoHeight = 240, .ScreenWidth = 480, .ScreenHeight = 270, .ScreenShare = 0.7, .HorizontalDegrees = static_cast<double>(degrees), .Seed = seed};
}

// Replaces a file already at the path, which the fault cases use to swap one photo for a faulty
// one. The folder must exist: a stream that fails to open reports nothing here.
void WritePhoto(const fs::path& path, const photo_frame::TFrameContent& frame, const TCameraModel& camera, const TShot& shot,
                const TPhotoExif& exif = CameraRecord())
{
    const TSimulatedPhoto photo = PhotographFrame(frame, Display, camera, shot);
    TRgb8Image image{photo.Width, photo.Height, {}};
    // The cast keeps only the low 8 bits, so the shot must be one of 8-bit samples.
    for (const std::uint16_t sample : photo.Rgb) image.Rgb.push_back(static_cast<std::uint8_t>(sample));
    // The temporary stream closes at the end of the statement, so the file is complete before fill
    // reads it.
    std::ofstream(path, std::ios::binary) << EncodeJpeg(image, 90, exif);
}

// Straight on every frame; at the other angles the nominal levels' frames, all fill looks up there.
bool TakenAt(int degrees, const photo_frame::TFrameContent& frame)
{
    const int levels[] = {frame.R, frame.G, frame.B};
    const auto lit = std::count_if(std::begin(levels), std::end(levels), [](int level) { return level > 0; });
    // A frame of green 50 alone is taken at 40 degrees; the black frame, with no channel lit, only
    // straight on. The test for level > 0 keeps the two dark channels from deciding the match.
    return degrees == 0 || (lit == 1 && std::any_of(std::begin(levels), std::end(levels), [](int level) { return level > 0 && NominalLevelIndex(level); }));
}

photo_frame::TFrameContent RedFullFrame()
{
    const auto frames = PhotoTargetFrames();
    // The result of the search is used unchecked: the target must hold a frame of red 255 alone.
    // The frame is returned as a copy, as the list ends with the function.
    return *std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f.R == 255 && f.G == 0 && f.B == 0; });
}

// A camera's names, in another order than the frames'.
std::string PhotoName(int frame) { return "IMG_" + std::to_string(1000 + (frame * 37) % 97) + ".JPG"; }

// The photos are made once for the suite under Root/shots and stay unchanged: a test that alters
// them or fills from all of them works in a copy, so the tests can run in any order.
class PhotoFillCommand : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A folder of this process's own: ctest runs each test in a process of its own, side by side.
        Root = fs::temp_directory_path() / ("vastrel-photo-fill-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::remove_all(Root);
        // The seed runs on through all angles and frames, so the order of both loops is part of
        // the golden file's input: a frame added or moved gives every later photo another seed.
        std::uint64_t seed = 1;
        for (const int degrees : AngleDegrees) {
            fs::create_directories(Root / "shots" / std::to_string(degrees));
            for (const auto& frame : PhotoTargetFrames()) {
                // The same frame has the same name in each angle's folder. PhotoName multiplies by
                // 37 and takes the remainder by 97, a prime, so frame 3 becomes IMG_1014.JPG (111
                // less 97) and names stay distinct over any 97 consecutive frame numbers.
                if (TakenAt(degrees, frame)) WritePhoto(AnglePath(Root / "shots", degrees) / PhotoName(frame.Code.Frame), frame, CameraA, ShotAt(degrees, seed++));
            }
        }
        std::ofstream(Root / "shots" / "0" / "IMG_1000.xmp") << "<x:xmpmeta/>"; // a side file, passed over
    }
    static void TearDownTestSuite() { fs::remove_all(Root); }

    static fs::path AnglePath(const fs::path& shots, int degrees) { return shots / std::to_string(degrees); }

    // A copy of the photos to change one of.
    fs::path Copy(const std::string& name)
    {
        const fs::path copy = Root / name;
        // Clearing an earlier copy of the same name takes its faulty photos and its Vastrel.ini
        // with it; otherwise a run that writes nothing would seem to have written the old file.
        fs::remove_all(copy);
        fs::copy(Root / "shots", copy, fs::copy_options::recursive);
        return copy;
    }

    struct TRun {
        int Status = 0;
        std::string Messages;
        std::string Written; // the file, where one was written
    };
    static TRun Fill(const fs::path& shots, std::vector<std::string> extra = {})
    {
        const fs::path out = shots / "Vastrel.ini";
        std::vector<std::string> arguments;
        // This is the one-argument form, --photos=ANGLE=PATH; other tests here pass the option and
        // its value as two arguments.
        for (const int degrees : AngleDegrees) arguments.push_back("--photos=" + std::to_string(degrees) + "=" + AnglePath(shots, degrees).string());
        arguments.insert(arguments.end(), {"-o", out.string()});
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        testing::internal::CaptureStderr();
        // Members in a braced list are initialised in order, so the fill has finished before its
        // captured messages are fetched.
        TRun run{.Status = RunFill(arguments), .Messages = testing::internal::GetCapturedStderr(), .Written = {}};
        if (fs::exists(out)) run.Written = (std::ostringstream() << std::ifstream(out, std::ios::binary).rdbuf()).str();
        return run;
    }

    static inline fs::path Root;
};

// The same photos give the same file on every platform: the one committed beside the tests.
TEST_F(PhotoFillCommand, WritesTheFileTheGoldenHoldsAndMarksEveryPhoto)
{
    const fs::path shots = Copy("clean");
    const TRun run = Fill(shots, {"--marked", (shots / "marked").string()});
    EXPECT_EQ(run.Status, 0) << run.Messages;
    // Both files are read in binary and compared byte for byte, so line endings count too.
    const std::string golden = (std::ostringstream() << std::ifstream(fs::path(VASTREL_TOOL_FIXTURES) / "photos" / "filled-from-photos.ini", std::ios::binary).rdbuf()).str();
    EXPECT_EQ(run.Written, golden);

    std::size_t marked = 0;
    for (const auto& entry : fs::directory_iterator(shots / "marked")) marked += entry.path().extension() == ".png";
    std::size_t photos = 0;
    for (const int degrees : AngleDegrees)
        photos += static_cast<std::size_t>(std::count_if(fs::directory_iterator(AnglePath(shots, degrees)), fs::directory_iterator(), [](const auto& e) { return e.path().extension() == ".JPG"; }));
    EXPECT_EQ(marked, photos);
    // A marked photo's name is the angle, a dash, the photo's whole name with its extension, and
    // .png. The angle is needed to keep photos apart, as their names repeat from one angle to the
    // next.
    EXPECT_TRUE(fs::exists(shots / "marked" / ("40-" + PhotoName(RedFullFrame().Code.Frame) + ".png")));
}

// Each fault made in a copy of the photos at 40 degrees, by the frame of red 255.
TEST_F(PhotoFillCommand, NamesEachFaultWithItsPhotoAndWritesNothingWhereTheLevelsWouldBeWrong)
{
    const photo_frame::TFrameContent red255 = RedFullFrame();
    TCameraModel overexposed = CameraA, brighter = CameraA;
    overexposed.Exposure *= 3;
    // A tenth more light is some 4 % more in the values of an sRGB-like curve: beyond the drift
    // tolerance of 2.0 %, but short of the over-exposure the factor 3 is there to cause.
    brighter.Exposure *= 1.1;
    photo_frame::TFrameContent foreign = red255;
    // Picks a mark that differs from the target's own, whatever that is.
    foreign.Code.Target = photo_frame::TargetMark == 3 ? 4 : 3;
    TPhotoExif slower = CameraRecord();
    slower.ExposureTime = 1.0 / 30;

    struct TCase {
        const char* Name;
        std::function<void(const fs::path& angle)> Fault;
        int Status;
        const char* Message;
        bool Written;
    };
    // A case that writes under this name replaces the photo of red 255; one that writes blank.jpg
    // or other.jpg adds a photo and leaves the set whole. Only the over-exposed replacement costs
    // the output file and gives status 2; the others give 1 and still write it.
    const std::string photo = PhotoName(red255.Code.Frame);
    const TCase cases[] = {
        {"over-exposed", [&](const fs::path& a) { WritePhoto(a / photo, red255, overexposed, ShotAt(40, 7)); }, 2, ": over-exposed: ", false},
        {"no frame", [&](const fs::path& a) { std::ofstream(a / "blank.jpg", std::ios::binary) << EncodeJpeg(TRgb8Image{64, 48, std::vector<std::uint8_t>(64 * 48 * 3)}, 90); },
         1, "blank.jpg: ", true},
        {"another target", [&](const fs::path& a) { WritePhoto(a / "other.jpg", foreign, CameraA, ShotAt(40, 7)); }, 1, "other.jpg: ", true},
        {"exposure drift", [&](const fs::path& a) { WritePhoto(a / photo, red255, brighter, ShotAt(40, 7)); }, 1, "the exposure drifted", true},
        {"settings", [&](const fs::path& a) { WritePhoto(a / photo, red255, CameraA, ShotAt(40, 7), slower); }, 1, "different exposure times: 1/60 s", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh copy for each case, so faults do not add up.
        const fs::path shots = Copy("fault");
        c.Fault(AnglePath(shots, 40));
        const TRun run = Fill(shots);
        EXPECT_EQ(run.Status, c.Status) << run.Messages;
        EXPECT_NE(run.Messages.find(c.Message), std::string::npos) << run.Messages;
        EXPECT_EQ(!run.Written.empty(), c.Written) << run.Messages;
    }
}

// The level of a key in a filled file's text, as the program reads it.
int KeyLevel(const std::string& text, const std::string& section, const std::string& key)
{
    const std::size_t start = text.find("[" + section + "]");
    // The newline before the key keeps 50_gradation_40_degree from matching inside
    // 150_gradation_40_degree. With the section missing, the search starts at npos, finds nothing
    // and gives -1.
    const std::size_t at = text.find("\n" + key + "=", start);
    // The 2 skips the newline and the equals sign; stoi stops at the first character that is no
    // digit.
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + key.size() + 2));
}

// A camera's values and a colorimeter's luminance share no scale: each is matched against its own
// readings straight on, and an angle both measured gets the mean of the two levels.
TEST_F(PhotoFillCommand, ReadingsAndPhotosAreEachComparedWithTheirOwnReadingsStraightOn)
{
    const fs::path golden = fs::path(VASTREL_TOOL_FIXTURES) / "golden";
    const std::string straightOn = "0=" + (golden / "straight-on.csv").string(), at40 = "40=" + (golden / "at-40-degrees.csv").string();

    testing::internal::CaptureStderr();
    // The colorimeter's reading at 0 does not stand in for a photo straight on, so this is refused
    // with status 2.
    EXPECT_EQ(RunFill({"--reading", straightOn, "--photos", "40=" + AnglePath(Root / "shots", 40).string()}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("photos at some angles but none straight on"), std::string::npos);

    const fs::path readingsOnly = Root / "readings-only.ini";
    testing::internal::CaptureStderr();
    RunFill({"--reading", straightOn, "--reading", at40, "-o", readingsOnly.string()});
    testing::internal::GetCapturedStderr();
    const std::string fromReadings = (std::ostringstream() << std::ifstream(readingsOnly, std::ios::binary).rdbuf()).str();

    const fs::path shots = Copy("mixed");
    const TRun fromPhotos = Fill(shots);
    // The first run's text is already held in fromPhotos; with its file gone, what the second run
    // returns can only be its own.
    fs::remove(shots / "Vastrel.ini");
    const TRun mixed = Fill(shots, {"--reading", straightOn, "--reading", at40});
    EXPECT_EQ(mixed.Status, fromPhotos.Status) << mixed.Messages;
    for (const char* section : {"R", "G", "B"}) {
        for (const std::string key : {"50_gradation_40_degree", "150_gradation_40_degree", "50_gradation_30_degree"}) {
            const int readings = KeyLevel(fromReadings, section, key), photos = KeyLevel(fromPhotos.Written, section, key);
            // Levels 48 and 51 have the mean 49.5, which lround takes to 50, away from zero;
            // dividing by 2.0 keeps the half. Where the readings give no level, KeyLevel's -1
            // leaves the photos' level alone, as for the key at 30 degrees, an angle not among the
            // readings.
            const int expected = readings < 0 ? photos : static_cast<int>(std::lround((readings + photos) / 2.0));
            EXPECT_EQ(KeyLevel(mixed.Written, section, key), expected) << section << " " << key;
        }
    }
}

TEST_F(PhotoFillCommand, RefusesWhatNamesNoPhotoBeforeReadingAny)
{
    // Each case has one thing wrong. The .xmp file is passed over inside a folder but refused when
    // named itself; 35 fails as an angle though its folder exists; 10 is a good angle but lacks
    // photos straight on. In the last, the message must be about --marked, not about x.csv.
    const struct {
        std::vector<std::string> Arguments;
        const char* Message;
    } cases[] = {
        {{"--photos", "0=" + (Root / "nowhere").string()}, "nowhere: no such file or folder"},
        {{"--photos", "0=" + (Root / "shots" / "0" / "IMG_1000.xmp").string()}, "IMG_1000.xmp: not a JPEG, PNG or TIFF file"},
        {{"--photos", "35=" + (Root / "shots" / "0").string()}, "--photos wants ANGLE=PATH"},
        {{"--photos", "10=" + (Root / "shots" / "10").string()}, "--photos 0=PATH is needed"},
        {{"--marked", (Root / "m").string(), "--reading", "0=x.csv"}, "--marked marks photos"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunFill(c.Arguments), 2);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_NE(messages.find(c.Message), std::string::npos) << messages;
    }
}

} // namespace
