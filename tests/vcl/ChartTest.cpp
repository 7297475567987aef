// The chart as drawn on a bitmap: its parts where its layout says, each series in its colour, a
// gap where a point is absent.
#include "vcl/Chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr TColor Red = RGB(220, 0, 0);
constexpr TColor Blue = RGB(0, 0, 220);
const TRect ChartBounds = {10, 10, 490, 310};

// Two level series: red through three points, blue with its middle point absent.
TChart TwoLevels()
{
    TChart chart;
    chart.Title = "Two levels";
    chart.BottomAxis = {.Title = "x", .Min = 0, .Max = 2, .Step = 1};
    chart.LeftAxis = {.Title = "y", .Min = 0, .Max = 3, .Step = 1};
    chart.Series = {
        {.Name = "whole", .Color = Red, .Points = {TChartPoint{0, 1}, TChartPoint{1, 1}, TChartPoint{2, 1}}},
        {.Name = "broken", .Color = Blue, .Points = {TChartPoint{0, 2}, std::nullopt, TChartPoint{2, 2}}},
    };
    return chart;
}

// Pixels of the colour within the rectangle.
int Count(const TBitmap& bitmap, const TRect& area, TColor colour)
{
    int found = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) found += bitmap.Pixel(x, y) == colour;
    return found;
}

// Pixels of text ink within the rectangle: dark, wherever smoothing left the glyphs' edges.
int Dark(const TBitmap& bitmap, const TRect& area)
{
    int found = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
            const TColor pixel = bitmap.Pixel(x, y);
            found += GetRValue(pixel) < 100 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100;
        }
    return found;
}

bool Inside(const TRect& inner, const TRect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right && inner.Bottom <= outer.Bottom;
}

TEST(ChartLayout, PutsThePlotAndTheLegendSideBySideWithinTheBounds)
{
    TBitmap target(500, 320, clWhite);
    TCanvas canvas(target, [] {});
    const TChartLayout layout(canvas, TwoLevels(), ChartBounds);
    EXPECT_TRUE(Inside(layout.PlotArea, ChartBounds));
    EXPECT_TRUE(Inside(layout.Legend, ChartBounds));
    EXPECT_LT(layout.PlotArea.Right, layout.Legend.Left);
    EXPECT_GT(layout.PlotArea.Left, ChartBounds.Left) << "room for the tick labels";
    EXPECT_LT(layout.PlotArea.Bottom, ChartBounds.Bottom) << "room for the tick labels and the axis title";
    EXPECT_EQ(layout.ToPixel({0, 0}), (TPoint{layout.PlotArea.Left, layout.PlotArea.Bottom - 1}));
    EXPECT_EQ(layout.ToPixel({2, 3}), (TPoint{layout.PlotArea.Right - 1, layout.PlotArea.Top}));

    TChart withoutLegend = TwoLevels();
    withoutLegend.ShowLegend = false;
    const TChartLayout wide(canvas, withoutLegend, ChartBounds);
    EXPECT_EQ(wide.Legend.Width(), 0);
    EXPECT_GT(wide.PlotArea.Right, layout.PlotArea.Right);
}

TEST(ChartLayout, AnAxisReachesEveryPointBeyondItsGivenRange)
{
    TBitmap target(500, 320, clWhite);
    TCanvas canvas(target, [] {});
    TChart chart = TwoLevels();
    chart.Series[0].Points.push_back(TChartPoint{2.5, 7.2});
    const TChartLayout layout(canvas, chart, ChartBounds);
    EXPECT_DOUBLE_EQ(layout.XScale.Max, 3);
    EXPECT_DOUBLE_EQ(layout.YScale.Max, 8);
    EXPECT_DOUBLE_EQ(layout.YScale.Min, 0);
}

