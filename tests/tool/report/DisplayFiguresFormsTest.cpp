// The display's figures as the text table, the CSV file and the page's section write them.
#include "tools/vastrel-tool/report/DisplayFiguresCsv.h"
#include "tools/vastrel-tool/report/DisplayFiguresSection.h"
#include "tools/vastrel-tool/report/DisplayFiguresTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Straight on with a white patch and every figure; at 40 degrees from CSV-like readings: white from
// the primaries, no chromaticity, no grey.
std::vector<TAngleFigures> TwoAngles()
{
    TAngleFigures straightOn{.Degrees = 0, .Source = "a&b.ti3", .Scale = TLuminanceScale::Absolute};
    straightOn.White = 250;
    straightOn.WhiteLossPercent = 0;
    straightOn.Black = 0.25;
    straightOn.BlackRise = 1;
    straightOn.Contrast = 1000;
    straightOn.ChannelGamma = {2.2, 2.21, 2.19};
    straightOn.GreyGamma = 2.2;
    straightOn.PrimaryUv = {TUcsChromaticity{0.4507, 0.5229}, TUcsChromaticity{0.125, 0.5625}, TUcsChromaticity{0.1754, 0.1579}};
    straightOn.WhiteUv = TUcsChromaticity{0.1978, 0.4683};
    straightOn.WhiteShiftUv = 0;
    TAngleFigures at40{.Degrees = 40, .Source = "<40>.csv", .Scale = TLuminanceScale::Relative};
    at40.White = 90.5;
    at40.WhiteFromPrimaries = true;
    at40.Black = 0.3;
    at40.Contrast = 90.5 / 0.3;
    at40.ChannelGamma = {2.5, std::nullopt, 2.4};
    return {straightOn, at40};
}

TEST(DisplayFiguresTable, ColumnsAlignAndAnAbsentFigureReadsADash)
{
    std::ostringstream out;
    WriteDisplayFigures(out, TwoAngles());
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[1], "Angle    Y unit   White  Loss %   Black  Rise  Contrast  Gamma R  Gamma G  Gamma B  Gamma grey");
    EXPECT_EQ(lines[2], "    0     cd/m²  250.00     0.0  0.2500  1.00    1000:1     2.20     2.21     2.19        2.20");
    EXPECT_EQ(lines[3], "   40  relative  90.50*       —  0.3000     —    302:1*     2.50        —     2.40           —");
}

TEST(DisplayFiguresTable, TheNotesNameTheFilesAndExplainTheMarks)
{
    std::ostringstream out;
    WriteDisplayFigures(out, TwoAngles());
    const std::string text = out.str();
    EXPECT_NE(text.find("readings at 0 degrees: a&b.ti3\nreadings at 40 degrees: <40>.csv\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n*: no white patch; white is red, green and blue at 255 less twice black"), std::string::npos) << text;
    EXPECT_NE(text.find("\n—: not measured"), std::string::npos) << text;
    std::ostringstream withWhite;
    WriteDisplayFigures(withWhite, {TwoAngles().front()});
    EXPECT_EQ(withWhite.str().find("\n*:"), std::string::npos) << "no mark to explain";
}

TEST(DisplayFiguresCsv, AnAbsentFigureIsAnEmptyCell)
{
    std::ostringstream out;
    WriteDisplayFiguresCsv(out, TwoAngles());
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "angle,luminance_unit,white_source,white_y,white_loss_percent,black_y,black_rise,contrast,gamma_r,gamma_g,gamma_b,"
                        "gamma_grey,red_u,red_v,green_u,green_v,blue_u,blue_v,white_u,white_v,white_delta_uv,readings");
    EXPECT_EQ(lines[1], "0,cd/m²,patch,250.0000,0.00,0.250000,1.0000,1000.0,2.200,2.210,2.190,2.200,0.450700,0.522900,0.125000,0.562500,"
                        "0.175400,0.157900,0.197800,0.468300,0.000000,a&b.ti3");
    EXPECT_EQ(lines[2], "40,relative,primaries,90.5000,,0.300000,,301.7,2.500,,2.400,,,,,,,,,,,<40>.csv");
}

TEST(DisplayFiguresSection, EscapesTheFileNamesAndSaysWhyThereIsNoDiagram)
{
    std::ostringstream out;
    WriteDisplayFiguresSection(out, TwoAngles(), {});
    const std::string html = out.str();
    EXPECT_NE(html.find("<td>a&amp;b.ti3</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>&lt;40&gt;.csv</td>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<40>"), std::string::npos);
    EXPECT_NE(html.find("<td>90.50*</td>"), std::string::npos);
    EXPECT_NE(html.find("No chromaticity"), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);

    std::ostringstream withDiagram;
    WriteDisplayFiguresSection(withDiagram, TwoAngles(), {{0x89, 'P', 'N', 'G'}, {340, 340}});
    EXPECT_NE(withDiagram.str().find("<img src=\"data:image/png;base64,iVBORw==\" width=\"340\" height=\"340\""), std::string::npos);
}

} // namespace
