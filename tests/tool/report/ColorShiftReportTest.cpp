// The report's numbers and its two text forms, for complete files and for those not measured at
// every angle.
#include "tools/vastrel-tool/report/ColorShiftCsv.h"
#include "tools/vastrel-tool/report/ColorShiftTable.h"
#include "tools/vastrel-tool/report/ColorShifts.h"

#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/ReportedFile.h"
#include "tools/vastrel-tool/report/ViewingAngleVerdict.h"

#include "picture/MeasurementFile.h"
#include "support/TempDir.h"
#include "tool/report/BuiltMeasurementFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;
const std::string Every20Degrees = std::string(VASTREL_TOOL_FIXTURES) + "/every_20_degrees.ini";

const std::string ShiftNote =
    "Shift: ΔE00 with the white's dimming at the angle divided out. Loss %: the white's loss of luminance. -: the white lacks a value.";

std::vector<TReportedFile> One(const std::vector<TColorShift>& shifts)
{
    return {{"one.ini", shifts}};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The shipped Vastrel.ini, pair by pair and angle by angle: the colour its levels give, and the
// differences worked out by hand without Little CMS. CIELAB and u'v' of each sRGB colour as
// ColorDifferenceTest states them (sRGB decoded, to XYZ, adapted to D50 by Bradford for CIELAB, as
// emitted for u'v'); ΔE00 step by step as Sharma, Wu and Dalal (2005) set the formula out, the same
// working matching all 34 pairs of their table 1 to half a unit in the fourth decimal; Δu'v' the
// straight distance in the u'v' plane. The colour shift is that ΔE00 once the measured colour's
// XYZ is divided by the Y of the white its 255 levels at that angle give; the white loss is
// 1 - that Y over the Y of the white at 0 degrees. Little CMS's Lab is single precision inside,
// which moves ΔE00 by up to 2e-5 and Δu'v' by 1e-7.
struct ShiftRow {
    const char* pair;
    int degrees;
    TColor measured; // the file's levels for the pair's nominal levels at that angle
    double deltaE00;   // to four decimals
    double deltaUV;    // to six decimals
    double colorShift; // to four decimals
    double whiteLoss;  // in per cent, to four decimals
};

TEST(MeasureColorShifts, EveryPairAtEveryAngleAsTheDiscShowsIt)
{
    const std::vector<ShiftRow> rows = {
        {"yellow-green", 0, RGB(150, 255, 50), 0.0000, 0.000000, 0.0000, 0.0000},
        {"yellow-green", 10, RGB(155, 254, 53), 0.5895, 0.002333, 0.6005, 1.1937},
        {"yellow-green", 20, RGB(164, 250, 59), 2.0102, 0.007448, 1.9228, 4.9957},
        {"yellow-green", 30, RGB(177, 244, 69), 4.3806, 0.015830, 4.1588, 10.4412},
        {"yellow-green", 40, RGB(191, 236, 82), 7.6823, 0.026868, 7.2977, 17.3031},
        {"yellow-green", 50, RGB(204, 226, 97), 12.0422, 0.040119, 11.5072, 25.3578},
        {"yellow-green", 60, RGB(214, 215, 113), 17.3260, 0.054278, 16.7655, 33.6361},
        {"yellow-green", 70, RGB(222, 203, 128), 24.2666, 0.069609, 24.1212, 41.9997},
        {"green-cian", 0, RGB(50, 255, 150), 0.0000, 0.000000, 0.0000, 0.0000},
        {"green-cian", 10, RGB(52, 254, 157), 1.2337, 0.004136, 1.2021, 1.1937},
        {"green-cian", 20, RGB(57, 250, 168), 3.7236, 0.012043, 3.5276, 4.9957},
        {"green-cian", 30, RGB(65, 244, 183), 7.7220, 0.024252, 7.3231, 10.4412},
        {"green-cian", 40, RGB(76, 236, 199), 13.2359, 0.039730, 12.6853, 17.3031},
        {"green-cian", 50, RGB(90, 226, 213), 20.2408, 0.056812, 19.7282, 25.3578},
        {"green-cian", 60, RGB(104, 215, 224), 28.5776, 0.073958, 28.5127, 33.6361},
        {"green-cian", 70, RGB(118, 203, 232), 37.2788, 0.090915, 38.0931, 41.9997},
        {"cian-blue", 0, RGB(50, 150, 255), 0.0000, 0.000000, 0.0000, 0.0000},
        {"cian-blue", 10, RGB(52, 154, 252), 1.4485, 0.008603, 1.6540, 1.1937},
        {"cian-blue", 20, RGB(57, 162, 246), 4.4714, 0.025587, 5.3394, 4.9957},
        {"cian-blue", 30, RGB(65, 174, 237), 9.6817, 0.050004, 11.3971, 10.4412},
        {"cian-blue", 40, RGB(76, 187, 226), 16.7905, 0.075779, 19.3946, 17.3031},
        {"cian-blue", 50, RGB(90, 199, 213), 24.6784, 0.099970, 28.3801, 25.3578},
        {"cian-blue", 60, RGB(104, 210, 199), 32.5119, 0.121389, 37.6937, 33.6361},
        {"cian-blue", 70, RGB(118, 218, 184), 39.8791, 0.138896, 46.9216, 41.9997},
        {"blue-purple", 0, RGB(150, 50, 255), 0.0000, 0.000000, 0.0000, 0.0000},
        {"blue-purple", 10, RGB(155, 51, 252), 1.0920, 0.007827, 1.2082, 1.1937},
        {"blue-purple", 20, RGB(164, 55, 246), 3.2959, 0.024060, 3.9132, 4.9957},
        {"blue-purple", 30, RGB(177, 62, 237), 6.8561, 0.049476, 8.3945, 10.4412},
        {"blue-purple", 40, RGB(191, 72, 226), 11.3429, 0.080185, 14.2011, 17.3031},
        {"blue-purple", 50, RGB(204, 85, 213), 16.4641, 0.113521, 20.8132, 25.3578},
        {"blue-purple", 60, RGB(214, 98, 199), 21.4294, 0.144147, 27.3973, 33.6361},
        {"blue-purple", 70, RGB(222, 112, 184), 26.6058, 0.172915, 34.4736, 41.9997},
        {"purple-red", 0, RGB(255, 50, 150), 0.0000, 0.000000, 0.0000, 0.0000},
        {"purple-red", 10, RGB(253, 51, 157), 1.6484, 0.009904, 1.6576, 1.1937},
        {"purple-red", 20, RGB(248, 55, 168), 4.2889, 0.027564, 4.3706, 4.9957},
        {"purple-red", 30, RGB(241, 62, 183), 7.6870, 0.052154, 8.0084, 10.4412},
        {"purple-red", 40, RGB(232, 72, 199), 11.2535, 0.079342, 12.0801, 17.3031},
        {"purple-red", 50, RGB(221, 85, 213), 14.6323, 0.104794, 16.3579, 25.3578},
        {"purple-red", 60, RGB(209, 98, 224), 17.8319, 0.126134, 20.8050, 33.6361},
        {"purple-red", 70, RGB(196, 112, 232), 21.1282, 0.143681, 25.7929, 41.9997},
        {"red-yellow", 0, RGB(255, 150, 50), 0.0000, 0.000000, 0.0000, 0.0000},
        {"red-yellow", 10, RGB(253, 154, 53), 1.3881, 0.006239, 1.4804, 1.1937},
        {"red-yellow", 20, RGB(248, 162, 59), 4.5021, 0.019074, 4.9058, 4.9957},
        {"red-yellow", 30, RGB(241, 174, 69), 9.4761, 0.036925, 10.4090, 10.4412},
        {"red-yellow", 40, RGB(232, 187, 82), 15.5784, 0.055662, 17.2867, 17.3031},
        {"red-yellow", 50, RGB(221, 199, 97), 22.1822, 0.073084, 24.9743, 25.3578},
        {"red-yellow", 60, RGB(209, 210, 113), 28.9366, 0.088538, 33.1335, 33.6361},
        {"red-yellow", 70, RGB(196, 218, 128), 34.8271, 0.101171, 40.7456, 41.9997},
    };
    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry);
    ASSERT_EQ(shifts.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ShiftRow& row = rows[i];
        const TColorShift& shift = shifts[i];
        const std::string name = std::string(row.pair) + " at " + std::to_string(row.degrees) + " degrees";
        EXPECT_EQ(PairLabel(shift.PairIndex), row.pair) << name;
        EXPECT_EQ(AngleDegrees.at(static_cast<std::size_t>(shift.AngleIndex)), row.degrees) << name;
        EXPECT_EQ(shift.Nominal, ColorPairs.at(static_cast<std::size_t>(shift.PairIndex)).Nominal) << name;
        EXPECT_EQ(shift.Measured, row.measured) << name;
        EXPECT_FALSE(shift.Missing) << name;
        EXPECT_NEAR(shift.DeltaE00, row.deltaE00, 1e-4) << name;
        ASSERT_TRUE(shift.DeltaUV) << name;
        EXPECT_NEAR(*shift.DeltaUV, row.deltaUV, 1e-6) << name;
        ASSERT_TRUE(shift.RelativeDeltaE00 && shift.WhiteLossPercent) << name;
        EXPECT_NEAR(*shift.RelativeDeltaE00, row.colorShift, 1e-4) << name;
        EXPECT_NEAR(*shift.WhiteLossPercent, row.whiteLoss, 1e-4) << name;
    }
    // The sample panel shows every level as itself at 0 degrees: the same colour, no difference at all.
    EXPECT_EQ(shifts[0].DeltaE00, 0.0);
    EXPECT_EQ(*shifts[0].DeltaUV, 0.0);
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
    EXPECT_NEAR(shifts[0].DeltaE00, 92.1018, 1e-4) << "by hand: CIELAB 91.0845 -53.8891 78.2628 against 0 0 0";

    std::ostringstream csv, table;
    WriteColorShiftCsv(csv, One(shifts));
    WriteColorShiftTable(table, One(shifts), DefaultVerdictLimits);
    EXPECT_TRUE(Lines(csv.str())[1].starts_with("yellow-green,0,150,255,50,0,0,0,")) << Lines(csv.str())[1];
    EXPECT_EQ(Lines(csv.str())[1].back(), ',');
    EXPECT_NE(Lines(table.str())[1].find("n/a"), std::string::npos);
}