TEST(DrawChart, DrawsEachSeriesBetweenItsPointsAndBreaksItWhereAPointIsAbsent)
{
    TBitmap target(500, 320, clWhite);
    TCanvas canvas(target, [] {});
    const TChart chart = TwoLevels();
    DrawChart(canvas, chart, ChartBounds);
    const TChartLayout layout(canvas, chart, ChartBounds);

    // Between the points, clear of their marks, a few rows either side of each level.
    const auto between = [&](double fromX, double toX, double y) {
        const TPoint from = layout.ToPixel({fromX, y});
        const TPoint to = layout.ToPixel({toX, y});
        return TRect{from.X + 8, from.Y - 4, to.X - 8, from.Y + 5};
    };
    EXPECT_GT(Count(target, between(0, 1, 1), Red), 50) << "the whole series's first segment";
    EXPECT_GT(Count(target, between(1, 2, 1), Red), 50) << "the whole series's second segment";
    EXPECT_EQ(Count(target, between(0, 2, 2), Blue), 0) << "no line drawn across the absent point";
    for (const double x : {0.0, 2.0}) {
        const TPoint mark = layout.ToPixel({x, 2});
        EXPECT_EQ(target.Pixel(mark.X, mark.Y), Blue) << "the mark of the broken series's point at " << x;
    }
    EXPECT_GT(Count(target, layout.Legend, Red), 20) << "the legend's sample of the whole series";
    EXPECT_GT(Count(target, layout.Legend, Blue), 20) << "the legend's sample of the broken series";
}

TEST(DrawChart, APointThatCannotBePlacedBreaksTheLineAsAnAbsentOneDoes)
{
    TChart absent = TwoLevels();
    TChart unplaceable = TwoLevels();
    unplaceable.Series[1].Points[1] = TChartPoint{1, std::nan("")};
    unplaceable.Series[0].Points.push_back(TChartPoint{std::numeric_limits<double>::infinity(), 1});
    TBitmap expected(500, 320, clWhite);
    TBitmap drawn(500, 320, clWhite);
    TCanvas expectedCanvas(expected, [] {});
    TCanvas drawnCanvas(drawn, [] {});
    DrawChart(expectedCanvas, absent, ChartBounds);
    DrawChart(drawnCanvas, unplaceable, ChartBounds);
    EXPECT_TRUE(drawn == expected);
}

TEST(DrawChart, LabelsTheTicksOutsideThePlotArea)
{
    TBitmap target(500, 320, clWhite);
    TCanvas canvas(target, [] {});
    const TChart chart = TwoLevels();
    DrawChart(canvas, chart, ChartBounds);
    const TChartLayout layout(canvas, chart, ChartBounds);
    const TRect& plot = layout.PlotArea;
    EXPECT_GT(Dark(target, {ChartBounds.Left, plot.Top - 10, plot.Left - 5, plot.Bottom + 10}), 10) << "the left axis's labels";
    EXPECT_GT(Dark(target, {plot.Left - 10, plot.Bottom + 6, plot.Right + 10, ChartBounds.Bottom}), 10) << "the bottom axis's labels and title";
    EXPECT_GT(Dark(target, {plot.Left, ChartBounds.Top, plot.Right, plot.Top - 20}), 10) << "the title";
}

