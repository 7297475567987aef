// The u'v' diagram: every measured colour where the report's own conversion puts it, a gap for a
// missing one or an angle not measured, a title that spans the angles measured, each nominal
// colour ringed, sRGB's gamut at the primaries, and a plane drawn with equal scales.
#include "tools/vastrel-tool/report/ChromaticityDiagram.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/report/ChartPicture.h"
#include "support/TempDir.h"
#include "tool/report/BuiltMeasurementFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;

std::vector<TReportedFile> Samples()
{
    const TSrgbColorimetry colorimetry;
    return {{.Name = "ips.ini", .Shifts = MeasureColorShifts(DataDir + "/samples/ips.ini", colorimetry)},
            {.Name = "va.ini", .Shifts = MeasureColorShifts(DataDir + "/samples/va.ini", colorimetry)}};
}

const TChartSeries& PathOf(const TChart& chart, std::size_t fileIndex, int pairIndex)
{
    return chart.Series[1 + fileIndex * PairCount + static_cast<std::size_t>(pairIndex)];
}

TEST(ChromaticityChart, PlacesEachMeasuredColourAtItsChromaticity)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<TReportedFile> files = Samples();
    const TChart chart = ChromaticityChart(files, colorimetry);
    EXPECT_TRUE(chart.EqualScales);
    for (std::size_t file = 0; file < files.size(); ++file)
        for (const TColorShift& shift : files[file].Shifts) {
            const auto& point = PathOf(chart, file, shift.PairIndex).Points[static_cast<std::size_t>(shift.AngleIndex)];
            const std::optional<TUcsChromaticity> expected = colorimetry.Chromaticity(shift.Measured);
            ASSERT_TRUE(point && expected) << files[file].Name << " pair " << shift.PairIndex << " angle " << shift.AngleIndex;
            EXPECT_EQ(point->X, expected->u);
            EXPECT_EQ(point->Y, expected->v);
        }
}

// A missing colour and black (no chromaticity) are gaps; the rest of the path stays.
TEST(ChromaticityChart, LeavesAGapWhereAColourIsMissingOrBlack)
{
    const TSrgbColorimetry colorimetry;
    std::vector<TReportedFile> files = Samples();
    for (TColorShift& shift : files[1].Shifts) {
        if (shift.PairIndex == 2 && shift.AngleIndex == 3) shift.Missing = true;
        if (shift.PairIndex == 4 && shift.AngleIndex == 6) shift.Measured = RGB(0, 0, 0);
    }
    const TChart chart = ChromaticityChart(files, colorimetry);
    EXPECT_FALSE(PathOf(chart, 1, 2).Points[3].has_value()) << "missing";
    EXPECT_FALSE(PathOf(chart, 1, 4).Points[6].has_value()) << "black";
    EXPECT_TRUE(PathOf(chart, 1, 2).Points[2].has_value());
    EXPECT_TRUE(PathOf(chart, 0, 2).Points[3].has_value()) << "the other file's path whole";
}

struct SpanRow {
    const char* name;
    std::vector<std::string> files; // of the fixtures' folder, or built with the angles left out
    std::string title;
};

TEST(ChromaticityChart, SpansTheAnglesAnyFileWasMeasuredAtAndLeavesTheOthersOut)
{
    const TempDir dir;
    const TSrgbColorimetry colorimetry;
    const std::string every20 = std::string(VASTREL_TOOL_FIXTURES) + "/every_20_degrees.ini";
    const std::string late = dir.Write("late.ini", BuiltFile(NotMeasuredAt({0, 10, 70})));
    const std::string heading = "u\u2032v\u2032 the levels imply, ";
    const std::vector<SpanRow> rows = {
        {"complete", {DataDir + "/samples/ips.ini"}, heading + "0\u00B0 to 70\u00B0"},
        {"every 20 degrees", {every20}, heading + "0\u00B0 to 60\u00B0"},
        {"from 20 to 60 degrees", {late}, heading + "20\u00B0 to 60\u00B0"},
        {"both: the angles of either", {every20, late}, heading + "0\u00B0 to 60\u00B0"},
    };
    for (const SpanRow& row : rows) {
        std::vector<TReportedFile> files;
        for (const std::string& path : row.files) files.push_back({.Name = path, .Shifts = MeasureColorShifts(path, colorimetry)});
        const TChart chart = ChromaticityChart(files, colorimetry);
        EXPECT_EQ(chart.Title, row.title) << row.name;
        for (std::size_t file = 0; file < files.size(); ++file)
            for (const TColorShift& shift : files[file].Shifts)
                EXPECT_EQ(PathOf(chart, file, shift.PairIndex).Points[static_cast<std::size_t>(shift.AngleIndex)].has_value(),
                          !shift.AngleUnmeasured)
                    << row.name << ", file " << file << ", pair " << shift.PairIndex << ", angle " << shift.AngleIndex;
    }
}

// The corners lie on the primaries' u'v' from their IEC 61966-2-1 chromaticities: the diagram
// shows the light as the display emits it, not adapted to D50.
TEST(ChromaticityChart, DrawsSrgbsGamutThroughItsPrimaries)
{
    const struct {
        const char* name;
        double x, y;
    } primaries[] = {{"red", 0.64, 0.33}, {"green", 0.30, 0.60}, {"blue", 0.15, 0.06}};
    const TSrgbColorimetry colorimetry;
    const TChart chart = ChromaticityChart({}, colorimetry);
    const TChartSeries& gamut = chart.Series.front();
    ASSERT_EQ(gamut.Points.size(), std::size_t{4});
    EXPECT_EQ(gamut.Points.front()->X, gamut.Points.back()->X) << "closed";
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const auto& primary = primaries[corner];
        const double denominator = -2 * primary.x + 12 * primary.y + 3;
        EXPECT_NEAR(gamut.Points[corner]->X, 4 * primary.x / denominator, 1e-4) << primary.name;
        EXPECT_NEAR(gamut.Points[corner]->Y, 9 * primary.y / denominator, 1e-4) << primary.name;
    }
}

TEST(ChromaticityDiagram, RingsEachNominalColourOnAPlaneOfEqualScales)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<TReportedFile> files = Samples();
    const TChart chart = ChromaticityChart(files, colorimetry);
    const TBitmap picture = DrawChartPicture(chart, PageDiagramPicture);
    const int ratio = PageDiagramPicture.PixelRatio;

    TBitmap scratch(10, 10, clWhite);
    TCanvas canvas(scratch, [] {}, 96.0 * ratio);
    const TChartLayout layout(canvas, chart, ChartPictureBounds(PageDiagramPicture));
    EXPECT_NEAR(layout.PlotArea.Width() / (layout.XScale.Max - layout.XScale.Min),
                layout.PlotArea.Height() / (layout.YScale.Max - layout.YScale.Min), 2.0);
    for (const TColorPair& pair : ColorPairs) {
        const TUcsChromaticity nominal = *colorimetry.Chromaticity(pair.Nominal);
        const TPoint centre = layout.ToPixel({nominal.u, nominal.v});
        // The ring's black outline on the circle of its radius, to the left and right of the centre.
        int black = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (const int dx : {-18, -17, -16, -15, 15, 16, 17, 18}) black += picture.Pixel(centre.X + dx, centre.Y + dy) == clBlack;
        EXPECT_GE(black, 8) << pair.Name;
    }
}

} // namespace