// Every key at its nominal level, but for [R] 150 at 30 degrees (missing), [B] 50 at 10 degrees
// (invalid) and [G] 255 at 20 degrees (wrapped: 300 reads as 44, a level the file gives).
std::string FileWithGaps()
{
    std::string file;
    for (const char* channel : {"R", "G", "B"}) {
        file += std::string("[") + channel + "]\n";
        for (const int nominal : NominalLevels) {
            for (int angle = 0; angle < AngleCount; ++angle) {
                const std::string key = std::string(channel) + GradationKey(nominal, AngleSuffix(angle));
                if (key == "R150_gradation_30_degree") continue;
                const std::string value = key == "B50_gradation_10_degree" ? "abc" : key == "G255_gradation_20_degree" ? "300" : std::to_string(nominal);
                file += GradationKey(nominal, AngleSuffix(angle)) + "=" + value + "\n";
            }
        }
    }
    return file;
}

struct MissingRow {
    const char* pair;
    int degrees;
    bool missing;
    const char* tableRow;
    const char* csvRow;
};

TEST(MeasureColorShifts, AColourWithAMissingOrInvalidKeyIsNoMeasurement)
{
    const TempDir dir;
    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(dir.Write("gaps.ini", FileWithGaps()), colorimetry);
    std::ostringstream tableText, csvText;
    WriteColorShiftTable(tableText, One(shifts), DefaultVerdictLimits);
    WriteColorShiftCsv(csvText, One(shifts));
    const std::vector<std::string> table = Lines(tableText.str());
    const std::vector<std::string> csv = Lines(csvText.str());

    const std::vector<MissingRow> rows = {
        {"yellow-green", 30, true, "yellow-green     30  150 255  50  200 255  50  missing     0.0  missing  missing", "yellow-green,30,150,255,50,200,255,50,,,,0.00"},
        {"blue-purple, R 150 too", 30, true, "blue-purple      30  150  50 255  200  50 255  missing     0.0  missing  missing", "blue-purple,30,150,50,255,200,50,255,,,,0.00"},
        {"red-yellow: R 255, untouched", 30, false, "red-yellow       30  255 150  50  255 150  50     0.00     0.0     0.00   0.0000", "red-yellow,30,255,150,50,255,150,50,0.0000,0.000000,0.0000,0.00"},
        {"yellow-green, B 50 invalid", 10, true, "yellow-green     10  150 255  50  150 255 200  missing     0.0  missing  missing", "yellow-green,10,150,255,50,150,255,200,,,,0.00"},
        {"yellow-green, G 255 wrapped: a level all the same", 20, false, "yellow-green     20  150 255  50  150  44  50", "yellow-green,20,150,255,50,150,44,50,"},
        {"green-cian, G 255 wrapped", 20, false, "green-cian       20   50 255 150   50  44 150", "green-cian,20,50,255,150,50,44,150,"},
    };
    for (const MissingRow& row : rows) {
        const std::string pair = std::string(row.pair).substr(0, std::string(row.pair).find_first_of(",:"));
        int pairIndex = 0;
        while (PairLabel(pairIndex) != pair) ++pairIndex;
        const int angleIndex = row.degrees / 10;
        const TColorShift& shift = shifts[static_cast<std::size_t>(pairIndex * AngleCount + angleIndex)];
        EXPECT_EQ(shift.Missing, row.missing) << row.pair;
        EXPECT_TRUE(!row.missing || !shift.DeltaUV) << row.pair << ": no chromaticity difference where nothing was measured";
        const std::size_t line = 1 + static_cast<std::size_t>(pairIndex * (AngleCount + 2) + angleIndex);
        EXPECT_TRUE(table.at(line).starts_with(row.tableRow)) << row.pair << "\n" << table.at(line);
        EXPECT_TRUE(csv.at(1 + static_cast<std::size_t>(pairIndex * AngleCount + angleIndex)).starts_with(row.csvRow)) << row.pair;
    }
    EXPECT_EQ(table.back(), "missing: a key this colour needs is missing or invalid; Measured is what the window shows, 200 for that key.");
    EXPECT_EQ(table.size(), 1u + 48u + 6u + 5u + 3u) << "the notes once, after a blank line";
    EXPECT_EQ(table.at(9), "  widest angle by colour shift within ΔE00 3.50: 0 degrees, by white loss within 50 %: 10 degrees; by plain ΔE00: 0 "
                           "degrees, by Δu'v' 0.0100: 0 degrees")
        << "yellow-green stops before B 50, invalid at 10; the white's own G 255, wrapped at 20, ends its brightness";
}

