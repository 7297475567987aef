#include "tools/vastrel-tool/RenderOptions.h"

#include "picture/ColorPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ParsePictureSize, TakesWidthByHeightWithinLimits)
{
    EXPECT_EQ(ParsePictureSize("443x435"), (TPictureSize{443, 435}));
    EXPECT_EQ(ParsePictureSize("1X1"), (TPictureSize{1, 1}));
    EXPECT_EQ(ParsePictureSize("8192x8192"), (TPictureSize{8192, 8192}));
    for (const char* bad : {"", "443", "x435", "443x", "0x10", "10x0", "-5x5", "8193x10", "4 x5", "4x5px", "+4x5", "4x5x6"})
        EXPECT_EQ(ParsePictureSize(bad), std::nullopt) << bad;
}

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

} // namespace
