// Readings files that look mixed up: each mistake named once, with its files, on the model display
// with its white dimming from angle to angle (ModelAngles.h).
#include "tools/vastrel-tool/fill/MeasurementFill.h"
#include "tools/vastrel-tool/fill/ReadingsMixUps.h"

#include "tool/fill/ModelAngles.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<TAngleReadings> DimmingAngles() { return ModelAngles(false, {}, ModelDimming); }

std::size_t At(int degrees) { return static_cast<std::size_t>(degrees / 10); }

// The readings of two angles exchanged, each file keeping the name it was given under.
void Exchange(std::vector<TAngleReadings>& files, int first, int second)
{
    std::swap(files[At(first)].Readings, files[At(second)].Readings);
}

// A second file of an angle: its readings, every luminance times the factor.
void Repeat(std::vector<TAngleReadings>& files, int degrees, double factor, const std::string& source)
{
    TAngleReadings repeat = files[At(degrees)];
    for (TChannelReading& reading : repeat.Readings) reading.Y *= factor;
    repeat.Source = source;
    files.push_back(std::move(repeat));
}

struct MixUpRow {
    const char* name;
    std::function<void(std::vector<TAngleReadings>&)> mixUp;
    std::vector<std::string> warnings; // in order, whole
    std::optional<std::size_t> referenceSwap;
};

TEST(ReadingsMixUps, EachMixUpIsNamedOnceWithItsFiles)
{
    const std::vector<MixUpRow> rows = {
        {"every angle its own readings", [](auto&) {}, {}, std::nullopt},
        {"one file given at 0 and at 40 degrees", [](auto& files) { files[At(40)].Readings = files[0].Readings; },
         {"0.ti3 at 0 degrees and 40.ti3 at 40 degrees hold the same readings patch by patch: one measurement given for two "
          "angles? Each angle needs a measurement of its own"},
         std::nullopt},
        {"one file at three angles", [](auto& files) { files[At(20)].Readings = files[At(60)].Readings = files[At(10)].Readings; },
         {"10.ti3 at 10 degrees, 20.ti3 at 20 degrees and 60.ti3 at 60 degrees hold the same readings patch by patch: one "
          "measurement given for several angles? Each angle needs a measurement of its own"},
         std::nullopt},
        {"one file twice at one angle is a repeat, not a mix-up", [](auto& files) { Repeat(files, 30, 1.0, "30 again.ti3"); }, {},
         std::nullopt},
        {"a repeat within the instrument's noise", [](auto& files) { Repeat(files, 30, 1.01, "30b.ti3"); }, {}, std::nullopt},
        {"a repeat 5 % brighter", [](auto& files) { Repeat(files, 30, 1.05, "30b.ti3"); },
         {"30.ti3 and 30b.ti3, both at 30 degrees, differ by 4.9 % in the median and by up to 4.9 % (R at 200), more than the 2 % "
          "a repeat may: they are averaged all the same; was one of them taken at another angle?"},
         std::nullopt},
        {"another angle's readings given as a repeat", [](auto& files) { files.push_back({30, "30b.ti3", files[At(70)].Readings, false}); },
         {"70.ti3 at 70 degrees and 30b.ti3 at 30 degrees hold the same readings patch by patch: one measurement given for two "
          "angles? Each angle needs a measurement of its own"},
         std::nullopt},
        {"another angle's measurement as a repeat: its white is not named again", [](auto& files) { Repeat(files, 70, 1.001, "30b.ti3"); files.back().Degrees = 30; },
         {"30.ti3 and 30b.ti3, both at 30 degrees, differ by 38 % in the median and by up to 94 % (R at 80), more than the 2 % "
          "a repeat may: they are averaged all the same; was one of them taken at another angle?"},
         std::nullopt},
        {"30 and 50 swapped", [](auto& files) { Exchange(files, 30, 50); },
         {"angles 30 and 50 look swapped: 30.ti3, 50.ti3 (white reads Y 70.15 at 30 degrees and 82.15 at 50, but white (R, G and "
          "B at 255 together) dims with the angle)"},
         std::nullopt},
        {"neighbours swapped", [](auto& files) { Exchange(files, 60, 70); },
         {"angles 60 and 70 look swapped: 60.ti3, 70.ti3 (white reads Y 58.15 at 60 degrees and 64.15 at 70, but white (R, G and "
          "B at 255 together) dims with the angle)"},
         std::nullopt},
        {"0 and 70 swapped: the readings straight on are another angle's", [](auto& files) { Exchange(files, 0, 70); },
         {"angles 0 and 70 look swapped: 0.ti3, 70.ti3 (white reads Y 58.15 at 0 degrees and 100.1 at 70, but white (R, G and "
          "B at 255 together) dims with the angle)"},
         0},
        {"one angle too bright, no exchange explains it",
         [](auto& files) {
             for (TChannelReading& reading : files[At(40)].Readings) reading.Y *= 1.5;
         },
         {"white reads brighter at 40 degrees than at 30 (Y 82.15 at 30, 114.2 at 40 degrees), but white (R, G and B at 255 "
          "together) dims with the angle: are 30.ti3 and 40.ti3 mixed up?"},
         std::nullopt},
    };
    for (const MixUpRow& row : rows) {
        std::vector<TAngleReadings> files = DimmingAngles();
        row.mixUp(files);
        const TMixUps found = FindMixUps(files);
        EXPECT_EQ(found.Warnings, row.warnings) << row.name;
        EXPECT_EQ(found.ReferenceSwap, row.referenceSwap) << row.name;
    }
}

TEST(ReadingsMixUps, ASwapWithTheReadingsStraightOnIsOneHintForItsHeldKeys)
{
    std::vector<TAngleReadings> files = DimmingAngles();
    Exchange(files, 0, 70);
    const TMeasurementFill fill = FillMeasurement(files);
    ASSERT_EQ(fill.Warnings.size(), 1u) << fill.Warnings.back();
    EXPECT_TRUE(fill.Warnings[0].starts_with("angles 0 and 70 look swapped: 0.ti3, 70.ti3 (")) << fill.Warnings[0];
    EXPECT_TRUE(fill.Warnings[0].ends_with("dims with the angle); 21 keys held to 0 or 255 follow from it")) << fill.Warnings[0];
    EXPECT_EQ(fill.Keys.size(), 72u) << "the file is written all the same";
}

TEST(ReadingsMixUps, NormalisedReadingsWithoutTheirWhiteAreRefusedBesideAbsoluteOnesAndLoseTheDimmingAlone)
{
    std::vector<TAngleReadings> files = DimmingAngles();
    EXPECT_FALSE(MixedScales(files));
    files[At(30)].RelativeToWhite = true;
    files[At(50)].RelativeToWhite = true;
    EXPECT_EQ(MixedScales(files),
              "30.ti3 and 50.ti3 are normalised to a white of Y = 100 without that white's luminance (LUMINANCE_XYZ_CDM2), 0.ti3, "
              "10.ti3, 20.ti3, 40.ti3, 60.ti3 and 70.ti3 keep each angle's own luminance: levels looked up across the two scales "
              "would be wrong, so nothing is written; give readings of one scale");

    for (TAngleReadings& file : files) file.RelativeToWhite = true;
    EXPECT_FALSE(MixedScales(files));
    const TMixUps found = FindMixUps(files);
    ASSERT_FALSE(found.Warnings.empty());
    EXPECT_EQ(found.Warnings[0], "every readings file is normalised to a white of Y = 100 without that white's luminance "
                                 "(LUMINANCE_XYZ_CDM2): each angle's white is taken as 100, so the dimming with the angle is lost");
}

} // namespace
