#include "picture/GradationLevels.h"

#include "support/TempDir.h"
#include "vcl/IniFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr TGradationLevels AllMissing{200, 200, 200, 200, 200, 200, 200, 200, 200};
constexpr TGradationLevels Nominal{50, 150, 255, 50, 150, 255, 50, 150, 255};

TEST(AngleSuffix, NamesEachAngleInDegrees)
{
    const std::vector<std::string> suffixes = {"0_degree", "10_degree", "20_degree", "30_degree",
                                               "40_degree", "50_degree", "60_degree", "70_degree"};
    ASSERT_EQ(suffixes.size(), static_cast<std::size_t>(AngleCount));
    for (int index = 0; index < AngleCount; ++index) EXPECT_EQ(AngleSuffix(index), suffixes[index]) << index;
}

TEST(GradationKey, IsTheLevelPrefixFollowedByTheAngleSuffix)
{
    EXPECT_EQ(GradationKey(50, AngleSuffix(0)), "50_gradation_0_degree");
    EXPECT_EQ(GradationKey(150, AngleSuffix(3)), "150_gradation_30_degree");
    EXPECT_EQ(GradationKey(255, AngleSuffix(7)), "255_gradation_70_degree");
}

TEST(ReadGradationLevels, WithoutAFileEveryLevelIs200)
{
    const TempDir dir;
    const TGradationLevels levels = ReadGradationLevels(dir.Path("Vastrel.ini"), "0_degree");
    EXPECT_EQ(levels, AllMissing);
    for (int pair = 0; pair < PairCount; ++pair) EXPECT_EQ(MeasuredColor(pair, levels), RGB(200, 200, 200)) << pair;
}

TEST(ReadGradationLevels, TakesTheKeysOfItsAngleAnd200ForEachMissingOne)
{
    const TempDir dir;
    const std::string path = dir.Write("Vastrel.ini",
        "[R]\n150_gradation_0_degree=140\n150_gradation_10_degree=1\n"
        "[G]\n255_gradation_0_degree=245\n"
        "[B]\n50_gradation_0_degree=60\n");

    const TGradationLevels levels = ReadGradationLevels(path, "0_degree");
    EXPECT_EQ(levels, (TGradationLevels{200, 140, 200, 200, 200, 245, 60, 200, 200}));
    EXPECT_EQ(MeasuredColor(0, levels), RGB(140, 245, 60)) << "yellow-green";
    EXPECT_EQ(MeasuredColor(1, levels), RGB(200, 245, 200)) << "green-cian";
    EXPECT_EQ(ReadGradationLevels(path, "10_degree"), (TGradationLevels{200, 1, 200, 200, 200, 200, 200, 200, 200}));
}

TEST(ReadGradationLevels, KeepsTheLowByteOfEachValue)
{
    const TempDir dir;
    const std::string path = dir.Write("Vastrel.ini", "[R]\n50_gradation_30_degree=300\n[G]\n150_gradation_30_degree=-1\n");
    const TGradationLevels levels = ReadGradationLevels(path, "30_degree");
    EXPECT_EQ(levels.R50, 44);
    EXPECT_EQ(levels.G150, 255);
}

TEST(MeasuredColor, TakesEachChannelFromThePairsNominalLevel)
{
    struct Row {
        const char* name;
        TColor color; // from the levels below, each field holding its own position 1 to 9
    };
    const std::vector<Row> rows = {
        {" yellow-green", RGB(2, 6, 7)},  // R150, G255, B50
        {" green-cian", RGB(1, 6, 8)},    // R50, G255, B150
        {" cian-blue", RGB(1, 5, 9)},     // R50, G150, B255
        {" blue-purple", RGB(2, 4, 9)},   // R150, G50, B255
        {" purple-red", RGB(3, 4, 8)},    // R255, G50, B150
        {" red-yellow", RGB(3, 5, 7)},    // R255, G150, B50
    };
    const TGradationLevels numbered{1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(PairCount));
    for (int pair = 0; pair < PairCount; ++pair) {
        EXPECT_STREQ(ColorPairs[pair].Name, rows[pair].name);
        EXPECT_EQ(MeasuredColor(pair, numbered), rows[pair].color) << rows[pair].name;
        EXPECT_EQ(MeasuredColor(pair, Nominal), ColorPairs[pair].Nominal) << rows[pair].name << " seen head-on";
    }
}

// The measurement files shipped with the program: every key present, every value a level.
TEST(SampleMeasurements, HoldAll72KeysAsLevelsThatStartAtTheirNominalValue)
{
    for (const char* sample : {"Vastrel.ini", "samples/ips.ini", "samples/va.ini"}) {
        const TIniFile file(std::string(VASTREL_DATA_DIR) + "/" + sample);
        for (const char* section : {"R", "G", "B"})
            for (const char* prefix : {"50_gradation_", "150_gradation_", "255_gradation_"})
                for (int angle = 0; angle < AngleCount; ++angle) {
                    const std::string key = prefix + AngleSuffix(angle);
                    const int value = file.ReadInteger(section, key, -1);
                    EXPECT_GE(value, 0) << sample << " [" << section << "] " << key;
                    EXPECT_LE(value, 255) << sample << " [" << section << "] " << key;
                }
        EXPECT_EQ(ReadGradationLevels(file.FileName(), AngleSuffix(0)), Nominal) << sample;
    }
}

TEST(MeasurementFilePath, IsVastrelIniBesideTheRunningProgram)
{
    const std::filesystem::path path = MeasurementFilePath();
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_EQ(path.filename(), "Vastrel.ini");
#ifdef _WIN32
    EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / "picture_model_tests.exe")) << path;
#else
    EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / "picture_model_tests")) << path;
#endif

    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    EXPECT_EQ(MeasurementFilePath(), path) << "independent of the present folder";
    std::filesystem::current_path(before);

    // The build puts the sample measurement beside the programs, this test among them.
    EXPECT_EQ(ReadGradationLevels(MeasurementFilePath(), AngleSuffix(0)), Nominal);
}

} // namespace
