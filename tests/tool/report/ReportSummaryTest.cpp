// The verdicts alone, as text and as CSV: one row per file and pair, the limits used, an empty
// angle where 0 degrees already fails, file names as given, and the angles each verdict rests on.
#include "tools/vastrel-tool/report/ReportSummary.h"

#include "picture/MeasurementFile.h"
#include "support/TempDir.h"
#include "tool/report/BuiltMeasurementFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;
const std::string Every20Degrees = std::string(VASTREL_TOOL_FIXTURES) + "/every_20_degrees.ini";
const std::string EveryAngle = "0 10 20 30 40 50 60 70";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Every key at its nominal level, a display that never shifts, but for [B] 50 at 0 degrees.
std::string FailsAtNormal()
{
    std::string file;
    for (const char* channel : {"R", "G", "B"}) {
        file += std::string("[") + channel + "]\n";
        for (const int nominal : NominalLevels)
            for (int angle = 0; angle < AngleCount; ++angle)
                file += GradationKey(nominal, AngleSuffix(angle)) + "=" + (channel == std::string("B") && nominal == 50 && angle == 0 ? "120" : std::to_string(nominal)) + "\n";
    }
    return file;
}

struct SummaryRow {
    const char* name;
    TVerdictLimits limits;
    std::size_t line; // in the CSV
    std::string expected;
};

TEST(WriteVerdictCsv, OneRowPerFileAndPair)
{
    const TempDir dir;
    const TSrgbColorimetry colorimetry;
    const std::vector<TReportedFile> files = {
        {"ips.ini", MeasureColorShifts(DataDir + "/samples/ips.ini", colorimetry)},
        {"dir/fails, at 0.ini", MeasureColorShifts(dir.Write("fails.ini", FailsAtNormal()), colorimetry)},
        {"every_20_degrees.ini", MeasureColorShifts(Every20Degrees, colorimetry)},
        {"late.ini", MeasureColorShifts(dir.Write("late.ini", BuiltFile(NotMeasuredAt({0, 70}))), colorimetry)},
    };
    const std::vector<SummaryRow> rows = {
        {"the header", DefaultVerdictLimits, 0, "file,pair,max_de00,max_duv,widest_angle_de00,widest_angle_duv,measured_angles,max_white_loss_percent,"
                                                  "widest_angle_colour,widest_angle_brightness"},
        {"the default limits written as used", DefaultVerdictLimits, 1, "ips.ini,yellow-green,3.50,0.0100,70,70," + EveryAngle + ",50,70,70"},
        {"a stricter ΔE00 ends the run earlier", {1.0, 0.01, 50}, 1, "ips.ini,yellow-green,1.00,0.0100,40,70," + EveryAngle + ",50,50,70"},
        {"a stricter white loss ends the brightness run earlier", {3.5, 0.01, 5}, 1, "ips.ini,yellow-green,3.50,0.0100,70,70," + EveryAngle + ",5,70,50"},
        {"limits of 0 pass only what does not move", {0, 0, 0}, 1, "ips.ini,yellow-green,0.00,0.0000,0,0," + EveryAngle + ",0,0,0"},
        {"blue 50 off at 0 degrees: no angle, a quoted name", DefaultVerdictLimits, 7, "\"dir/fails, at 0.ini\",yellow-green,3.50,0.0100,,," + EveryAngle + ",50,,70"},
        {"a pair without blue 50 still passes", DefaultVerdictLimits, 8, "\"dir/fails, at 0.ini\",green-cian,3.50,0.0100,70,70," + EveryAngle + ",50,70,70"},
        {"measured every 20 degrees: judged over those", DefaultVerdictLimits, 13, "every_20_degrees.ini,yellow-green,3.50,0.0100,60,60,0 20 40 60,50,60,60"},
        {"measured every 20 degrees, failing at 40", DefaultVerdictLimits, 18, "every_20_degrees.ini,red-yellow,3.50,0.0100,40,40,0 20 40 60,50,40,60"},
        {"0 degrees not measured: no verdict", DefaultVerdictLimits, 19, "late.ini,yellow-green,3.50,0.0100,,,10 20 30 40 50 60,50,,"},
    };
    for (const SummaryRow& row : rows) {
        std::ostringstream out;
        WriteVerdictCsv(out, files, row.limits);
        const std::vector<std::string> lines = Lines(out.str());
        ASSERT_EQ(lines.size(), 1u + 24u) << row.name;
        EXPECT_EQ(lines.at(row.line), row.expected) << row.name;
    }
}

TEST(WriteVerdictSummary, NamesTheLimitsThenOneLinePerFileAndPair)
{
    const TSrgbColorimetry colorimetry;
    std::ostringstream out;
    WriteVerdictSummary(out, {{"samples/va.ini", MeasureColorShifts(DataDir + "/samples/va.ini", colorimetry)}}, DefaultVerdictLimits);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 7u + 6u);
    EXPECT_EQ(lines[1], "  Colour      the colour shift, the white's dimming divided out, within ΔE00 3.50");
    EXPECT_EQ(lines[2], "  Brightness  the white's loss of luminance within 50 %");
    EXPECT_EQ(lines[6], "File            Pair          Colour  Brightness  ΔE00  Δu'v'");
    EXPECT_EQ(lines[7], "samples/va.ini  yellow-green    20          70    20     20");
    EXPECT_EQ(lines[9], "samples/va.ini  cian-blue       10          70    10      0") << "within Δu'v' at 0 degrees alone";
}

// Under the table, one line per file not measured at every angle.
TEST(WriteVerdictSummary, NamesTheAnglesEachIncompleteFileWasMeasuredAt)
{
    const TempDir dir;
    const TSrgbColorimetry colorimetry;
    std::ostringstream out;
    WriteVerdictSummary(out,
                        {{"every_20_degrees.ini", MeasureColorShifts(Every20Degrees, colorimetry)},
                         {"samples/va.ini", MeasureColorShifts(DataDir + "/samples/va.ini", colorimetry)},
                         {"late.ini", MeasureColorShifts(dir.Write("late.ini", BuiltFile(NotMeasuredAt({0}))), colorimetry)}},
                        DefaultVerdictLimits);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 7u + 18u + 3u);
    EXPECT_EQ(lines[7], "every_20_degrees.ini  yellow-green    60          60    60     60");
    EXPECT_EQ(lines[19], "late.ini              yellow-green     -           -     -      -") << "no verdict";
    EXPECT_EQ(lines[25], "");
    EXPECT_EQ(lines[26], "every_20_degrees.ini: measured at 0, 20, 40 and 60 degrees only; its verdicts pass over the other angles.");
    EXPECT_EQ(lines[27], "late.ini: measured at 10, 20, 30, 40, 50, 60 and 70 degrees only; without 0 degrees it has no verdict.");
}

} // namespace