// A panel whose every level at an angle shows as the level straight on with `factor` times its
// light (the sRGB transfer function of IEC 61966-2-1, decoded and encoded), the factor falling
// evenly from 1 at 0 degrees to `at70` at 70: a panel that only grows darker.
std::vector<TKeyEdit> DimmedTo(double at70)
{
    const auto decoded = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const auto encoded = [](double l) { return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055; };
    std::vector<TKeyEdit> edits;
    for (const char* channel : {"R", "G", "B"})
        for (const int nominal : NominalLevels)
            for (const int degrees : AngleDegrees) {
                const double factor = 1 - (1 - at70) * degrees / 70.0;
                const int level = static_cast<int>(std::lround(255 * encoded(factor * decoded(nominal / 255.0))));
                edits.push_back({channel, nominal, degrees, std::to_string(level)});
            }
    return edits;
}

struct PanelRow {
    const char* name;
    std::vector<TKeyEdit> edits;
    std::vector<int> widestByColor, widestByBrightness, widestByDeltaE00; // per pair
};

// Reviewers report the brightness lost and the colour shifted apart: a panel that only dims keeps
// every colour, however much plain ΔE00 counts the dimming; one that only shifts colour keeps its
// brightness.
TEST(JudgeViewingAngles, DimmingAndColourShiftAreJudgedApart)
{
    const std::vector<PanelRow> rows = {
        {"dims to 40 % of its light at 70 degrees, every colour kept", DimmedTo(0.4),
         {70, 70, 70, 70, 70, 70}, {50, 50, 50, 50, 50, 50}, {10, 10, 10, 10, 10, 10}},
        {"red 150 shows as 200 from 30 degrees, white kept", From("R", 150, 30, "200"),
         {20, 70, 70, 20, 70, 70}, {70, 70, 70, 70, 70, 70}, {20, 70, 70, 20, 70, 70}},
    };
    const TSrgbColorimetry colorimetry;
    for (const PanelRow& row : rows) {
        const TempDir dir;
        const std::vector<TColorShift> shifts = MeasureColorShifts(dir.Write("panel.ini", BuiltFile(row.edits)), colorimetry);
        const std::vector<TPairVerdict> verdicts = JudgeViewingAngles(shifts, DefaultVerdictLimits);
        for (const TPairVerdict& verdict : verdicts) {
            const auto pair = static_cast<std::size_t>(verdict.PairIndex);
            const std::string name = std::string(row.name) + ", " + PairLabel(verdict.PairIndex);
            EXPECT_EQ(verdict.WidestByColor, row.widestByColor[pair]) << name;
            EXPECT_EQ(verdict.WidestByBrightness, row.widestByBrightness[pair]) << name;
            EXPECT_EQ(verdict.WidestByDeltaE00, row.widestByDeltaE00[pair]) << name;
        }
    }
}

