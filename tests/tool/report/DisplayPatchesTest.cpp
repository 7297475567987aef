// Every patch of a readings file, on the scale its header names.
#include "tools/vastrel-tool/report/DisplayPatches.h"

#include "tools/vastrel-tool/fill/Readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Ti3(const std::string& keywords, const std::string& fields, const std::string& data)
{
    return "CTI3\n" + keywords + "BEGIN_DATA_FORMAT\n" + fields + "\nEND_DATA_FORMAT\nBEGIN_DATA\n" + data + "END_DATA\n";
}

const std::string AllFields = "SAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z";
const std::string White = "LUMINANCE_XYZ_CDM2 \"190.1 200.0 217.8\"\n";
const std::string Data = "1 100 100 100 95.05 100 108.9\n2 0 0 0 0.5 0.5 0.6\n";

struct ScaleRow {
    const char* name;
    std::string keywords;
    TLuminanceScale scale;
    double whiteY; // the first patch's Y as read
};

TEST(DisplayPatches, TheHeaderSaysWhatTheLuminanceIsMeasuredIn)
{
    const std::vector<ScaleRow> rows{
        {"normalised, scaled back by the white's luminance", White + "NORMALIZED_TO_Y_100 \"YES\"\n", TLuminanceScale::Absolute, 200.0},
        {"said to be absolute", White + "NORMALIZED_TO_Y_100 \"NO\"\n", TLuminanceScale::Absolute, 100.0},
        {"normalised without the white's luminance: each file's own white is 100", "NORMALIZED_TO_Y_100 \"YES\"\n",
         TLuminanceScale::WhiteIs100, 100.0},
        {"no word on normalisation: the file's own unit", "", TLuminanceScale::Relative, 100.0},
    };
    for (const ScaleRow& row : rows) {
        const TDisplayPatchesResult read = DisplayPatchesFrom(Ti3(row.keywords, AllFields, Data));
        ASSERT_TRUE(read.Patches) << row.name << ": " << read.Error;
        EXPECT_EQ(read.Patches->Scale, row.scale) << row.name;
        ASSERT_EQ(read.Patches->Patches.size(), 2u) << row.name;
        const TPatchReading& white = read.Patches->Patches[0];
        EXPECT_DOUBLE_EQ(white.Y, row.whiteY) << row.name;
        // X and Z on Y's scale, as fill scales Y.
        EXPECT_DOUBLE_EQ(*white.X, 95.05 * row.whiteY / 100) << row.name;
        EXPECT_DOUBLE_EQ(*white.Z, 108.9 * row.whiteY / 100) << row.name;
        EXPECT_DOUBLE_EQ(white.R, 255);
        EXPECT_DOUBLE_EQ(white.B, 255);
    }
}

TEST(DisplayPatches, ATableWithoutXAndZGivesYAlone)
{
    const TDisplayPatchesResult read = DisplayPatchesFrom(Ti3("", "SAMPLE_ID RGB_R RGB_G RGB_B XYZ_Y", "1 50 0 0 12.5\n"));
    ASSERT_TRUE(read.Patches) << read.Error;
    const TPatchReading& patch = read.Patches->Patches.at(0);
    EXPECT_DOUBLE_EQ(patch.R, 127.5);
    EXPECT_DOUBLE_EQ(patch.Y, 12.5);
    EXPECT_FALSE(patch.X);
    EXPECT_FALSE(patch.Z);
}

TEST(DisplayPatches, ACsvLineIsOneChannelAloneInTheFilesOwnUnit)
{
    const TDisplayPatchesResult read = DisplayPatchesFrom("channel,level,Y\nG,128,30.5\nB,0,0.2\n");
    ASSERT_TRUE(read.Patches) << read.Error;
    EXPECT_EQ(read.Patches->Scale, TLuminanceScale::Relative);
    ASSERT_EQ(read.Patches->Patches.size(), 2u);
    const TPatchReading& green = read.Patches->Patches[0];
    EXPECT_EQ((std::vector<double>{green.R, green.G, green.B, green.Y}), (std::vector<double>{0, 128, 0, 30.5}));
    EXPECT_FALSE(green.X);
    const TPatchReading& black = read.Patches->Patches[1];
    EXPECT_EQ((std::vector<double>{black.R, black.G, black.B}), (std::vector<double>{0, 0, 0}));
}

TEST(DisplayPatches, WhatFillRefusesIsRefusedInFillsWords)
{
    for (const std::string& text : {std::string("channel,level,Y\nQ,1,2\n"), Ti3("", "SAMPLE_ID RGB_R RGB_G RGB_B", "1 0 0 0\n"),
                                    Ti3("", AllFields, "1 0 0 0 1 x 1\n"), std::string("just words\n")}) {
        const TDisplayPatchesResult read = DisplayPatchesFrom(text);
        EXPECT_FALSE(read.Patches) << text;
        EXPECT_EQ(read.Error, ReadingsFromText(text).Error) << text;
        EXPECT_FALSE(read.Error.empty()) << text;
    }
}

} // namespace
