#include "tools/vastrel-tool/report/ReportPicture.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/ReportFormat.h"
#include "tools/vastrel-tool/report/ReportSeries.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int Margin = 16;
constexpr int TitleHeight = 28;
constexpr int LabelWidth = 120;
constexpr int HeaderHeight = 24;
constexpr int CellWidth = 96;
constexpr int PatchWidth = 80;
constexpr int PatchHeight = 48;
constexpr int DeltaHeight = 20;
constexpr int RowHeight = PatchHeight + DeltaHeight + 12;
constexpr int GridBlockHeight = TitleHeight + HeaderHeight + PairCount * RowHeight;
constexpr int GridWidth = LabelWidth + AngleCount * CellWidth;
constexpr int ChartHeight = 420;
constexpr int HatchSpacing = 6;

constexpr TColor Paper = clWhite;
constexpr TColor MissingGround = RGB(245, 245, 245);
constexpr TColor MissingHatch = RGB(150, 150, 150);
constexpr TColor UnmeasuredFrame = RGB(110, 110, 110);
const std::string FontName = "Arial";

// The top of the file's first row of patches.
int GridTop(int fileIndex)
{
    return Margin + fileIndex * GridBlockHeight + TitleHeight + HeaderHeight;
}

TRect Patch(int pairIndex, int angleIndex, int fileIndex)
{
    return Bounds(Margin + LabelWidth + angleIndex * CellWidth + (CellWidth - PatchWidth) / 2,
                  GridTop(fileIndex) + pairIndex * RowHeight, PatchWidth, PatchHeight);
}

void UseFont(TCanvas& canvas, int size, bool bold = false)
{
    canvas.Font = {.Name = FontName, .Size = size, .Bold = bold, .Color = clBlack};
    canvas.Brush.Style = TBrushStyle::bsClear;
}

// Exactly the rectangle's pixels on every backend: an outline of the fill's own colour closes the
// last row and column, which the platform's graphics interface leaves out without a pen.
void Fill(TCanvas& canvas, const TRect& area, TColor colour)
{
    canvas.Brush = {.Color = colour, .Style = TBrushStyle::bsSolid};
    canvas.Pen = {.Color = colour, .Width = 1, .Style = TPenStyle::psSolid};
    canvas.Rectangle(area.Left, area.Top, area.Right, area.Bottom);
}

// Diagonal lines across the rectangle, the mark of a colour that lacks a value.
void Hatch(TCanvas& canvas, const TRect& area)
{
    Fill(canvas, area, MissingGround);
    canvas.Pen = {.Color = MissingHatch, .Width = 1, .Style = TPenStyle::psSolid};
    for (int offset = HatchSpacing / 2 - area.Height(); offset < area.Width(); offset += HatchSpacing) {
        const int startX = std::max(offset, 0);
        const int startY = std::max(-offset, 0);
        const int length = std::min(area.Width() - startX, area.Height() - startY);
        const TPoint line[] = {{area.Left + startX, area.Top + startY}, {area.Left + startX + length, area.Top + startY + length}};
        canvas.Polyline(line);
    }
}

// A dashed frame round the paper, the mark of an angle that was not measured: empty, where a
// missing value's patch is hatched.
void Frame(TCanvas& canvas, const TRect& area)
{
    Fill(canvas, area, Paper);
    canvas.Pen = {.Color = UnmeasuredFrame, .Width = 1, .Style = TPenStyle::psDash};
    const TPoint corners[] = {{area.Left, area.Top}, {area.Right - 1, area.Top}, {area.Right - 1, area.Bottom - 1}, {area.Left, area.Bottom - 1},
                              {area.Left, area.Top}};
    canvas.Polyline(corners);
}

void CentredText(TCanvas& canvas, const TRect& area, const std::string& text)
{
    const TSize size = canvas.TextExtent(text);
    canvas.TextOut(area.Left + (area.Width() - size.Width) / 2, area.Top + (area.Height() - size.Height) / 2, text);
}

std::string DeltaText(const TColorShift& shift)
{
    if (shift.AngleUnmeasured) return "not measured";
    if (shift.Missing) return "missing";
    char text[32];
    std::snprintf(text, sizeof text, "\u0394E %.2f", shift.DeltaE00);
    return text;
}

void DrawGrid(TCanvas& canvas, const std::vector<TColorShift>& shifts, const std::string& title, int fileIndex)
{
    const int gridTop = GridTop(fileIndex);
    UseFont(canvas, 12, true);
    canvas.TextOut(Margin, gridTop - HeaderHeight - TitleHeight, title);

    UseFont(canvas, 10);
    for (int angle = 0; angle < AngleCount; ++angle) {
        const TRect patch = Patch(0, angle, fileIndex);
        CentredText(canvas, {patch.Left, gridTop - HeaderHeight, patch.Right, gridTop},
                    std::to_string(AngleDegrees[static_cast<std::size_t>(angle)]) + "\u00B0");
    }
    for (int pair = 0; pair < PairCount; ++pair) {
        const int top = gridTop + pair * RowHeight;
        canvas.TextOut(Margin, top + (PatchHeight - canvas.TextExtent(PairLabel(pair)).Height) / 2, PairLabel(pair));
    }

    for (const TColorShift& shift : shifts) {
        Fill(canvas, ReportLayout::NominalHalf(shift.PairIndex, shift.AngleIndex, fileIndex), shift.Nominal);
        const TRect measured = ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex, fileIndex);
        if (shift.AngleUnmeasured) Frame(canvas, measured);
        else if (shift.Missing) Hatch(canvas, measured);
        else Fill(canvas, measured, shift.Measured);
        UseFont(canvas, 10);
        CentredText(canvas, ReportLayout::DeltaLabel(shift.PairIndex, shift.AngleIndex, fileIndex), DeltaText(shift));
    }
}

} // namespace

