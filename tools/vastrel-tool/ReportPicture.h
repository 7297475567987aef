// The report as one picture: a grid of patches (rows the pairs, columns the angles, each patch
// nominal | measured with its ΔE00 under it) above a plot of ΔE00 against the angle.
#pragma once

#include "tools/vastrel-tool/ColorShiftReport.h"
#include "vcl/Graphics.h"
#include "vcl/Types.h"

#include <string>
#include <vector>

// Where everything lies in the picture; fixed, whatever the numbers.
namespace ReportLayout {
TRect ImageBounds();
TRect NominalHalf(int pairIndex, int angleIndex);
TRect MeasuredHalf(int pairIndex, int angleIndex);
TRect DeltaLabel(int pairIndex, int angleIndex);
TRect Chart();
} // namespace ReportLayout

// Needs the application object (the plot is drawn by Qt Charts).
TBitmap DrawReportPicture(const std::vector<TColorShift>& shifts, const std::string& title);
