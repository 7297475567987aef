// The page as a browser would read it: nothing fetched from elsewhere, every measured colour as a
// cell of its exact colour in order beside its nominal one, the file names and their comments
// escaped, the limits, date and version named, and angles not measured shown as such.
#include "tools/vastrel-tool/report/ReportPage.h"

#include "picture/MeasurementFile.h"
#include "support/TempDir.h"
#include "tool/report/BuiltMeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/Base64.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;
const std::string Every20Degrees = std::string(VASTREL_TOOL_FIXTURES) + "/every_20_degrees.ini";
const TPng Picture = {0x89, 'P', 'N', 'G'};

std::string Hex(TColor color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", int{GetRValue(color)}, int{GetGValue(color)}, int{GetBValue(color)});
    return text;
}

// Each file's window pictures at the angles given, as GatherPageContent picks them.
std::string Page(const std::vector<TReportedFile>& files, const TProvenance& provenance = {},
                 const std::vector<int>& windowDegrees = {0, 70})
{
    std::vector<TWindowPicture> windows;
    for (const int degrees : windowDegrees) windows.push_back({degrees, Picture});
    const TPageChart chart{Picture, {340, 260}};
    TReportPageContent content{.Files = {}, .Limits = {2.5, 0.02, 40}, .WindowPair = 3, .ShiftChart = chart, .LossChart = chart,
                               .Chromaticity = chart, .Date = "2026-01-31", .Version = "9.8.7"};
    for (const TReportedFile& file : files) content.Files.push_back({file, file.Name, provenance, windows});
    std::ostringstream out;
    WriteReportPage(out, content);
    return out.str();
}

std::vector<std::string> All(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> found;
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression); match != std::sregex_iterator(); ++match)
        found.push_back((*match)[1]);
    return found;
}