TEST(MeasureColorShifts, AFileThatCannotBeReadIsMissingEverywhere)
{
    const TSrgbColorimetry colorimetry;
    const TempDir dir;
    for (const TColorShift& shift : MeasureColorShifts(dir.Path("none.ini"), colorimetry)) EXPECT_TRUE(shift.Missing);
}

// The report takes the colours from the check it made of the file; they must be those read afresh.
TEST(MeasureColorShifts, FromTheFullCheckAsFromTheFile)
{
    const TSrgbColorimetry colorimetry;
    const TempDir dir;
    const std::vector<std::string> paths = {DataDir + "/Vastrel.ini", DataDir + "/samples/va.ini", DataDir + "/samples/ips.ini",
                                            dir.Write("gaps.ini", FileWithGaps()), dir.Write("late.ini", BuiltFile(NotMeasuredAt({0, 70})))};
    for (const std::string& path : paths) {
        const std::vector<TColorShift> fromFile = MeasureColorShifts(path, colorimetry);
        const std::vector<TColorShift> fromCheck = MeasureColorShifts(CheckMeasurementFile(path).Check, colorimetry);
        ASSERT_EQ(fromCheck.size(), fromFile.size()) << path;
        for (std::size_t i = 0; i < fromFile.size(); ++i) {
            const TColorShift& a = fromCheck[i];
            const TColorShift& b = fromFile[i];
            EXPECT_TRUE(a.PairIndex == b.PairIndex && a.AngleIndex == b.AngleIndex && a.Nominal == b.Nominal && a.Measured == b.Measured &&
                        a.Missing == b.Missing && a.DeltaE00 == b.DeltaE00 && a.DeltaUV == b.DeltaUV && a.AngleUnmeasured == b.AngleUnmeasured)
                << path << ", shift " << i;
        }
    }
}

