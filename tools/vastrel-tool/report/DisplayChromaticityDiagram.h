// Where the display's own primaries and white lie in the CIE 1976 u'v' plane at each viewing
// angle, straight from the measured XYZ: a path per patch over the angles, the point at 0 degrees
// ringed. Only what was measured is drawn; there is no nominal colour and no standard's gamut here.
#pragma once

#include "tools/vastrel-tool/report/DisplayFigures.h"
#include "vcl/Chart.h"

#include <vector>

// Whether any angle's readings gave a chromaticity (CSV readings give none).
bool AnyChromaticityMeasured(const std::vector<TAngleFigures>& angles);

// The series: red, green, blue and white, each a path over the angles in order with a gap where
// its chromaticity was not measured, then the rings at 0 degrees.
TChart DisplayChromaticityChart(const std::vector<TAngleFigures>& angles);
