// The report's numbers and its two text forms.
#include "tools/vastrel-tool/ColorShiftReport.h"

#include "picture/GradationLevels.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(MeasureColorShifts, EveryPairAtEveryAngleAsTheDiscShowsIt)
{
    const TSrgbColorimetry colorimetry;
    const std::string path = DataDir + "/Vastrel.ini";
    const std::vector<TColorShift> shifts = MeasureColorShifts(path, colorimetry);
    ASSERT_EQ(shifts.size(), 48u);
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const TColorShift& shift = shifts[i];
        EXPECT_EQ(shift.PairIndex, static_cast<int>(i) / AngleCount);
        EXPECT_EQ(shift.AngleIndex, static_cast<int>(i) % AngleCount);
        EXPECT_EQ(shift.Nominal, ColorPairs[static_cast<std::size_t>(shift.PairIndex)].Nominal);
        EXPECT_EQ(shift.Measured, MeasuredColor(shift.PairIndex, ReadGradationLevels(path, AngleSuffix(shift.AngleIndex))));
        EXPECT_NEAR(shift.DeltaE00, DeltaE00(colorimetry.Lab(shift.Nominal), colorimetry.Lab(shift.Measured)), 1e-12);
        ASSERT_TRUE(shift.DeltaUV);
    }
    // The sample panel shows every level as itself at 0 degrees and drifts away from it beyond.
    EXPECT_EQ(shifts[0].DeltaE00, 0.0);
    EXPECT_EQ(*shifts[0].DeltaUV, 0.0);
    EXPECT_GT(shifts[7].DeltaE00, shifts[1].DeltaE00);
}

TEST(MeasureColorShifts, BlackHasNoChromaticityDifference)
{
    const TempDir dir;
    std::string file;
    for (const char* channel : {"R", "G", "B"}) {
        file += std::string("[") + channel + "]\n";
        for (const int nominal : NominalLevels) file += GradationKey(nominal, AngleSuffix(0)) + "=0\n";
    }
    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(dir.Write("black.ini", file), colorimetry);
    EXPECT_EQ(shifts[0].Measured, RGB(0, 0, 0));
    EXPECT_FALSE(shifts[0].DeltaUV);
    EXPECT_GT(shifts[0].DeltaE00, 50);

    std::ostringstream csv, table;
    WriteColorShiftCsv(csv, shifts);
    WriteColorShiftTable(table, shifts);
    EXPECT_TRUE(Lines(csv.str())[1].starts_with("yellow-green,0,150,255,50,0,0,0,")) << Lines(csv.str())[1];
    EXPECT_EQ(Lines(csv.str())[1].back(), ',');
    EXPECT_NE(Lines(table.str())[1].find("n/a"), std::string::npos);
}

TEST(WriteColorShiftCsv, OneHeaderAndOneRowPerPairAndAngle)
{
    const TSrgbColorimetry colorimetry;
    std::ostringstream out;
    WriteColorShiftCsv(out, MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry));
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[0], "pair,angle,nominal_r,nominal_g,nominal_b,measured_r,measured_g,measured_b,delta_e00,delta_uv");
    EXPECT_EQ(lines[1], "yellow-green,0,150,255,50,150,255,50,0.0000,0.000000");
    EXPECT_TRUE(lines[48].starts_with("red-yellow,70,255,150,50,196,218,128,")) << lines[48];
}

TEST(WriteColorShiftTable, AlignsOneLinePerPairAndAngle)
{
    const TSrgbColorimetry colorimetry;
    std::ostringstream out;
    WriteColorShiftTable(out, MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry));
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 1u + 48u + 5u); // the header, the rows, a blank line between pairs
    EXPECT_EQ(lines[0], "Pair          Angle  Nominal      Measured        ΔE00    Δu'v'");
    EXPECT_EQ(lines[1], "yellow-green      0  150 255  50  150 255  50     0.00   0.0000");
}

} // namespace
