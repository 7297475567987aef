// A chart drawn through the canvas, so that it is the same on every platform: a plot area between a
// bottom and a left axis, any number of series and a legend beside them.
#pragma once

#include "vcl/ChartScale.h"
#include "vcl/Graphics.h"
#include "vcl/Types.h"

#include <optional>
#include <string>
#include <vector>

struct TChartPoint {
    double X = 0;
    double Y = 0;
};

// The mark on each point: filled in the series's colour and outlined in the axes' colour, except
// the ring, a circle's outline in the series's colour (two pixels wide) that leaves the point
// inside it visible.
enum class TChartMark { Square, Circle, Diamond, Ring };

// A path through its points in order: X need not grow, so a series is a curve against the bottom
// axis or a path across a plane alike. An absent point, or one with a coordinate that is not a
// finite number, breaks the line there; a point between two such shows as its mark alone.
// A series without points is drawn in the legend alone, as a key to what other series share.
struct TChartSeries {
    std::string Name; // in the legend
    TColor Color = clBlack;
    TPenStyle LineStyle = TPenStyle::psSolid; // psClear for marks alone
    int LineWidth = 2;
    TChartMark Mark = TChartMark::Square;
    int MarkSize = 7; // the mark's width and height; none when 0
    bool InLegend = true;
    std::vector<std::optional<TChartPoint>> Points;
};

struct TChartAxis {
    std::string Title;
    // The least range shown: the axis reaches further where a point lies beyond it, and out to a
    // whole step.
    std::optional<double> Min;
    std::optional<double> Max;
    // The distance between ticks; when none (or not above 0), 1, 2 or 5 times a power of ten, for
    // at most MaxSteps.
    std::optional<double> Step;
    int MaxSteps = 8;
};

struct TChart {
    std::string Title;
    TChartAxis BottomAxis;
    TChartAxis LeftAxis;
    std::vector<TChartSeries> Series;
    bool ShowLegend = true;
    // A unit is as long on both axes, as a diagram of a plane needs: the axis that would be drawn
    // at the larger scale takes in more around its middle, and both count in the larger step.
    bool EqualScales = false;
    // The labels' font; the title is bold and two points larger.
    std::string FontName = "Arial";
    int FontSize = 9;
    TColor TextColor = clBlack;
    TColor AxisColor = RGB(64, 64, 64);
    TColor GridColor = RGB(221, 221, 221);
};

// Where the chart's parts lie within its bounds on the canvas (whose fonts size the labels), and
// where a value falls.
struct TChartLayout {
    TChartLayout(TCanvas& canvas, const TChart& chart, const TRect& bounds);

    TChartScale XScale;
    TChartScale YScale;
    TRect PlotArea; // the axes run along its left and bottom edges, inside it
    TRect Legend;   // empty without a legend

    TPoint ToPixel(const TChartPoint& point) const;
};

// Draws the chart within bounds, over what is there (the caller paints the background).
void DrawChart(TCanvas& canvas, const TChart& chart, const TRect& bounds);
