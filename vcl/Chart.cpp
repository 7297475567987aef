#include "vcl/Chart.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TickLength = 5;
constexpr int Gap = 6;            // between a label and what it labels
constexpr int LegendPadding = 8;  // inside the legend's frame
constexpr int LegendSample = 30;  // the length of a series's line in the legend

void UseFont(TCanvas& canvas, const TChart& chart, bool title)
{
    canvas.Font.Name = chart.FontName;
    canvas.Font.Size = chart.FontSize + (title ? 2 : 0);
    canvas.Font.Bold = title;
    canvas.Font.Color = chart.TextColor;
}

// The point if it is there and can be placed: a point at an infinite or undefined coordinate breaks
// the line as an absent one does.
std::optional<TChartPoint> Placeable(const std::optional<TChartPoint>& point)
{
    if (point && std::isfinite(point->X) && std::isfinite(point->Y)) return point;
    return std::nullopt;
}

struct TExtent {
    double Low;
    double High;
};

// The range every series's points take up along one axis; none without a point.
std::optional<TExtent> PointExtent(const TChart& chart, double TChartPoint::* coordinate)
{
    std::optional<TExtent> extent;
    for (const TChartSeries& series : chart.Series)
        for (const std::optional<TChartPoint>& given : series.Points) {
            const std::optional<TChartPoint> point = Placeable(given);
            if (!point) continue;
            const double value = (*point).*coordinate;
            if (!extent) extent = TExtent{value, value};
            extent->Low = std::min(extent->Low, value);
            extent->High = std::max(extent->High, value);
        }
    return extent;
}

TChartScale AxisScale(const TChartAxis& axis, const std::optional<TExtent>& points)
{
    double low = axis.Min.value_or(points ? points->Low : 0);
    double high = axis.Max.value_or(points ? points->High : 1);
    if (points) {
        low = std::min(low, points->Low);
        high = std::max(high, points->High);
    }
    return axis.Step && *axis.Step > 0 ? ChartScaleWithStep(low, high, *axis.Step) : NiceChartScale(low, high, axis.MaxSteps);
}

void Line(TCanvas& canvas, TPoint from, TPoint to)
{
    const TPoint points[] = {from, to};
    canvas.Polyline(points);
}

// Text in the canvas's font with its cell's left edge at x, vertically centred on middle.
void TextAt(TCanvas& canvas, int x, int middle, const std::string& text)
{
    canvas.TextOut(x, middle - canvas.TextExtent(text).Height / 2, text);
}

// A diamond filled row by row, the canvas having no filled polygon, then outlined.
void Diamond(TCanvas& canvas, TColor fill, TColor outline, TPoint at, int size)
{
    const int half = size / 2;
    canvas.Pen = {.Color = fill, .Width = 1, .Style = TPenStyle::psSolid};
    for (int row = -half; row <= half; ++row) {
        const int reach = half - std::abs(row);
        Line(canvas, {at.X - reach, at.Y + row}, {at.X + reach + 1, at.Y + row});
    }
    canvas.Pen = {.Color = outline, .Width = 1, .Style = TPenStyle::psSolid};
    const TPoint edge[] = {{at.X, at.Y - half}, {at.X + half, at.Y}, {at.X, at.Y + half}, {at.X - half, at.Y}, {at.X, at.Y - half}};
    canvas.Polyline(edge);
}

void Mark(TCanvas& canvas, const TChart& chart, const TChartSeries& series, TPoint at)
{
    if (series.MarkSize <= 0) return;
    const int left = at.X - series.MarkSize / 2;
    const int top = at.Y - series.MarkSize / 2;
    const int right = left + series.MarkSize;
    const int bottom = top + series.MarkSize;
    canvas.Brush = {.Color = series.Color, .Style = TBrushStyle::bsSolid};
    canvas.Pen = {.Color = chart.AxisColor, .Width = 1, .Style = TPenStyle::psSolid};
    switch (series.Mark) {
    case TChartMark::Square: canvas.Rectangle(left, top, right, bottom); break;
    case TChartMark::Circle: canvas.Ellipse(left, top, right, bottom); break;
    case TChartMark::Diamond: Diamond(canvas, series.Color, chart.AxisColor, at, series.MarkSize); break;
    case TChartMark::Ring:
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Pen = {.Color = series.Color, .Width = 2, .Style = TPenStyle::psSolid};
        canvas.Ellipse(left, top, right, bottom);
        break;
    }
}