// A plane's diagram: one unit takes as many pixels across as up, whatever the ranges and bounds.
TEST(ChartLayout, EqualScalesMakeAUnitAsLongOnBothAxes)
{
    const struct {
        const char* name;
        TRect bounds;
        TChartPoint low, high;
    } rows[] = {
        {"wide bounds, square data", {0, 0, 700, 300}, {0, 0}, {1, 1}},
        {"tall bounds, square data", {0, 0, 300, 700}, {0, 0}, {1, 1}},
        {"square bounds, wide data", {0, 0, 500, 500}, {0.1, 0.3}, {0.5, 0.4}},
        {"square bounds, tall data", {0, 0, 500, 500}, {0.2, 0.1}, {0.25, 0.6}},
    };
    for (const auto& row : rows) {
        TBitmap target(row.bounds.Right, row.bounds.Bottom, clWhite);
        TCanvas canvas(target, [] {});
        TChart chart{.EqualScales = true};
        chart.Series = {{.Name = "corners", .Points = {row.low, row.high}}};
        const TChartLayout layout(canvas, chart, row.bounds);
        const double across = layout.PlotArea.Width() / (layout.XScale.Max - layout.XScale.Min);
        const double up = layout.PlotArea.Height() / (layout.YScale.Max - layout.YScale.Min);
        EXPECT_NEAR(across, up, 0.01 * up) << row.name;
        EXPECT_EQ(layout.XScale.Step, layout.YScale.Step) << row.name;
        for (const TChartPoint& corner : {row.low, row.high}) {
            const TPoint pixel = layout.ToPixel(corner);
            EXPECT_TRUE(pixel.X >= layout.PlotArea.Left && pixel.X < layout.PlotArea.Right && pixel.Y >= layout.PlotArea.Top &&
                        pixel.Y < layout.PlotArea.Bottom)
                << row.name << ": a point outside the plot";
        }
    }
}

// Series kept out of the legend leave no entry; a series without points is an entry alone.
TEST(DrawChart, TheLegendListsTheSeriesMeantForItAndKeysWithoutPoints)
{
    constexpr TColor Green = RGB(0, 160, 0);
    TChart chart = TwoLevels();
    chart.Series[0].InLegend = false;
    chart.Series.push_back({.Name = "key", .Color = Green});
    TBitmap target(500, 320, clWhite);
    TCanvas canvas(target, [] {});
    DrawChart(canvas, chart, ChartBounds);
    const TChartLayout layout(canvas, chart, ChartBounds);
    EXPECT_EQ(Count(target, layout.Legend, Red), 0) << "no entry for the series kept out";
    EXPECT_GT(Count(target, layout.Legend, Blue), 20) << "the listed series";
    EXPECT_GT(Count(target, layout.Legend, Green), 20) << "the key";
    EXPECT_EQ(Count(target, layout.PlotArea, Green), 0) << "a key draws nothing in the plot";

    TChart twoEntries = TwoLevels();
    const TChartLayout taller(canvas, twoEntries, ChartBounds);
    EXPECT_EQ(layout.Legend.Height(), taller.Legend.Height()) << "two entries either way";
}

// Each mark as it looks at the point: filled shapes cover it, the ring leaves it clear and
// surrounds it.
TEST(DrawChart, DrawsEachKindOfMarkAroundItsPoint)
{
    const struct {
        const char* name;
        TChartMark mark;
        bool filled;
    } rows[] = {
        {"square", TChartMark::Square, true},
        {"circle", TChartMark::Circle, true},
        {"diamond", TChartMark::Diamond, true},
        {"ring", TChartMark::Ring, false},
    };
    for (const auto& row : rows) {
        TChart chart = TwoLevels();
        chart.Series = {{.Name = row.name, .Color = Red, .LineStyle = TPenStyle::psClear, .Mark = row.mark, .MarkSize = 15,
                         .Points = {TChartPoint{1, 1.5}}}};
        TBitmap target(500, 320, clWhite);
        TCanvas canvas(target, [] {});
        DrawChart(canvas, chart, ChartBounds);
        const TChartLayout layout(canvas, chart, ChartBounds);
        const TPoint at = layout.ToPixel({1, 1.5});
        EXPECT_EQ(target.Pixel(at.X, at.Y) == Red, row.filled) << row.name << " at its point";
        EXPECT_GT(Count(target, {at.X - 8, at.Y - 8, at.X + 9, at.Y + 9}, Red), 25) << row.name;
        EXPECT_EQ(Count(target, {at.X + 10, at.Y - 8, at.X + 30, at.Y + 9}, Red), 0) << row.name << " within its size";
    }
}

} // namespace
