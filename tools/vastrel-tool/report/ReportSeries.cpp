#include "tools/vastrel-tool/report/ReportSeries.h"

#include "picture/ColorPairs.h"
#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>

namespace {

constexpr TColor KeyGrey = RGB(64, 64, 64);
constexpr TColor LimitRed = RGB(168, 50, 31); // the page's colour of a failing verdict

struct TFileLook {
    TPenStyle LineStyle;
    TChartMark Mark;
    int MarkSize;
};

// A diamond is drawn a little larger so that it weighs as much as a square or a circle.
constexpr std::array<TFileLook, 3> FileLooks{{
    {TPenStyle::psSolid, TChartMark::Square, 7},
    {TPenStyle::psDash, TChartMark::Circle, 8},
    {TPenStyle::psDot, TChartMark::Diamond, 9},
}};

// Past the three line styles, each round of them is a pixel wider than the one before.
TChartSeries FileStyled(int fileIndex, TChartSeries series)
{
    const TFileLook& look = FileLooks[static_cast<std::size_t>(fileIndex) % FileLooks.size()];
    series.LineStyle = look.LineStyle;
    series.LineWidth = 2 + fileIndex / static_cast<int>(FileLooks.size());
    series.Mark = look.Mark;
    series.MarkSize = look.MarkSize;
    return series;
}

// The last count parts of the path, joined by '/' whatever the platform writes.
std::string Tail(const std::string& path, std::size_t count)
{
    std::vector<std::string> parts;
    for (const auto& part : Utf8Path(path).relative_path()) {
        const std::u8string name = part.u8string();
        if (!name.empty()) parts.emplace_back(name.begin(), name.end());
    }
    std::string tail;
    for (std::size_t i = parts.size() - std::min(count, parts.size()); i < parts.size(); ++i) tail += (tail.empty() ? "" : "/") + parts[i];
    return tail;
}

bool AllApart(std::vector<std::string> labels)
{
    std::ranges::sort(labels);
    return std::ranges::adjacent_find(labels) == labels.end();
}

} // namespace

std::vector<std::string> FileLabels(const std::vector<TReportedFile>& files)
{
    std::size_t deepest = 1;
    for (const TReportedFile& file : files) {
        const std::filesystem::path path = Utf8Path(file.Name);
        deepest = std::max(deepest, static_cast<std::size_t>(std::distance(path.begin(), path.end())));
    }
    std::vector<std::string> labels;
    for (std::size_t count = 1; count <= deepest; ++count) {
        labels.clear();
        for (const TReportedFile& file : files) labels.push_back(Tail(file.Name, count));
        if (AllApart(labels)) break;
    }
    return labels;
}

TChartSeries PairSeries(const std::vector<TReportedFile>& files, int fileIndex, int pairIndex)
{
    const bool alone = files.size() == 1;
    const std::string pair = PairLabel(pairIndex);
    return FileStyled(fileIndex, {.Name = alone ? pair : FileLabels(files)[static_cast<std::size_t>(fileIndex)] + " " + pair,
                                  .Color = ColorPairs[static_cast<std::size_t>(pairIndex)].Nominal,
                                  .InLegend = alone});
}

TChartSeries FileSeries(const std::vector<TReportedFile>& files, int fileIndex)
{
    return FileStyled(fileIndex, {.Name = FileLabels(files)[static_cast<std::size_t>(fileIndex)], .Color = KeyGrey});
}

TChartSeries LimitLine(const std::string& name, double limit)
{
    return {.Name = name, .Color = LimitRed, .LineStyle = TPenStyle::psDash, .LineWidth = 1, .MarkSize = 0,
            .Points = {TChartPoint{static_cast<double>(AngleDegrees.front()), limit}, TChartPoint{static_cast<double>(AngleDegrees.back()), limit}}};
}

std::vector<TChartSeries> LegendKeys(const std::vector<TReportedFile>& files)
{
    if (files.size() < 2) return {};
    std::vector<TChartSeries> keys;
    for (int pair = 0; pair < PairCount; ++pair)
        keys.push_back({.Name = PairLabel(pair), .Color = ColorPairs[static_cast<std::size_t>(pair)].Nominal, .MarkSize = 0});
    for (std::size_t file = 0; file < files.size(); ++file)
        keys.push_back(FileSeries(files, static_cast<int>(file)));
    return keys;
}