void UseLinePen(TCanvas& canvas, const TChartSeries& series)
{
    canvas.Pen = {.Color = series.Color, .Width = series.LineWidth, .Style = series.LineStyle};
}

void DrawGridAndAxes(TCanvas& canvas, const TChart& chart, const TChartLayout& layout)
{
    const TRect& plot = layout.PlotArea;
    const int bottom = plot.Bottom - 1;
    canvas.Pen = {.Color = chart.GridColor, .Width = 1, .Style = TPenStyle::psSolid};
    for (const double y : layout.YScale.Ticks()) {
        const int at = layout.ToPixel({layout.XScale.Min, y}).Y;
        Line(canvas, {plot.Left, at}, {plot.Right, at});
    }
    for (const double x : layout.XScale.Ticks()) {
        const int at = layout.ToPixel({x, layout.YScale.Min}).X;
        Line(canvas, {at, plot.Top}, {at, plot.Bottom});
    }

    canvas.Pen = {.Color = chart.AxisColor, .Width = 1, .Style = TPenStyle::psSolid};
    const TPoint axes[] = {{plot.Left, plot.Top}, {plot.Left, bottom}, {plot.Right, bottom}};
    canvas.Polyline(axes);

    UseFont(canvas, chart, false);
    canvas.Brush.Style = TBrushStyle::bsClear;
    for (const double y : layout.YScale.Ticks()) {
        const int at = layout.ToPixel({layout.XScale.Min, y}).Y;
        Line(canvas, {plot.Left - TickLength, at}, {plot.Left, at});
        const std::string label = layout.YScale.Label(y);
        TextAt(canvas, plot.Left - TickLength - Gap / 2 - canvas.TextExtent(label).Width, at, label);
    }
    const int lineHeight = canvas.TextExtent("0").Height;
    for (const double x : layout.XScale.Ticks()) {
        const int at = layout.ToPixel({x, layout.YScale.Min}).X;
        Line(canvas, {at, bottom}, {at, bottom + TickLength + 1});
        const std::string label = layout.XScale.Label(x);
        canvas.TextOut(at - canvas.TextExtent(label).Width / 2, plot.Bottom + TickLength + Gap / 2, label);
    }

    const std::string& xTitle = chart.BottomAxis.Title;
    canvas.TextOut(plot.Left + (plot.Width() - canvas.TextExtent(xTitle).Width) / 2,
                   plot.Bottom + TickLength + Gap / 2 + lineHeight + Gap / 2, xTitle);
    // The left axis's title stands above it, level, where it is read without turning the head.
    canvas.TextOut(plot.Left - canvas.TextExtent(chart.LeftAxis.Title).Width / 2, plot.Top - lineHeight / 2 - Gap / 2 - lineHeight,
                   chart.LeftAxis.Title);
}

void DrawSeries(TCanvas& canvas, const TChart& chart, const TChartLayout& layout)
{
    for (const TChartSeries& series : chart.Series) {
        // Each run of points without an absent one is a line of its own.
        std::vector<TPoint> run;
        const auto drawRun = [&] {
            UseLinePen(canvas, series);
            if (run.size() > 1) canvas.Polyline(run);
            run.clear();
        };
        for (const std::optional<TChartPoint>& given : series.Points) {
            if (const std::optional<TChartPoint> point = Placeable(given)) run.push_back(layout.ToPixel(*point));
            else drawRun();
        }
        drawRun();
        for (const std::optional<TChartPoint>& given : series.Points)
            if (const std::optional<TChartPoint> point = Placeable(given)) Mark(canvas, chart, series, layout.ToPixel(*point));
    }
}

void DrawLegend(TCanvas& canvas, const TChart& chart, const TChartLayout& layout)
{
    const TRect& legend = layout.Legend;
    if (legend.Width() <= 0) return;
    canvas.Brush = {.Color = clWhite, .Style = TBrushStyle::bsClear};
    canvas.Pen = {.Color = chart.GridColor, .Width = 1, .Style = TPenStyle::psSolid};
    canvas.Rectangle(legend.Left, legend.Top, legend.Right, legend.Bottom);

    UseFont(canvas, chart, false);
    const int lineHeight = canvas.TextExtent("0").Height;
    int middle = legend.Top + LegendPadding + lineHeight / 2;
    for (const TChartSeries& series : chart.Series) {
        if (!series.InLegend) continue;
        const int left = legend.Left + LegendPadding;
        UseLinePen(canvas, series);
        Line(canvas, {left, middle}, {left + LegendSample, middle});
        Mark(canvas, chart, series, {left + LegendSample / 2, middle});
        canvas.Brush.Style = TBrushStyle::bsClear;
        TextAt(canvas, left + LegendSample + Gap, middle, series.Name);
        middle += lineHeight + Gap / 2;
    }
}

