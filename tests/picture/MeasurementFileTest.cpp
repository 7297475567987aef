#include "picture/MeasurementFile.h"

#include "support/TempDir.h"
#include "vcl/IniFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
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

TEST(ParseGradationKey, ReadsTheNumbersOfANameBuiltLikeAKey)
{
    struct Row {
        const char* name;
        std::optional<TGradationKeyNumbers> numbers;
    };
    const Row rows[] = {
        {"150_gradation_30_degree", TGradationKeyNumbers{150, 30}},
        {"50_GRADATION_0_Degree", TGradationKeyNumbers{50, 0}},   // letter case does not count
        {"100_gradation_75_degree", TGradationKeyNumbers{100, 75}}, // built like a key, though the file has no place for it
        {"-5_gradation_10_degree", TGradationKeyNumbers{-5, 10}},
        {"150_gradation_30_degrees", std::nullopt},
        {"150_gradation_30", std::nullopt},
        {"_gradation_30_degree", std::nullopt},
        {"150-gradation_30_degree", std::nullopt},
        {"150_gradation__degree", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto numbers = ParseGradationKey(row.name);
        ASSERT_EQ(numbers.has_value(), row.numbers.has_value()) << row.name;
        if (!numbers) continue;
        EXPECT_EQ(numbers->NominalLevel, row.numbers->NominalLevel) << row.name;
        EXPECT_EQ(numbers->Degrees, row.numbers->Degrees) << row.name;
    }
}

TEST(KeyPlaceOf, PlacesExactlyTheKeysTheProgramReads)
{
    for (int nominal = 0; nominal < static_cast<int>(NominalLevels.size()); ++nominal)
        for (int angle = 0; angle < AngleCount; ++angle) {
            const auto place = KeyPlaceOf(GradationKey(NominalLevels[static_cast<std::size_t>(nominal)], AngleSuffix(angle)));
            ASSERT_TRUE(place) << nominal << " " << angle;
            EXPECT_EQ(place->NominalIndex, nominal);
            EXPECT_EQ(place->AngleIndex, angle);
        }
    const auto folded = KeyPlaceOf("255_Gradation_70_DEGREE");
    ASSERT_TRUE(folded);
    EXPECT_EQ(folded->NominalIndex, 2);
    EXPECT_EQ(folded->AngleIndex, 7);
    for (const char* other : {"0150_gradation_30_degree", "150_gradation_030_degree", "100_gradation_30_degree",
                              "150_gradation_75_degree", "150_gradation_30_degree ", "150_gradation_30"})
        EXPECT_FALSE(KeyPlaceOf(other)) << other;
}

TEST(ChannelOfSection, IsTheSectionsChannelInAnyLetterCase)
{
    EXPECT_EQ(ChannelOfSection("R"), TChannel::R);
    EXPECT_EQ(ChannelOfSection("g"), TChannel::G);
    EXPECT_EQ(ChannelOfSection("B"), TChannel::B);
    for (const char* other : {"", "Red", "RG", "r ", "\xD2"}) EXPECT_EQ(ChannelOfSection(other), std::nullopt) << other;
    for (const TChannel channel : Channels) EXPECT_EQ(ChannelOfSection(SectionName(channel)), channel);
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

TEST(ReadEveryGradationLevels, FindsWhatEachAngleAloneFinds)
{
    const TempDir dir;
    const std::vector<std::string> files = {
        dir.Path("missing.ini"),
        dir.Write("repeats.ini", "[R]\n0150_gradation_0_degree=1\n150_gradation_0_degree=140\n150_GRADATION_0_degree=2\n"
                                 "[G]\n255_gradation_70_degree=300\n[r]\n150_gradation_10_degree=9\n"
                                 "[B]\n50_gradation_40_degree=x\n50_gradation_30_degree=-1\n"),
        dir.Write("no_sections.ini", "150_gradation_0_degree=140\n"),
    };
    for (const std::string& path : files) {
        const std::array<TGradationLevels, AngleCount> levels = ReadEveryGradationLevels(path);
        for (int angle = 0; angle < AngleCount; ++angle)
            EXPECT_EQ(levels[static_cast<std::size_t>(angle)], ReadGradationLevels(path, AngleSuffix(angle))) << path << " " << angle;
    }
    EXPECT_EQ(ReadEveryGradationLevels(files[1])[0].R150, 140);
    EXPECT_EQ(ReadEveryGradationLevels(files[1])[1].R150, MissingLevel) << "the second [r] is not read";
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