struct MeasuredAnglesRow {
    const char* name;
    std::vector<TKeyEdit> edits;
    std::vector<int> measured; // in degrees
};

// An angle is measured where any of its nine keys stands, whatever its value; its colours lack a
// value all the same where one of their keys is not there or invalid.
TEST(MeasureColorShifts, AnAngleIsMeasuredWhereAnyOfItsKeysStands)
{
    const std::vector<MeasuredAnglesRow> rows = {
        {"every key", {}, {0, 10, 20, 30, 40, 50, 60, 70}},
        {"every 20 degrees", NotMeasuredAt({10, 30, 50, 70}), {0, 20, 40, 60}},
        {"0 degrees without keys", NotMeasuredAt({0}), {10, 20, 30, 40, 50, 60, 70}},
        {"70 degrees with [G] 150 alone", Joined(NotMeasuredAt({70}), {{"G", 150, 70, "150"}}), {0, 10, 20, 30, 40, 50, 60, 70}},
        {"70 degrees with an invalid [B] 255 alone", Joined(NotMeasuredAt({70}), {{"B", 255, 70, ""}}), {0, 10, 20, 30, 40, 50, 60, 70}},
        {"no key at all", NotMeasuredAt({0, 10, 20, 30, 40, 50, 60, 70}), {}},
    };
    const TSrgbColorimetry colorimetry;
    for (const MeasuredAnglesRow& row : rows) {
        const TempDir dir;
        const std::vector<TColorShift> shifts = MeasureColorShifts(dir.Write("Vastrel.ini", BuiltFile(row.edits)), colorimetry);
        std::vector<int> measured;
        for (const int angle : MeasuredAngles(shifts)) measured.push_back(AngleDegrees[static_cast<std::size_t>(angle)]);
        EXPECT_EQ(measured, row.measured) << row.name;
        EXPECT_EQ(EveryAngleMeasured(shifts), row.measured.size() == AngleDegrees.size()) << row.name;
        for (const TColorShift& shift : shifts) {
            const bool isMeasured = std::ranges::find(row.measured, AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]) != row.measured.end();
            EXPECT_EQ(shift.AngleUnmeasured, !isMeasured) << row.name << ", angle " << shift.AngleIndex;
            EXPECT_TRUE(isMeasured || (shift.Missing && !shift.LacksAValue() && !shift.DeltaUV)) << row.name << ", angle " << shift.AngleIndex;
        }
    }
}

