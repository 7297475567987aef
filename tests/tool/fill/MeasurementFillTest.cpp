// From readings to levels: a model display of known powers gives its known levels, the .ti3 and
// the CSV forms give the same file, the program's own reader reads the file back as written, and
// every warning names what it is about.
#include "tools/vastrel-tool/check/MeasurementCheck.h"
#include "tools/vastrel-tool/fill/FilledFileText.h"
#include "tools/vastrel-tool/fill/MeasurementFill.h"
#include "tools/vastrel-tool/fill/ReferenceTable.h"

#include "picture/MeasurementFile.h"
#include "support/TempDir.h"
#include "tool/fill/ModelAngles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<int> LevelOf(const TMeasurementFill& fill, TChannel channel, int nominal, int degrees)
{
    for (const TFilledKey& key : fill.Keys) {
        if (key.Channel == channel && key.Nominal == nominal && key.Degrees == degrees) return key.Level;
    }
    return std::nullopt;
}

bool Warned(const TMeasurementFill& fill, const std::string& text)
{
    for (const std::string& warning : fill.Warnings) {
        if (warning.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string AllWarnings(const TMeasurementFill& fill)
{
    std::string all;
    for (const std::string& warning : fill.Warnings) all += warning + "\n";
    return all;
}

TEST(MeasurementFill, AModelDisplayGivesTheLevelsItsPowersMake)
{
    for (const bool asCsv : {false, true}) {
        const TMeasurementFill fill = FillMeasurement(ModelAngles(asCsv));
        EXPECT_TRUE(fill.Warnings.empty()) << AllWarnings(fill);
        ASSERT_EQ(fill.Keys.size(), 72u);
        for (std::size_t a = 0; a < Powers.size(); ++a) {
            for (std::size_t c = 0; c < 3; ++c) {
                for (const int nominal : NominalLevels) {
                    const auto level = LevelOf(fill, Channels[c], nominal, AngleDegrees[a]);
                    ASSERT_TRUE(level);
                    EXPECT_NEAR(*level, TModelDisplay::SeenLevel(nominal, Powers[a][c]), 1.0)
                        << SectionName(Channels[c]) << " " << nominal << " at " << AngleDegrees[a] << (asCsv ? " csv" : " ti3");
                }
            }
        }
        EXPECT_EQ(LevelOf(fill, TChannel::G, 150, 0), 150) << "straight on every level is itself";
    }
}

TEST(MeasurementFill, TheSameReadingsAsTi3AndAsCsvGiveTheSameFile)
{
    const auto fromTi3 = ModelAngles(false);
    const auto fromCsv = ModelAngles(true);
    const std::string ti3File = FilledFileText(FillMeasurement(fromTi3), fromTi3);
    const std::string csvFile = FilledFileText(FillMeasurement(fromCsv), fromCsv);
    const auto body = [](const std::string& text) { return text.substr(text.find("\n[R]")); };
    EXPECT_EQ(body(ti3File), body(csvFile));
    EXPECT_NE(ti3File.find(";   30 degrees: 30.ti3\n"), std::string::npos) << ti3File;
}

TEST(MeasurementFill, TheProgramReadsTheFileBackAsWritten)
{
    const auto angles = ModelAngles(false);
    const TMeasurementFill fill = FillMeasurement(angles);
    const TempDir dir;
    const std::string path = dir.Write("Vastrel.ini", FilledFileText(fill, angles));

    const TCheckResult check = CheckMeasurementFile(path);
    EXPECT_TRUE(check.Check.Clean());
    for (std::size_t a = 0; a < AngleDegrees.size(); ++a) {
        const TGradationLevels read = ReadGradationLevels(path, AngleSuffix(static_cast<int>(a)));
        const int degrees = AngleDegrees[a];
        const std::array<std::pair<std::uint8_t, std::optional<int>>, 9> pairs = {{
            {read.R50, LevelOf(fill, TChannel::R, 50, degrees)}, {read.R150, LevelOf(fill, TChannel::R, 150, degrees)},
            {read.R255, LevelOf(fill, TChannel::R, 255, degrees)}, {read.G50, LevelOf(fill, TChannel::G, 50, degrees)},
            {read.G150, LevelOf(fill, TChannel::G, 150, degrees)}, {read.G255, LevelOf(fill, TChannel::G, 255, degrees)},
            {read.B50, LevelOf(fill, TChannel::B, 50, degrees)}, {read.B150, LevelOf(fill, TChannel::B, 150, degrees)},
            {read.B255, LevelOf(fill, TChannel::B, 255, degrees)},
        }};
        for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].first, pairs[i].second) << degrees << " degrees, level " << i;
    }
}

TEST(MeasurementFill, AnAngleWithoutReadingsIsLeftOutAndReadsAs200)
{
    auto angles = ModelAngles(false);
    angles.erase(angles.begin() + 1, angles.begin() + 3); // 10 and 20 degrees
    const TMeasurementFill fill = FillMeasurement(angles);
    EXPECT_EQ(fill.Warnings.size(), 2u) << AllWarnings(fill);
    EXPECT_TRUE(Warned(fill, "no readings at 10 degrees: its keys are left out, the program shows 200 there"));
    EXPECT_TRUE(Warned(fill, "no readings at 20 degrees"));
    EXPECT_EQ(fill.Keys.size(), 54u);

    const TempDir dir;
    const std::string path = dir.Write("Vastrel.ini", FilledFileText(fill, angles));
    EXPECT_EQ(ReadGradationLevels(path, "10_degree").G150, MissingLevel);
    EXPECT_NE(ReadGradationLevels(path, "30_degree").G150, MissingLevel);
}

TEST(MeasurementFill, AMissingNominalPatchLeavesItsKeyOut)
{
    auto angles = ModelAngles(false);
    std::erase_if(angles[3].Readings, [](const TChannelReading& r) { return r.Channel == TChannel::B && std::abs(r.Level - 150) < 0.5; });
    const TMeasurementFill fill = FillMeasurement(angles);
    ASSERT_EQ(fill.Warnings.size(), 1u) << AllWarnings(fill);
    EXPECT_EQ(fill.Warnings[0], "30.ti3: no reading of B at level 150: [B] 150_gradation_30_degree is left out");
    EXPECT_FALSE(LevelOf(fill, TChannel::B, 150, 30));
    EXPECT_EQ(fill.Keys.size(), 71u);
}

TEST(MeasurementFill, ReadingsOutsideTheTableAreHeldToZeroOr255)
{
    auto angles = ModelAngles(false);
    for (TChannelReading& reading : angles[7].Readings) {
        if (reading.Channel == TChannel::R && reading.Level > 254) reading.Y = 30;  // brighter than R ever is straight on
        if (reading.Channel == TChannel::G && std::abs(reading.Level - 50) < 0.5) reading.Y = 0.01; // darker than black
    }
    const TMeasurementFill fill = FillMeasurement(angles);
    ASSERT_EQ(fill.Warnings.size(), 3u) << AllWarnings(fill);
    EXPECT_TRUE(fill.Warnings[0].starts_with("white reads brighter at 70 degrees than at 60")) << "R so bright is a mix-up too";
    EXPECT_TRUE(Warned(fill, "70.ti3: R at level 255 reads Y 30, brighter than the reference at level 255 (21.31): "
                             "[R] 255_gradation_70_degree is held to 255"));
    EXPECT_TRUE(Warned(fill, "70.ti3: G at level 50 reads Y 0.01, darker than the reference at level 0 (0.05): "
                             "[G] 50_gradation_70_degree is held to 0"));
    EXPECT_EQ(LevelOf(fill, TChannel::R, 255, 70), 255);
    EXPECT_EQ(LevelOf(fill, TChannel::G, 50, 70), 0);
}

TEST(MeasurementFill, AReferenceThatFallsIsNamedWhereAndFittedMonotonically)
{
    auto angles = ModelAngles(false);
    for (TChannelReading& reading : angles[0].Readings) {
        if (reading.Channel == TChannel::G && std::abs(reading.Level - 130) < 0.5) reading.Y = 13.0; // below level 120, which reads 13.67
    }
    const TMeasurementFill fill = FillMeasurement(angles);
    ASSERT_EQ(fill.Warnings.size(), 1u) << AllWarnings(fill);
    EXPECT_NE(fill.Warnings[0].find("0.ti3: the G readings do not rise with the level: Y falls from 13.67"), std::string::npos) << fill.Warnings[0];
    EXPECT_NE(fill.Warnings[0].find(" at level 120 to 13 at 130; a monotone fit of them is used"), std::string::npos) << fill.Warnings[0];
    // The fit pools 120 and 130; 150 straight on still finds itself, well above the pool.
    EXPECT_EQ(LevelOf(fill, TChannel::G, 150, 0), 150);
    EXPECT_EQ(fill.Keys.size(), 72u);
}

TEST(MeasurementFill, AFallIsNamedByWholeLevelsWhereArgyllWroteSixDigits)
{
    auto angles = ModelAngles(false);
    for (TChannelReading& reading : angles[0].Readings) {
        // dispread writes the device value of level 5 as 1.96078, which is level 4.99999.
        if (reading.Channel == TChannel::B && std::abs(reading.Level - 5) < 0.5) reading = {TChannel::B, 1.96078 * 2.55, 0.2};
    }
    const TMeasurementFill fill = FillMeasurement(angles);
    ASSERT_EQ(fill.Warnings.size(), 1u) << AllWarnings(fill);
    EXPECT_NE(fill.Warnings[0].find("Y falls from 0.2 at level 5 to 0.0"), std::string::npos) << fill.Warnings[0];
}

TEST(MeasurementFill, AChannelWithoutAReferenceTableIsLeftOut)
{
    auto angles = ModelAngles(false);
    std::erase_if(angles[0].Readings, [](const TChannelReading& r) { return r.Channel == TChannel::R && r.Level > 0; });
    const TMeasurementFill fill = FillMeasurement(angles);
    EXPECT_TRUE(Warned(fill, "0.ti3: fewer than two levels of R to look readings up in: the R keys are left out")) << AllWarnings(fill);
    EXPECT_EQ(fill.Keys.size(), 48u);
}

std::vector<long> AllTargetLevelsBut(const std::vector<long>& read)
{
    std::vector<long> levels;
    for (const int level : TargetLevels()) {
        if (std::ranges::find(read, level) == read.end()) levels.push_back(level);
    }
    return levels;
}

struct ThinReferenceRow {
    const char* name;
    TChannel channel;
    std::vector<long> unread; // levels left out of the channel's readings straight on
    std::vector<std::string> warnings; // each the beginning of one warning, in order
};

TEST(MeasurementFill, AReferenceTooThinWhereALevelIsFoundIsNamed)
{
    const auto keys = [](const char* channel, int nominal, std::vector<int> degrees) {
        std::string text = "(";
        for (std::size_t i = 0; i < degrees.size(); ++i)
            text += (i == 0 ? "[" : ", [") + std::string(channel) + "] " + GradationKey(nominal, DegreeSuffix(degrees[i]));
        return text + ")";
    };
    const std::vector<ThinReferenceRow> rows = {
        {"the tool's own target", TChannel::G, {}, {}},
        {"a gap of 10 below 50, twice the target's step there, is still trusted", TChannel::R, {45}, {}},
        {"R 40 and 45 unread: the R 50 keys that fall between 35 and 50", TChannel::R, {40, 45},
         {"0.ti3: no R reading between levels 35 and 50, more than 10 apart: the levels found between them may be off " +
          keys("R", 50, {10, 20, 30, 40}) + "; measure R at the levels between"}},
        {"G 60 unread: G 50 found on its own reading straight on, above it at every other angle", TChannel::G, {60},
         {"0.ti3: no G reading between levels 50 and 70, more than 10 apart: the levels found between them may be off " +
          keys("G", 50, {10, 20, 30, 40, 50, 60, 70})}},
        {"G 40 to 80 unread, G 50 among them", TChannel::G, {40, 45, 50, 60, 70, 80},
         {"0.ti3: no reading of G at level 50: [G] 50_gradation_0_degree is left out",
          "0.ti3: no G reading between levels 35 and 90, more than 10 apart: the levels found between them may be off " +
              keys("G", 50, {10, 20, 30, 40, 50, 60, 70})}},
        {"only 0, 50, 150 and 255 read: a warning for each gap a level is found in", TChannel::G, AllTargetLevelsBut({0, 50, 150, 255}),
         {// At 10 degrees G 50 is found within half a level of the reading at 50, which it takes.
          "0.ti3: no G reading between levels 50 and 150, more than 10 apart: the levels found between them may be off " +
              keys("G", 50, {20, 30, 40, 50, 60, 70}),
          "0.ti3: no G reading between levels 150 and 255, more than 10 apart: the levels found between them may be off " +
              keys("G", 150, {10, 20, 30, 40, 50, 60, 70})}},
    };
    for (const ThinReferenceRow& row : rows) {
        auto angles = ModelAngles(false);
        std::erase_if(angles[0].Readings, [&](const TChannelReading& r) {
            return r.Channel == row.channel && std::ranges::find(row.unread, std::lround(r.Level)) != row.unread.end();
        });
        const TMeasurementFill fill = FillMeasurement(angles);
        ASSERT_EQ(fill.Warnings.size(), row.warnings.size()) << row.name << "\n" << AllWarnings(fill);
        for (std::size_t i = 0; i < row.warnings.size(); ++i)
            EXPECT_TRUE(fill.Warnings[i].starts_with(row.warnings[i])) << row.name << "\n" << fill.Warnings[i];
        EXPECT_EQ(fill.Keys.size(), row.unread.size() > 10 ? 72u : 72u - std::ranges::count(row.unread, 50))
            << row.name << ": the keys are written all the same";
    }
}

TEST(MeasurementFill, AThinReferenceFindsLevelsFarFromAFullOne)
{
    // What a sparse reference does to a level, and that straight on it still finds itself.
    auto angles = ModelAngles(true);
    std::erase_if(angles[0].Readings, [](const TChannelReading& r) { return r.Level != 0 && r.Level != 50 && r.Level != 150 && r.Level != 255; });
    const TMeasurementFill thin = FillMeasurement(angles);
    const TMeasurementFill full = FillMeasurement(ModelAngles(true));
    EXPECT_GT(*LevelOf(full, TChannel::R, 50, 70) - *LevelOf(thin, TChannel::R, 50, 70), 5);
    EXPECT_EQ(LevelOf(thin, TChannel::R, 50, 0), 50);
    EXPECT_TRUE(Warned(thin, "0.csv: no R reading between levels 0 and 50, more than 10 apart")) << AllWarnings(thin);
    EXPECT_FALSE(Warned(thin, "50_gradation_0_degree")) << AllWarnings(thin);
}

// The readings of one angle with every luminance times a factor, as a second file of it.
TAngleReadings Scaled(TAngleReadings angle, double factor, const std::string& source)
{
    for (TChannelReading& reading : angle.Readings) reading.Y *= factor;
    angle.Source = source;
    return angle;
}

TEST(MeasurementFill, SeveralFilesAtOneAngleAreAveragedPatchByPatch)
{
    const auto model = ModelAngles(false);
    const auto csv = ModelAngles(true);
    auto files = model;
    files[3] = Scaled(model[3], 0.85, "a.ti3");
    files.push_back(Scaled(csv[3], 1.05, "b.csv")); // the mean of 0.85 and 1.05 is 0.95
    auto mean = model;
    mean[3] = Scaled(model[3], 0.95, "mean.ti3");
    // Straight on a .ti3 and a CSV whose levels differ in the sixth digit, one a little dark, one a little bright.
    files[0] = Scaled(model[0], 0.98, "dark.ti3");
    files.push_back(Scaled(csv[0], 1.02, "bright.csv"));

    const TMeasurementFill fill = FillMeasurement(files);
    EXPECT_EQ(AllWarnings(fill), "dark.ti3 and bright.csv, both at 0 degrees, differ by 4 % in the median and by up to 4 % (R at 240), "
                                 "more than the 2 % a repeat may: they are averaged all the same; was one of them taken at another angle?\n"
                                 "a.ti3 and b.csv, both at 30 degrees, differ by 21 % in the median and by up to 21 % (B at 140), "
                                 "more than the 2 % a repeat may: they are averaged all the same; was one of them taken at another angle?\n");
    const TMeasurementFill expected = FillMeasurement(mean);
    ASSERT_EQ(fill.Keys.size(), 72u);
    for (std::size_t i = 0; i < fill.Keys.size(); ++i) {
        EXPECT_EQ(fill.Keys[i].Level, expected.Keys[i].Level) << SectionName(fill.Keys[i].Channel) << " " << fill.Keys[i].Nominal << " at "
                                                              << fill.Keys[i].Degrees;
    }

    const std::string header = FilledFileText(fill, files);
    EXPECT_NE(header.find(";   0 degrees: dark.ti3\n;   0 degrees: bright.csv\n"), std::string::npos) << header;
    EXPECT_NE(header.find(";   30 degrees: a.ti3\n;   30 degrees: b.csv\n"), std::string::npos) << header;
}

TEST(MeasurementFill, APatchInOnlyOneFileOfAnAngleIsTakenFromIt)
{
    auto files = ModelAngles(false);
    TAngleReadings second = Scaled(files[3], 1.0, "b.ti3");
    std::erase_if(second.Readings, [](const TChannelReading& r) { return r.Channel == TChannel::B; });
    files.push_back(second);
    std::erase_if(files[3].Readings, [](const TChannelReading& r) { return r.Channel == TChannel::B && std::abs(r.Level - 150) < 0.5; });
    const TMeasurementFill fill = FillMeasurement(files);
    ASSERT_EQ(fill.Warnings.size(), 1u) << AllWarnings(fill);
    EXPECT_EQ(fill.Warnings[0], "30.ti3 + b.ti3: no reading of B at level 150: [B] 150_gradation_30_degree is left out");
    EXPECT_EQ(LevelOf(fill, TChannel::B, 50, 30), LevelOf(FillMeasurement(ModelAngles(false)), TChannel::B, 50, 30));
}

struct LookupRow {
    const char* name;
    double y;
    double level;
    TLevelLookup::THeld held;
};

TEST(ReferenceTable, LooksLevelsUpBetweenReadings)
{
    // Levels 0..40: Y 1, 1, 3, 2, 6 (30 falls below 20; the fit pools them at 2.5).
    const TReferenceTable table({{0, 1}, {10, 1}, {20, 3}, {30, 2}, {40, 6}, {40, 6}});
    const std::vector<LookupRow> rows = {
        {"below the table", 0.5, 0, TLevelLookup::THeld::ToZero},
        {"above the table", 6.5, 255, TLevelLookup::THeld::To255},
        {"flat at black: the middle of the run", 1, 5, TLevelLookup::THeld::No},
        {"between 10 and the pool", 1.75, 15, TLevelLookup::THeld::No},
        {"on the pool: its middle", 2.5, 25, TLevelLookup::THeld::No},
        {"between the pool and 40", 4.25, 35, TLevelLookup::THeld::No},
        {"the top itself", 6, 40, TLevelLookup::THeld::No},
    };
    for (const LookupRow& row : rows) {
        const TLevelLookup lookup = table.LevelFor(row.y);
        EXPECT_DOUBLE_EQ(lookup.Level, row.level) << row.name;
        EXPECT_EQ(lookup.Held, row.held) << row.name;
    }
    EXPECT_EQ(table.Points().size(), 5u) << "readings of one level are averaged";
    ASSERT_EQ(table.Falls().size(), 1u);
    EXPECT_EQ(table.Falls()[0].first.Level, 20);
}

struct AroundRow {
    const char* name;
    double level;
    double below;
    double above;
};

TEST(ReferenceTable, NamesTheReadLevelsAroundALevel)
{
    const TReferenceTable table({{0, 1}, {10, 2}, {40, 6}, {25, 4}});
    const std::vector<AroundRow> rows = {
        {"between two readings", 15, 10, 25},
        {"within half a level above a reading: that one", 10.4, 10, 10},
        {"within half a level below a reading: that one", 24.6, 25, 25},
        {"just over half a level away", 25.6, 25, 40},
        {"the lowest reading", 0, 0, 0},
        {"the highest reading", 40, 40, 40},
    };
    for (const AroundRow& row : rows) {
        const auto [below, above] = table.ReadLevelsAround(row.level);
        EXPECT_EQ(below, row.below) << row.name;
        EXPECT_EQ(above, row.above) << row.name;
    }
}

} // namespace
