#include "tools/vastrel-tool/ReportPicture.h"

#include "picture/GradationLevels.h"

#include <algorithm>
#include <cstdio>
#include <optional>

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
constexpr int GridTop = Margin + TitleHeight + HeaderHeight;
constexpr int GridWidth = LabelWidth + AngleCount * CellWidth;
constexpr int ChartHeight = 420;
constexpr int HatchSpacing = 6;

constexpr TColor Paper = clWhite;
constexpr TColor MissingGround = RGB(245, 245, 245);
constexpr TColor MissingHatch = RGB(150, 150, 150);
const std::string FontName = "Arial";

TRect Patch(int pairIndex, int angleIndex)
{
    return Bounds(Margin + LabelWidth + angleIndex * CellWidth + (CellWidth - PatchWidth) / 2, GridTop + pairIndex * RowHeight,
                  PatchWidth, PatchHeight);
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

// Diagonal lines across the rectangle, the mark of a colour that was not measured.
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

void CentredText(TCanvas& canvas, const TRect& area, const std::string& text)
{
    const TSize size = canvas.TextExtent(text);
    canvas.TextOut(area.Left + (area.Width() - size.Width) / 2, area.Top + (area.Height() - size.Height) / 2, text);
}

std::string DeltaText(const TColorShift& shift)
{
    if (shift.Missing) return "missing";
    char text[32];
    std::snprintf(text, sizeof text, "\u0394E %.2f", shift.DeltaE00);
    return text;
}

void DrawGrid(TCanvas& canvas, const std::vector<TColorShift>& shifts, const std::string& title)
{
    UseFont(canvas, 12, true);
    canvas.TextOut(Margin, Margin, title);

    UseFont(canvas, 10);
    for (int angle = 0; angle < AngleCount; ++angle) {
        const TRect patch = Patch(0, angle);
        CentredText(canvas, {patch.Left, GridTop - HeaderHeight, patch.Right, GridTop},
                    std::to_string(AngleDegrees[static_cast<std::size_t>(angle)]) + "\u00B0");
    }
    for (int pair = 0; pair < PairCount; ++pair) {
        const int top = GridTop + pair * RowHeight;
        canvas.TextOut(Margin, top + (PatchHeight - canvas.TextExtent(PairLabel(pair)).Height) / 2, PairLabel(pair));
    }

    for (const TColorShift& shift : shifts) {
        Fill(canvas, ReportLayout::NominalHalf(shift.PairIndex, shift.AngleIndex), shift.Nominal);
        const TRect measured = ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex);
        if (shift.Missing) Hatch(canvas, measured);
        else Fill(canvas, measured, shift.Measured);
        UseFont(canvas, 10);
        CentredText(canvas, ReportLayout::DeltaLabel(shift.PairIndex, shift.AngleIndex), DeltaText(shift));
    }
}

} // namespace

TSize ReportLayout::ImageSize()
{
    return {2 * Margin + GridWidth, GridTop + PairCount * RowHeight + ChartHeight + Margin};
}

TRect ReportLayout::NominalHalf(int pairIndex, int angleIndex)
{
    const TRect patch = Patch(pairIndex, angleIndex);
    return Bounds(patch.Left, patch.Top, PatchWidth / 2, PatchHeight);
}

TRect ReportLayout::MeasuredHalf(int pairIndex, int angleIndex)
{
    const TRect patch = Patch(pairIndex, angleIndex);
    return Bounds(patch.Left + PatchWidth / 2, patch.Top, PatchWidth - PatchWidth / 2, PatchHeight);
}

TRect ReportLayout::DeltaLabel(int pairIndex, int angleIndex)
{
    const TRect patch = Patch(pairIndex, angleIndex);
    return Bounds(patch.Left - (CellWidth - PatchWidth) / 2, patch.Bottom, CellWidth, DeltaHeight);
}

TRect ReportLayout::Chart()
{
    return Bounds(Margin, GridTop + PairCount * RowHeight, GridWidth, ChartHeight);
}

TChart ReportChart(const std::vector<TColorShift>& shifts)
{
    TChart chart{
        .Title = "\u0394E00 (CIEDE2000) against the viewing angle",
        .BottomAxis = {.Title = "viewing angle (degrees)", .Min = AngleDegrees.front(), .Max = AngleDegrees.back(), .Step = 10},
        .LeftAxis = {.Title = "\u0394E00", .Min = 0},
        .FontName = FontName,
    };
    for (int pair = 0; pair < PairCount; ++pair) {
        const auto index = static_cast<std::size_t>(pair);
        chart.Series.push_back({.Name = PairLabel(pair), .Color = ColorPairs[index].Nominal,
                                .Points = std::vector<std::optional<TChartPoint>>(AngleCount)});
    }
    for (const TColorShift& shift : shifts)
        if (!shift.Missing)
            chart.Series[static_cast<std::size_t>(shift.PairIndex)].Points[static_cast<std::size_t>(shift.AngleIndex)] =
                TChartPoint{static_cast<double>(AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]), shift.DeltaE00};
    return chart;
}

TBitmap DrawReportPicture(const std::vector<TColorShift>& shifts, const std::string& title)
{
    const TSize size = ReportLayout::ImageSize();
    TBitmap picture(size.Width, size.Height, Paper);
    TCanvas canvas(picture, [] {});
    DrawGrid(canvas, shifts, title);
    DrawChart(canvas, ReportChart(shifts), ReportLayout::Chart());
    return picture;
}