TEST(WriteReportPage, FetchesNothingFromElsewhere)
{
    const TSrgbColorimetry colorimetry;
    const std::string page = Page({{"ips.ini", MeasureColorShifts(DataDir + "/samples/ips.ini", colorimetry)}});
    const std::vector<std::string> addresses = All(page, R"((?:src|href|action|srcset|poster|data)\s*=\s*"([^"]*)\")");
    EXPECT_EQ(addresses.size(), 5u) << "the two charts, the diagram and the window twice";
    for (const std::string& address : addresses) EXPECT_EQ(address, "data:image/png;base64," + Base64(Picture));
    for (const char* outside : {"http:", "https:", "url(", "@import", "<link", "<script", "<iframe", "<object", "<embed", "//"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
    EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
}

TEST(WriteReportPage, EveryMeasuredColourIsACellOfItsExactColourBesideTheNominal)
{
    const TempDir dir;
    const TSrgbColorimetry colorimetry;
    // [G] 255 at 40 degrees missing: yellow-green and green-cian show what the window shows there.
    std::string gap;
    for (const char* channel : {"R", "G", "B"}) {
        gap += std::string("[") + channel + "]\n";
        for (const int nominal : NominalLevels)
            for (int angle = 0; angle < AngleCount; ++angle)
                if (!(channel == std::string("G") && nominal == 255 && angle == 4))
                    gap += GradationKey(nominal, AngleSuffix(angle)) + "=" + std::to_string(nominal + (nominal < 255 ? angle : -angle)) + "\n";
    }
    const std::vector<TReportedFile> files = {{"va.ini", MeasureColorShifts(DataDir + "/samples/va.ini", colorimetry)},
                                              {"gap.ini", MeasureColorShifts(dir.Write("gap.ini", gap), colorimetry)}};
    const std::string page = Page(files);
    const std::vector<std::string> cells = All(page, R"rx(<td class="(swatch[^"]*)" style="background-color:#[0-9a-f]{6}")rx");
    const std::vector<std::string> colours = All(page, R"rx(<td class="swatch[^"]*" style="background-color:(#[0-9a-f]{6})")rx");
    ASSERT_EQ(colours.size(), files.size() * PairCount * (1 + AngleCount));
    std::size_t cell = 0;
    for (const TReportedFile& file : files) {
        for (int pair = 0; pair < PairCount; ++pair) {
            EXPECT_EQ(cells[cell], "swatch nominal") << file.Name << " " << PairLabel(pair);
            EXPECT_EQ(colours[cell++], Hex(ColorPairs[static_cast<std::size_t>(pair)].Nominal)) << file.Name << " " << PairLabel(pair);
            for (int angle = 0; angle < AngleCount; ++angle) {
                const TColorShift& shift = file.Shifts[static_cast<std::size_t>(pair * AngleCount + angle)];
                EXPECT_EQ(cells[cell], shift.Missing ? "swatch missing" : "swatch") << file.Name << " " << PairLabel(pair) << " " << angle;
                EXPECT_EQ(colours[cell++], Hex(shift.Measured)) << file.Name << " " << PairLabel(pair) << " " << angle;
            }
        }
    }
    EXPECT_EQ(std::count(cells.begin(), cells.end(), "swatch missing"), 2);
}

TEST(WriteReportPage, NamesFilesCommentsLimitsDateAndVersionEscaped)
{
    const TSrgbColorimetry colorimetry;
    const std::string page = Page({{"<b>&\"x\".ini", MeasureColorShifts(DataDir + "/samples/ips.ini", colorimetry)}},
                                  {.Display = "", .Notes = {}, .Comments = {"Panel: <IPS> & co", "Bought 2026", "", "Shape: flat"}});
    EXPECT_EQ(page.find("<b>&"), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;&amp;&quot;x&quot;.ini"), std::string::npos);
    EXPECT_NE(page.find("<p>Panel: &lt;IPS&gt; &amp; co<br>Bought 2026</p>\n<p>Shape: flat</p>"), std::string::npos)
        << "a line a line, a blank line between paragraphs";
    EXPECT_NE(page.find("within ΔE00 2.50; by <strong>brightness</strong>, the white's loss of luminance, within 40 %"), std::string::npos);
    EXPECT_NE(page.find("ΔE00 2.50, Δu'v' 0.0200 and a white loss of 40 % are marked"), std::string::npos);
    EXPECT_NE(page.find("Reported 2026-01-31 by vastrel-tool 9.8.7"), std::string::npos);
    EXPECT_NE(page.find("blue-purple at 70°"), std::string::npos) << "the window's pair and widest angle";
}

struct UnmeasuredPageRow {
    const char* name;
    const std::string& page;
    std::string text;
    bool present;
};

TEST(WriteReportPage, AnAngleNotMeasuredIsADashedEmptyCellAndTheWordsNameTheAnglesMeasured)
{
    const TempDir dir;
    const TSrgbColorimetry colorimetry;
    const std::string every20 = Page({{"every_20_degrees.ini", MeasureColorShifts(Every20Degrees, colorimetry)}}, {}, {0, 60});
    const std::string late =
        Page({{"late.ini", MeasureColorShifts(dir.Write("late.ini", BuiltFile(NotMeasuredAt({0}))), colorimetry)}}, {}, {10, 70});
    const std::string complete = Page({{"ips.ini", MeasureColorShifts(DataDir + "/samples/ips.ini", colorimetry)}});
    const std::vector<UnmeasuredPageRow> rows = {
        {"the lede spans the angles measured", every20, "change their colour from 0° to 60° off the display's normal", true},
        {"reaching it passes", every20, "<td class=\"pass\">60°</td>", true},
        {"the colour of a pass explained", every20, "<span class=\"pass\">Green</span>: within the limit up to 60°, the widest angle measured.", true},
        {"the angles the verdicts rest on", every20,
         "<p class=\"note\">every_20_degrees.ini: measured at 0, 20, 40 and 60 degrees only; its verdicts pass over the other angles.</p>", true},
        {"the diagram's caption", every20, "u'v' diagram of the colours the levels imply, from 0° to 60°", true},
        {"the diagram's text for those who cannot see it", every20, "each pair's path from 0 to 60 degrees\"", true},
        {"an unmeasured swatch: no colour, a mark of its own", every20, "<td class=\"swatch unmeasured\" title=\"10° not measured\"></td>", true},
        {"the mark's style", every20, ".swatches td.unmeasured { background: none; border: 2px dashed", true},
        {"the swatches' legend", every20, "the colour the display shows at 0° to 60°. Hatched: a value this colour needs is missing, and the cell "
                                          "shows what the program shows then. Dashed and empty: the angle was not measured.</p>", true},
        {"the window at the widest angle measured", every20, "blue-purple at 60°</figcaption>", true},
        {"no window at 70", every20, "blue-purple at 70°", false},
        {"the numbers", every20, "<td class=\"unmeasured\" colspan=\"5\">not measured</td>", true},
        {"never the window's 200 200 200 as a colour", every20, "#c8c8c8", false},
        {"no verdict without 0 degrees", late, "<td>no verdict</td><td>no verdict</td>", true},
        {"the charts at the size they are shown", complete, "width=\"340\" height=\"260\"", true},
        {"a hint that wide tables scroll", complete, "<p class=\"scroll-hint\">", true},
        {"why not", late, "late.ini: measured at 10, 20, 30, 40, 50, 60 and 70 degrees only; without 0 degrees it has no verdict.", true},
        {"a complete file's page as it was, without the mark's style", complete, "unmeasured", false},
    };
    for (const UnmeasuredPageRow& row : rows) EXPECT_EQ(row.page.find(row.text) != std::string::npos, row.present) << row.name;
}

// Where fill was told the display and notes: the display names the file's parts of the page, the
// notes stand as its description, one paragraph each, and the file's name, never a folder, beside.
TEST(WriteReportPage, TheDisplaysNameHeadsItsPartsAndItsNotesDescribeIt)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(DataDir + "/samples/ips.ini", colorimetry);
    const std::string page = Page({{"ips.ini", shifts}}, {.Display = "Acme <27> IPS", .Notes = {"Left to right.", "Factory mode & 50 %"}, .Comments = {}});
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"the title", "<title>Viewing-angle colour shift: Acme &lt;27&gt; IPS</title>"},
        {"the verdict's column", "<th colspan=\"2\">Acme &lt;27&gt; IPS</th>"},
        {"the file's heading and its name under it", "<h2>Acme &lt;27&gt; IPS</h2>\n<p class=\"meta\">ips.ini</p>\n"},
        {"a paragraph per note", "<p>Left to right.</p>\n<p>Factory mode &amp; 50 %</p>\n"},
    };
    for (const auto& [name, text] : rows) EXPECT_NE(page.find(text), std::string::npos) << name;
    EXPECT_EQ(page.find("comments</summary>"), std::string::npos) << "no other comments, no box for them";
}

} // namespace
