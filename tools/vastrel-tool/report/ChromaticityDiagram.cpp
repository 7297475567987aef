#include "tools/vastrel-tool/report/ChromaticityDiagram.h"

#include "picture/ColorPairs.h"
#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/ReportSeries.h"

#include <optional>
#include <utility>

namespace {

constexpr TColor GamutGrey = RGB(150, 150, 150);
constexpr TColor NominalRing = RGB(0, 0, 0);

std::optional<TChartPoint> Point(const std::optional<TUcsChromaticity>& chromaticity)
{
    if (!chromaticity) return std::nullopt;
    return TChartPoint{chromaticity->u, chromaticity->v};
}

// sRGB's primaries: IEC 61966-2-1 takes ITU-R BT.709's (x, y: red 0.64 0.33, green 0.30 0.60, blue
// 0.15 0.06, as srgb.com's "Basics of sRGB" tabulates them), and the sRGB profile the report converts
// through is built from them; placed by that same conversion, so a full primary lands on its corner.
TChartSeries Gamut(const TSrgbColorimetry& colorimetry)
{
    TChartSeries gamut{.Name = "sRGB gamut", .Color = GamutGrey, .LineWidth = 1, .MarkSize = 0};
    for (const TColor primary : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 0, 0)}) gamut.Points.push_back(Point(colorimetry.Chromaticity(primary)));
    return gamut;
}

TChartSeries Nominals(const TSrgbColorimetry& colorimetry)
{
    TChartSeries nominals{.Name = "nominal colour", .Color = NominalRing, .LineStyle = TPenStyle::psClear, .Mark = TChartMark::Ring,
                          .MarkSize = 17};
    for (const TColorPair& pair : ColorPairs) nominals.Points.push_back(Point(colorimetry.Chromaticity(pair.Nominal)));
    return nominals;
}

} // namespace

TChart ChromaticityChart(const std::vector<TReportedFile>& files, const TSrgbColorimetry& colorimetry)
{
    TChart chart{
        .Title = "u\u2032v\u2032 the levels imply, " + AngleSpanOf(MeasuredAnglesOfAny(files), "\u00B0"),
        .BottomAxis = {.Title = "u\u2032"},
        .LeftAxis = {.Title = "v\u2032"},
        .EqualScales = true,
        .FontName = "Arial",
    };
    chart.Series.push_back(Gamut(colorimetry));
    for (std::size_t file = 0; file < files.size(); ++file) {
        const auto first = chart.Series.size();
        for (int pair = 0; pair < PairCount; ++pair) {
            chart.Series.push_back(PairSeries(files, static_cast<int>(file), pair));
            chart.Series.back().MarkSize -= 2;
            chart.Series.back().Points.resize(AngleCount);
        }
        for (const TColorShift& shift : files[file].Shifts)
            if (!shift.Missing)
                chart.Series[first + static_cast<std::size_t>(shift.PairIndex)].Points[static_cast<std::size_t>(shift.AngleIndex)] =
                    Point(colorimetry.Chromaticity(shift.Measured));
    }
    chart.Series.push_back(Nominals(colorimetry));
    for (TChartSeries& key : LegendKeys(files)) chart.Series.push_back(std::move(key));
    return chart;
}