void EqualiseScales(TChartScale& x, TChartScale& y, const TRect& plot)
{
    const int width = std::max(plot.Width() - 1, 1);
    const int height = std::max(plot.Height() - 1, 1);
    const double perPixel = std::max((x.Max - x.Min) / width, (y.Max - y.Min) / height);
    const auto widen = [perPixel](TChartScale& scale, int pixels) {
        const double middle = (scale.Min + scale.Max) / 2;
        scale.Min = middle - perPixel * pixels / 2;
        scale.Max = middle + perPixel * pixels / 2;
    };
    widen(x, width);
    widen(y, height);
    x.Step = y.Step = std::max(x.Step, y.Step);
}

} // namespace

TChartLayout::TChartLayout(TCanvas& canvas, const TChart& chart, const TRect& bounds)
    : XScale(AxisScale(chart.BottomAxis, PointExtent(chart, &TChartPoint::X))),
      YScale(AxisScale(chart.LeftAxis, PointExtent(chart, &TChartPoint::Y)))
{
    int top = bounds.Top;
    if (!chart.Title.empty()) {
        UseFont(canvas, chart, true);
        top += canvas.TextExtent(chart.Title).Height + Gap;
    }
    UseFont(canvas, chart, false);
    const int lineHeight = canvas.TextExtent("0").Height;
    if (!chart.LeftAxis.Title.empty()) top += lineHeight + Gap / 2;
    top += lineHeight / 2; // the upper half of the top tick's label

    int yLabels = 0;
    for (const double y : YScale.Ticks()) yLabels = std::max(yLabels, canvas.TextExtent(YScale.Label(y)).Width);
    const int left = std::max(bounds.Left + yLabels + Gap / 2 + TickLength,
                              bounds.Left + canvas.TextExtent(chart.LeftAxis.Title).Width / 2);
    int bottom = bounds.Bottom - TickLength - Gap / 2 - lineHeight;
    if (!chart.BottomAxis.Title.empty()) bottom -= lineHeight + Gap / 2;
    int right = bounds.Right - canvas.TextExtent(XScale.Label(XScale.Max)).Width / 2 - 1;

    const auto inLegend = [](const TChartSeries& series) { return series.InLegend; };
    if (chart.ShowLegend && std::ranges::any_of(chart.Series, inLegend)) {
        int names = 0;
        for (const TChartSeries& series : chart.Series)
            if (series.InLegend) names = std::max(names, canvas.TextExtent(series.Name).Width);
        const int count = static_cast<int>(std::ranges::count_if(chart.Series, inLegend));
        const int width = 2 * LegendPadding + LegendSample + Gap + names;
        const int height = 2 * LegendPadding + count * lineHeight + (count - 1) * (Gap / 2);
        Legend = Bounds(bounds.Right - width, top, width, height);
        right = std::min(right, Legend.Left - 3 * Gap);
    }
    PlotArea = {left, top, right, bottom};
    if (chart.EqualScales) EqualiseScales(XScale, YScale, PlotArea);
}

TPoint TChartLayout::ToPixel(const TChartPoint& point) const
{
    const auto along = [](double value, const TChartScale& scale, int pixels) {
        return static_cast<int>(std::lround((value - scale.Min) / (scale.Max - scale.Min) * (pixels - 1)));
    };
    return {PlotArea.Left + along(point.X, XScale, PlotArea.Width()), PlotArea.Bottom - 1 - along(point.Y, YScale, PlotArea.Height())};
}

void DrawChart(TCanvas& canvas, const TChart& chart, const TRect& bounds)
{
    const TChartLayout layout(canvas, chart, bounds);
    if (!chart.Title.empty()) {
        UseFont(canvas, chart, true);
        canvas.Brush.Style = TBrushStyle::bsClear;
        const TRect& plot = layout.PlotArea;
        canvas.TextOut(plot.Left + (plot.Width() - canvas.TextExtent(chart.Title).Width) / 2, bounds.Top, chart.Title);
    }
    DrawGridAndAxes(canvas, chart, layout);
    DrawSeries(canvas, chart, layout);
    DrawLegend(canvas, chart, layout);
}
