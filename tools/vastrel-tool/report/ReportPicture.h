// The report as one picture: for each file a grid of patches (rows the pairs, columns the angles,
// each patch nominal | measured with its ΔE00 under it), the grids one above the other, over one
// chart of ΔE00 against the angle for every file, drawn through the window layer's canvas.
#pragma once

#include "tools/vastrel-tool/report/ReportedFile.h"
#include "tools/vastrel-tool/report/ViewingAngleVerdict.h"
#include "vcl/Chart.h"
#include "vcl/Graphics.h"
#include "vcl/Types.h"

#include <vector>

// Where everything lies in the picture of fileCount files; fixed, whatever the numbers.
namespace ReportLayout {
TSize ImageSize(int fileCount = 1);
TRect NominalHalf(int pairIndex, int angleIndex, int fileIndex = 0);
TRect MeasuredHalf(int pairIndex, int angleIndex, int fileIndex = 0);
TRect DeltaLabel(int pairIndex, int angleIndex, int fileIndex = 0);
TRect Chart(int fileCount = 1);
} // namespace ReportLayout

// ΔE00 against the angle, one series per file and pair: the pair's nominal colour, the file's line
// style (ReportSeries.h); a missing colour, or an angle not measured, is a gap in its line. The
// limit is a dashed line, the last series.
TChart ReportChart(const std::vector<TReportedFile>& files, const TVerdictLimits& limits);
// The same of the colour shift, with the white's dimming divided out.
TChart ColorShiftChart(const std::vector<TReportedFile>& files, const TVerdictLimits& limits);
// The white's loss of luminance against the angle, one series per file.
TChart WhiteLossChart(const std::vector<TReportedFile>& files, const TVerdictLimits& limits);

// A missing colour's measured half is hatched and its ΔE00 reads "missing"; at an angle not
// measured the half is an empty dashed frame that reads "not measured". Each grid is titled with
// its file's name.
TBitmap DrawReportPicture(const std::vector<TReportedFile>& files, const TVerdictLimits& limits);