// A display measured every 20 degrees: the angles between read "not measured" in the table and
// leave the measured colour and both differences empty in the CSV; the notes under the table say
// which angles the verdicts rest on.
struct UnmeasuredRow {
    const char* name;
    std::size_t line; // in the table and the CSV alike: the header, then yellow-green's rows
    const char* tableRow;
    const char* csvRow;
};

TEST(WriteColorShiftTable, AnAngleNotMeasuredReadsSoAndTheNotesNameTheAnglesMeasured)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<TReportedFile> files = {{"every_20_degrees.ini", MeasureColorShifts(Every20Degrees, colorimetry)}};
    std::ostringstream tableText, csvText;
    WriteColorShiftTable(tableText, files, DefaultVerdictLimits);
    WriteColorShiftCsv(csvText, files);
    const std::vector<std::string> table = Lines(tableText.str());
    const std::vector<std::string> csv = Lines(csvText.str());
    const std::vector<UnmeasuredRow> rows = {
        {"measured at 0", 1, "yellow-green      0  150 255  50  150 255  50     0.00     0.0     0.00   0.0000", "yellow-green,0,150,255,50,150,255,50,0.0000,0.000000,0.0000,0.00"},
        {"not measured at 10", 2, "yellow-green     10  150 255  50  not measured", "yellow-green,10,150,255,50,,,,,,,"},
        {"measured at 20", 3, "yellow-green     20  150 255  50  146 255  43     0.41     0.0     0.41   0.0020", "yellow-green,20,150,255,50,146,255,43,0.4106,0.001953,0.4106,0.00"},
        {"not measured at 70", 8, "yellow-green     70  150 255  50  not measured", "yellow-green,70,150,255,50,,,,,,,"},
    };
    for (const UnmeasuredRow& row : rows) {
        EXPECT_EQ(table.at(row.line), row.tableRow) << row.name;
        EXPECT_EQ(csv.at(row.line), row.csvRow) << row.name;
    }
    EXPECT_EQ(table.at(9), "  widest angle by colour shift within ΔE00 3.50: 60 degrees, by white loss within 50 %: 60 degrees; by plain ΔE00: 60 "
                           "degrees, by Δu'v' 0.0100: 60 degrees");
    const std::vector<std::string> notes(table.end() - 4, table.end());
    EXPECT_EQ(notes, (std::vector<std::string>{"", ShiftNote, "not measured: the file holds no key at this angle.",
                                               "every_20_degrees.ini: measured at 0, 20, 40 and 60 degrees only; its verdicts pass over the other angles."}));
}

