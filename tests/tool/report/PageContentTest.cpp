// What the page gathers beside the numbers: the window's pictures at the first and the widest
// angle each file was measured at, never at one it was not.
#include "tools/vastrel-tool/report/PageContent.h"

#include "picture/MeasurementFile.h"
#include "support/TempDir.h"
#include "tool/report/BuiltMeasurementFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct WindowRow {
    const char* name;
    std::string path; // empty: built with the angles left out
    std::vector<int> notMeasured;
    std::vector<int> windows; // in degrees
};

TEST(GatherPageContent, ShowsTheWindowAtTheFirstAndTheWidestAngleMeasured)
{
    const TempDir dir;
    const TSrgbColorimetry colorimetry;
    const std::vector<WindowRow> rows = {
        {"complete", std::string(VASTREL_DATA_DIR) + "/Vastrel.ini", {}, {0, 70}},
        {"every 20 degrees", std::string(VASTREL_TOOL_FIXTURES) + "/every_20_degrees.ini", {}, {0, 60}},
        {"0 and 70 degrees not measured", "", {0, 70}, {10, 60}},
        {"30 degrees alone", "", {0, 10, 20, 40, 50, 60, 70}, {30}},
        {"no angle", "", {0, 10, 20, 30, 40, 50, 60, 70}, {}},
    };
    for (const WindowRow& row : rows) {
        const std::string path = row.path.empty() ? dir.Write("Vastrel.ini", BuiltFile(NotMeasuredAt(row.notMeasured))) : row.path;
        const TReportPageContent content = GatherPageContent({.Files = {{path, MeasureColorShifts(path, colorimetry)}}, .Limits = DefaultVerdictLimits, .Figures = {}});
        ASSERT_EQ(content.Files.size(), 1u) << row.name;
        std::vector<int> windows;
        for (const TWindowPicture& window : content.Files[0].Windows) {
            windows.push_back(window.Degrees);
            EXPECT_FALSE(window.Png.empty()) << row.name << " at " << window.Degrees;
        }
        EXPECT_EQ(windows, row.windows) << row.name;
    }
}

TEST(FileTextAsUtf8, OneCodePageForTheWholeFile)
{
    const struct {
        const char* name;
        std::string bytes, text;
    } rows[] = {
        {"UTF-8 stays", "; f\xC3\xBCr \xE2\x82\xAC\n[R]\n", "; f\xC3\xBCr \xE2\x82\xAC\n[R]\n"},
        {"Windows-1252 becomes UTF-8", "; f\xFCr \x80 \x93x\x94\n", "; f\xC3\xBCr \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D\n"},
        {"a byte not UTF-8 anywhere makes all of it Windows-1252", "; \xC3\xBC\n; \xFC\n", "; \xC3\x83\xC2\xBC\n; \xC3\xBC\n"},
    };
    for (const auto& row : rows) EXPECT_EQ(FileTextAsUtf8(row.bytes), row.text) << row.name;
}

} // namespace
