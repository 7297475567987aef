// The report as one picture: a grid of patches (rows the pairs, columns the angles, each patch
// nominal | measured with its ΔE00 under it) above a chart of ΔE00 against the angle, drawn
// through the window layer's canvas.
#pragma once

#include "tools/vastrel-tool/ColorShiftReport.h"
#include "vcl/Chart.h"
#include "vcl/Graphics.h"
#include "vcl/Types.h"

#include <string>
#include <vector>

// Where everything lies in the picture; fixed, whatever the numbers.
namespace ReportLayout {
TSize ImageSize();
TRect NominalHalf(int pairIndex, int angleIndex);
TRect MeasuredHalf(int pairIndex, int angleIndex);
TRect DeltaLabel(int pairIndex, int angleIndex);
TRect Chart();
} // namespace ReportLayout

// ΔE00 against the angle, one series per pair in the pair's nominal colour; a missing colour is a
// gap in its pair's line.
TChart ReportChart(const std::vector<TColorShift>& shifts);

// A missing colour's measured half is hatched and its ΔE00 reads "missing".
TBitmap DrawReportPicture(const std::vector<TColorShift>& shifts, const std::string& title);