// Beside a complete file, one not measured at 0 degrees: its columns read "not measured" padded to
// the next file's, and it has no verdict.
TEST(WriteColorShiftTable, AFileNotMeasuredAtNormalHasNoVerdictBesideAnother)
{
    const TempDir dir;
    const TSrgbColorimetry colorimetry;
    const std::vector<TReportedFile> files = {{"late.ini", MeasureColorShifts(dir.Write("late.ini", BuiltFile(NotMeasuredAt({0}))), colorimetry)},
                                              {"ips.ini", MeasureColorShifts(DataDir + "/samples/ips.ini", colorimetry)}};
    std::ostringstream out;
    WriteColorShiftTable(out, files, DefaultVerdictLimits);
    const std::vector<std::string> lines = Lines(out.str());
    EXPECT_EQ(lines.at(2), "yellow-green      0  150 255  50  not measured                                     150 255  50     0.00     0.0     0.00   0.0000");
    EXPECT_EQ(lines.at(10), "  late.ini: no verdict: 0 degrees was not measured");
    EXPECT_EQ(lines.back(), "late.ini: measured at 10, 20, 30, 40, 50, 60 and 70 degrees only; without 0 degrees it has no verdict.");
}

TEST(WriteColorShiftCsv, OneHeaderAndOneRowPerPairAndAngle)
{
    const TSrgbColorimetry colorimetry;
    std::ostringstream out;
    WriteColorShiftCsv(out, One(MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry)));
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[0], "pair,angle,nominal_r,nominal_g,nominal_b,measured_r,measured_g,measured_b,delta_e00,delta_uv,colour_shift_de00,white_loss_percent");
    EXPECT_EQ(lines[1], "yellow-green,0,150,255,50,150,255,50,0.0000,0.000000,0.0000,0.00");
    // As the first MeasureColorShifts test has them by hand.
    EXPECT_EQ(lines[48], "red-yellow,70,255,150,50,196,218,128,34.8271,0.101171,40.7456,42.00");
}

TEST(WriteColorShiftTable, AlignsOneLinePerPairAndAngle)
{
    const TSrgbColorimetry colorimetry;
    std::ostringstream out;
    WriteColorShiftTable(out, One(MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry)), DefaultVerdictLimits);
    const std::vector<std::string> lines = Lines(out.str());
    // The header, the rows, a verdict under each pair, a blank line between pairs, a blank line and the note.
    ASSERT_EQ(lines.size(), 1u + 48u + 6u + 5u + 2u);
    EXPECT_EQ(lines[0], "Pair          Angle  Nominal      Measured       Shift  Loss %     ΔE00    Δu'v'");
    EXPECT_EQ(lines[1], "yellow-green      0  150 255  50  150 255  50     0.00     0.0     0.00   0.0000");
    EXPECT_EQ(lines.back(), ShiftNote);
}

