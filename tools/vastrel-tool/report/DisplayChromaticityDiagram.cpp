#include "tools/vastrel-tool/report/DisplayChromaticityDiagram.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"

#include <algorithm>

namespace {

// White is drawn in grey, which shows on the picture's white.
constexpr TColor PatchColors[] = {RGB(204, 0, 0), RGB(0, 150, 0), RGB(0, 0, 220), RGB(90, 90, 90)};
constexpr const char* PatchNames[] = {"red", "green", "blue", "white"};
constexpr TChartMark PatchMarks[] = {TChartMark::Square, TChartMark::Circle, TChartMark::Diamond, TChartMark::Square};

std::optional<TUcsChromaticity> PatchUv(const TAngleFigures& figures, std::size_t patch)
{
    return patch < 3 ? figures.PrimaryUv[patch] : figures.WhiteUv;
}

std::optional<TChartPoint> Point(const std::optional<TUcsChromaticity>& uv)
{
    if (!uv) return std::nullopt;
    return TChartPoint{uv->u, uv->v};
}

std::vector<int> AngleIndices(const std::vector<TAngleFigures>& angles)
{
    std::vector<int> indices;
    for (const TAngleFigures& figures : angles) indices.push_back(*AngleIndexOf(figures.Degrees));
    return indices;
}

} // namespace

bool AnyChromaticityMeasured(const std::vector<TAngleFigures>& angles)
{
    return std::ranges::any_of(angles, [](const TAngleFigures& figures) {
        return figures.WhiteUv || std::ranges::any_of(figures.PrimaryUv, [](const auto& uv) { return uv.has_value(); });
    });
}

TChart DisplayChromaticityChart(const std::vector<TAngleFigures>& angles)
{
    TChart chart{
        .Title = "u\u2032v\u2032 as measured, " + AngleSpanOf(AngleIndices(angles), "\u00B0"),
        .BottomAxis = {.Title = "u\u2032"},
        .LeftAxis = {.Title = "v\u2032"},
        .EqualScales = true,
    };
    const bool fromPrimaries = std::ranges::any_of(angles, &TAngleFigures::WhiteFromPrimaries);
    for (std::size_t patch = 0; patch < std::size(PatchNames); ++patch) {
        TChartSeries series{.Name = PatchNames[patch], .Color = PatchColors[patch], .Mark = PatchMarks[patch]};
        if (patch == 3 && fromPrimaries) series.Name += " (from the primaries)";
        for (const TAngleFigures& figures : angles) series.Points.push_back(Point(PatchUv(figures, patch)));
        chart.Series.push_back(std::move(series));
    }
    TChartSeries straightOn{.Name = "at " + std::to_string(AngleDegrees.front()) + "\u00B0", .Color = RGB(0, 0, 0),
                            .LineStyle = TPenStyle::psClear, .Mark = TChartMark::Ring, .MarkSize = 15};
    const auto first = std::ranges::find(angles, AngleDegrees.front(), &TAngleFigures::Degrees);
    if (first != angles.end())
        for (std::size_t patch = 0; patch < std::size(PatchNames); ++patch) straightOn.Points.push_back(Point(PatchUv(*first, patch)));
    chart.Series.push_back(std::move(straightOn));
    return chart;
}