TSize ReportLayout::ImageSize(int fileCount)
{
    return {2 * Margin + GridWidth, Margin + fileCount * GridBlockHeight + ChartHeight + Margin};
}

TRect ReportLayout::NominalHalf(int pairIndex, int angleIndex, int fileIndex)
{
    const TRect patch = Patch(pairIndex, angleIndex, fileIndex);
    return Bounds(patch.Left, patch.Top, PatchWidth / 2, PatchHeight);
}

TRect ReportLayout::MeasuredHalf(int pairIndex, int angleIndex, int fileIndex)
{
    const TRect patch = Patch(pairIndex, angleIndex, fileIndex);
    return Bounds(patch.Left + PatchWidth / 2, patch.Top, PatchWidth - PatchWidth / 2, PatchHeight);
}

TRect ReportLayout::DeltaLabel(int pairIndex, int angleIndex, int fileIndex)
{
    const TRect patch = Patch(pairIndex, angleIndex, fileIndex);
    return Bounds(patch.Left - (CellWidth - PatchWidth) / 2, patch.Bottom, CellWidth, DeltaHeight);
}

TRect ReportLayout::Chart(int fileCount)
{
    return Bounds(Margin, Margin + fileCount * GridBlockHeight, GridWidth, ChartHeight);
}

namespace {

// value(shift) of every pair against the angle; none leaves a gap.
template <class Value>
TChart PairsAgainstAngle(const std::vector<TReportedFile>& files, std::string title, std::string axis, Value value, TChartSeries limit)
{
    TChart chart{
        .Title = std::move(title),
        .BottomAxis = {.Title = "viewing angle (degrees)", .Min = AngleDegrees.front(), .Max = AngleDegrees.back(), .Step = 10},
        .LeftAxis = {.Title = std::move(axis), .Min = 0},
        .FontName = FontName,
    };
    for (std::size_t file = 0; file < files.size(); ++file) {
        const auto first = chart.Series.size();
        for (int pair = 0; pair < PairCount; ++pair) {
            chart.Series.push_back(PairSeries(files, static_cast<int>(file), pair));
            chart.Series.back().Points.resize(AngleCount);
        }
        for (const TColorShift& shift : files[file].Shifts)
            if (const std::optional<double> y = value(shift))
                chart.Series[first + static_cast<std::size_t>(shift.PairIndex)].Points[static_cast<std::size_t>(shift.AngleIndex)] =
                    TChartPoint{static_cast<double>(AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]), *y};
    }
    for (TChartSeries& key : LegendKeys(files)) chart.Series.push_back(std::move(key));
    chart.Series.push_back(std::move(limit));
    return chart;
}

} // namespace

TChart ReportChart(const std::vector<TReportedFile>& files, const TVerdictLimits& limits)
{
    return PairsAgainstAngle(
        files, "\u0394E00 (CIEDE2000) against the viewing angle", "\u0394E00",
        [](const TColorShift& shift) { return shift.Missing ? std::nullopt : std::optional(shift.DeltaE00); },
        LimitLine("limit " + DeltaE00Limit(limits.DeltaE00), limits.DeltaE00));
}

TChart ColorShiftChart(const std::vector<TReportedFile>& files, const TVerdictLimits& limits)
{
    return PairsAgainstAngle(files, "Colour shift, dimming divided out", "\u0394E00 to the angle's white",
                             [](const TColorShift& shift) { return shift.RelativeDeltaE00; },
                             LimitLine("limit " + DeltaE00Limit(limits.DeltaE00), limits.DeltaE00));
}

TChart WhiteLossChart(const std::vector<TReportedFile>& files, const TVerdictLimits& limits)
{
    TChart chart{
        .Title = "White's loss of luminance",
        .BottomAxis = {.Title = "viewing angle (degrees)", .Min = AngleDegrees.front(), .Max = AngleDegrees.back(), .Step = 10},
        .LeftAxis = {.Title = "loss (%)", .Min = 0, .Max = limits.WhiteLossPercent},
        .FontName = FontName,
    };
    for (std::size_t file = 0; file < files.size(); ++file) {
        TChartSeries series = FileSeries(files, static_cast<int>(file));
        series.Points.resize(AngleCount);
        // Every pair carries the white's loss; the first pair's stands for all.
        for (const TColorShift& shift : files[file].Shifts)
            if (shift.PairIndex == 0 && shift.WhiteLossPercent)
                series.Points[static_cast<std::size_t>(shift.AngleIndex)] =
                    TChartPoint{static_cast<double>(AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]), *shift.WhiteLossPercent};
        chart.Series.push_back(std::move(series));
    }
    chart.Series.push_back(LimitLine("limit " + WhiteLossLimit(limits.WhiteLossPercent), limits.WhiteLossPercent));
    return chart;
}

TBitmap DrawReportPicture(const std::vector<TReportedFile>& files, const TVerdictLimits& limits)
{
    const int count = static_cast<int>(files.size());
    const TSize size = ReportLayout::ImageSize(count);
    TBitmap picture(size.Width, size.Height, Paper);
    TCanvas canvas(picture, [] {});
    const std::vector<std::string> labels = FileLabels(files);
    for (int file = 0; file < count; ++file)
        DrawGrid(canvas, files[static_cast<std::size_t>(file)].Shifts, labels[static_cast<std::size_t>(file)], file);
    DrawChart(canvas, ReportChart(files, limits), ReportLayout::Chart(count));
    return picture;
}