// Two and three files side by side: each file's columns under its name, the nominal colour once,
// a verdict line per file under each pair.
struct ComparisonRow {
    const char* name;
    std::vector<std::string> samples;
};

TEST(WriteColorShiftTable, SeveralFilesStandSideBySide)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<ComparisonRow> rows = {
        {"two files", {"samples/ips.ini", "samples/va.ini"}},
        {"three files", {"samples/ips.ini", "samples/va.ini", "Vastrel.ini"}},
    };
    for (const ComparisonRow& row : rows) {
        std::vector<TReportedFile> files;
        for (const std::string& sample : row.samples) files.push_back({sample, MeasureColorShifts(DataDir + "/" + sample, colorimetry)});
        std::ostringstream out;
        WriteColorShiftTable(out, files, DefaultVerdictLimits);
        const std::vector<std::string> lines = Lines(out.str());
        const std::size_t count = files.size();
        ASSERT_EQ(lines.size(), 2u + 48u + 6u * count + 5u + 2u) << row.name;
        std::string names = std::string(32, ' ');
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = row.samples[i];
            if (i + 1 < count) name.resize(47, ' ');
            names += "  " + name;
        }
        EXPECT_EQ(lines[0], names) << row.name;
        std::string header = "Pair          Angle  Nominal    ";
        for (std::size_t i = 0; i < count; ++i) header += "  Measured       Shift  Loss %     ΔE00    Δu'v'";
        EXPECT_EQ(lines[1], header) << row.name;
        for (int pair = 0; pair < PairCount; ++pair) {
            for (int angle = 0; angle < AngleCount; ++angle) {
                const std::string& line = lines.at(2 + static_cast<std::size_t>(pair) * (AngleCount + 1 + count) + static_cast<std::size_t>(angle));
                EXPECT_TRUE(line.starts_with(PairLabel(pair))) << row.name << ": " << line;
                for (const TReportedFile& file : files) {
                    const TColorShift& shift = file.Shifts[static_cast<std::size_t>(pair * AngleCount + angle)];
                    char measured[60];
                    std::snprintf(measured, sizeof measured, "  %3d %3d %3d  %7.2f  %6.1f  %7.2f", int{GetRValue(shift.Measured)},
                                  int{GetGValue(shift.Measured)}, int{GetBValue(shift.Measured)}, *shift.RelativeDeltaE00,
                                  *shift.WhiteLossPercent, shift.DeltaE00);
                    EXPECT_NE(line.find(measured), std::string::npos) << row.name << ": " << file.Name << " in " << line;
                }
            }
            const std::string& firstVerdict = lines.at(2 + static_cast<std::size_t>(pair) * (AngleCount + 1 + count) + AngleCount);
            EXPECT_TRUE(firstVerdict.starts_with("  " + row.samples[0] + ": widest angle by colour shift within ΔE00 3.50: ")) << row.name << ": " << firstVerdict;
        }
    }
}

TEST(WriteColorShiftCsv, SeveralFilesLeadEachRowWithTheFile)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(DataDir + "/samples/ips.ini", colorimetry);
    std::ostringstream out;
    WriteColorShiftCsv(out, {{"ips.ini", shifts}, {"my, \"best\" display.ini", shifts}});
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 1u + 96u);
    EXPECT_EQ(lines[0], "file,pair,angle,nominal_r,nominal_g,nominal_b,measured_r,measured_g,measured_b,delta_e00,delta_uv,colour_shift_de00,white_loss_percent");
    EXPECT_EQ(lines[1], "ips.ini,yellow-green,0,150,255,50,150,255,50,0.0000,0.000000,0.0000,0.00");
    EXPECT_EQ(lines[49], "\"my, \"\"best\"\" display.ini\",yellow-green,0,150,255,50,150,255,50,0.0000,0.000000,0.0000,0.00");
}

} // namespace
