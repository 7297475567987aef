#include "tools/vastrel-tool/cli/MeasurementValues.h"

#include "picture/ColorPairs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ParsePair, TakesTheIndexOrTheItemText)
{
    EXPECT_EQ(ParsePair("0"), 0);
    EXPECT_EQ(ParsePair("5"), 5);
    EXPECT_EQ(ParsePair("yellow-green"), 0);
    EXPECT_EQ(ParsePair(" yellow-green"), 0);
    EXPECT_EQ(ParsePair("Cian-Blue"), 2);
    EXPECT_EQ(ParsePair("red-yellow"), 5);
    for (const char* bad : {"", "6", "-1", "cyan-blue", "yellow", "1.0"}) EXPECT_EQ(ParsePair(bad), std::nullopt) << bad;
}

TEST(PairNameList, NamesEveryPairAsTheSelectorSpellsIt)
{
    EXPECT_EQ(PairNameList(), "yellow-green, green-cian, cian-blue, blue-purple, purple-red or red-yellow");
    for (int pair = 0; pair < PairCount; ++pair) EXPECT_NE(PairNameList().find(ColorPairs[static_cast<std::size_t>(pair)].Name + 1), std::string::npos);
}

TEST(ParseAngle, TakesTheEightAnglesInDegrees)
{
    const std::vector<std::string> angles = {"0", "10", "20", "30", "40", "50", "60", "70"};
    for (std::size_t index = 0; index < angles.size(); ++index) EXPECT_EQ(ParseAngle(angles[index]), static_cast<int>(index));
    for (const char* bad : {"", "5", "80", "-10", "30_degree", "3"}) EXPECT_EQ(ParseAngle(bad), std::nullopt) << bad;
}

TEST(ParseAngleFile, TakesAnAngleThenTheFileAfterTheFirstEquals)
{
    const struct {
        const char* text;
        std::optional<std::pair<int, std::string>> wanted;
    } rows[] = {
        {"30=a.ti3", std::pair<int, std::string>{30, "a.ti3"}},
        {"0=x=y.csv", std::pair<int, std::string>{0, "x=y.csv"}}, // a file name may hold '='
        {"30=", std::nullopt},
        {"30", std::nullopt},
        {"35=a.ti3", std::nullopt},
        {"=a.ti3", std::nullopt},
    };
    for (const auto& row : rows) {
        const auto file = ParseAngleFile(row.text);
        EXPECT_EQ(file.has_value(), row.wanted.has_value()) << row.text;
        if (file && row.wanted) EXPECT_EQ(std::make_pair(file->Degrees, file->Path), *row.wanted) << row.text;
    }
}

TEST(ParseNumber, TakesTheWholeTextAsAFiniteNumberInTheCLocale)
{
    const std::pair<const char*, double> good[] = {{"0", 0}, {"3.5", 3.5}, {"0.01", 0.01}, {"-2", -2}, {"1e-2", 0.01}, {"12", 12}};
    for (const auto& [text, value] : good) EXPECT_EQ(ParseNumber(text), std::optional<double>(value)) << text;
    for (const char* bad : {"", "3,5", " 1", "1 ", "2x", "inf", "nan", "+1", "1e999"}) EXPECT_EQ(ParseNumber(bad), std::nullopt) << bad;
}

TEST(AngleWording, SpellsTheAnglesTheFileHolds)
{
    EXPECT_EQ(AngleList(), "0, 10, 20, 30, 40, 50, 60 or 70");
    EXPECT_EQ(AngleSeries(), "0, 10, ... 70");
    EXPECT_EQ(AngleRange(), "0 to 70 degrees in steps of 10");
    EXPECT_EQ(NominalLevelList(), "50, 150 and 255");
}

struct SomeAnglesRow {
    const char* name;
    std::vector<int> angleIndices;
    std::string unit;
    const char* list;
    const char* span;
};

TEST(AngleWording, SpellsSomeOfTheAnglesAsAListAndAsASpan)
{
    const std::vector<SomeAnglesRow> rows = {
        {"every 20 degrees", {0, 2, 4, 6}, "", "0, 20, 40 and 60", "0 to 60"},
        {"in degrees", {0, 2, 4, 6}, "°", "0°, 20°, 40° and 60°", "0° to 60°"},
        {"two", {1, 7}, "°", "10° and 70°", "10° to 70°"},
        {"one", {3}, "°", "30°", "30°"},
        {"none", {}, "°", "", "no angle"},
    };
    for (const SomeAnglesRow& row : rows) {
        EXPECT_EQ(AngleListOf(row.angleIndices, row.unit), row.list) << row.name;
        EXPECT_EQ(AngleSpanOf(row.angleIndices, row.unit), row.span) << row.name;
    }
}

} // namespace
