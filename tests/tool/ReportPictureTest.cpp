// The report's picture: its size, each patch in the nominal and the measured colour, the chart's
// line for each pair, and a missing colour hatched and left out of its line.
#include "tools/vastrel-tool/ReportPicture.h"

#include "picture/GradationLevels.h"

#include <gtest/gtest.h>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;

std::vector<TColorShift> SampleShifts()
{
    const TSrgbColorimetry colorimetry;
    return MeasureColorShifts(DataDir + "/samples/va.ini", colorimetry);
}

// The rectangle's centre and its four corner pixels.
std::vector<TPoint> Probes(const TRect& area)
{
    return {{(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2}, {area.Left, area.Top}, {area.Right - 1, area.Top},
            {area.Left, area.Bottom - 1}, {area.Right - 1, area.Bottom - 1}};
}

int Count(const TBitmap& bitmap, const TRect& area, TColor colour)
{
    int found = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) found += bitmap.Pixel(x, y) == colour;
    return found;
}

TEST(DrawReportPicture, PatchesShowTheNominalAndTheMeasuredColour)
{
    const std::vector<TColorShift> shifts = SampleShifts();
    const TBitmap picture = DrawReportPicture(shifts, "va.ini");
    ASSERT_EQ(picture.Width(), ReportLayout::ImageSize().Width);
    ASSERT_EQ(picture.Height(), ReportLayout::ImageSize().Height);
    for (const TColorShift& shift : shifts) {
        for (const TPoint& point : Probes(ReportLayout::NominalHalf(shift.PairIndex, shift.AngleIndex)))
            EXPECT_EQ(picture.Pixel(point.X, point.Y), shift.Nominal) << shift.PairIndex << " " << shift.AngleIndex;
        for (const TPoint& point : Probes(ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex)))
            EXPECT_EQ(picture.Pixel(point.X, point.Y), shift.Measured) << shift.PairIndex << " " << shift.AngleIndex;
    }
}

TEST(DrawReportPicture, TheChartDrawsEachPairInItsNominalColour)
{
    const TSrgbColorimetry colorimetry;
    const TBitmap picture = DrawReportPicture(MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry), "Vastrel.ini");
    const TRect chart = ReportLayout::Chart();
    ASSERT_LE(chart.Right, picture.Width());
    ASSERT_LE(chart.Bottom, picture.Height());
    for (int pair = 0; pair < PairCount; ++pair)
        EXPECT_GT(Count(picture, chart, ColorPairs[static_cast<std::size_t>(pair)].Nominal), 100) << PairLabel(pair);
}

TEST(ReportChart, HasOneSeriesPerPairWithAPointPerAngle)
{
    const std::vector<TColorShift> shifts = SampleShifts();
    const TChart chart = ReportChart(shifts);
    ASSERT_EQ(chart.Series.size(), std::size_t{PairCount});
    for (const TColorShift& shift : shifts) {
        const auto& point = chart.Series[static_cast<std::size_t>(shift.PairIndex)].Points[static_cast<std::size_t>(shift.AngleIndex)];
        ASSERT_TRUE(point.has_value()) << shift.PairIndex << " " << shift.AngleIndex;
        EXPECT_EQ(point->X, AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]);
        EXPECT_EQ(point->Y, shift.DeltaE00);
    }
}

// Cyan-blue at 30 degrees missing: its patch hatched, its label saying so, and no line through it.
TEST(DrawReportPicture, AMissingColourIsHatchedAndAGapInItsLine)
{
    constexpr int Pair = 2;
    constexpr int Angle = 3;
    std::vector<TColorShift> shifts = SampleShifts();
    const TBitmap whole = DrawReportPicture(shifts, "va.ini");
    for (TColorShift& shift : shifts)
        if (shift.PairIndex == Pair && shift.AngleIndex == Angle) shift.Missing = true;
    const TBitmap broken = DrawReportPicture(shifts, "va.ini");

    const TRect measured = ReportLayout::MeasuredHalf(Pair, Angle);
    EXPECT_GT(Count(broken, measured, RGB(150, 150, 150)), 20) << "hatched";
    EXPECT_NE(Count(broken, ReportLayout::DeltaLabel(Pair, Angle), clBlack), Count(whole, ReportLayout::DeltaLabel(Pair, Angle), clBlack))
        << "the label reads otherwise";

    const TChart chart = ReportChart(shifts);
    EXPECT_FALSE(chart.Series[Pair].Points[Angle].has_value());
    TBitmap scratch(10, 10, clWhite);
    TCanvas canvas(scratch, [] {});
    const TChartLayout layout(canvas, chart, ReportLayout::Chart());
    // Between the neighbouring angles' marks, over every height the pair's line could take there.
    const TPoint before = layout.ToPixel(*chart.Series[Pair].Points[Angle - 1]);
    const TPoint after = layout.ToPixel(*chart.Series[Pair].Points[Angle + 1]);
    const TRect between{before.X + 6, layout.PlotArea.Top, after.X - 5, layout.PlotArea.Bottom};
    const TColor colour = ColorPairs[Pair].Nominal;
    EXPECT_GT(Count(whole, between, colour), 20) << "the line through the angle when it was measured";
    EXPECT_EQ(Count(broken, between, colour), 0) << "no line through the missing angle";
}

} // namespace
