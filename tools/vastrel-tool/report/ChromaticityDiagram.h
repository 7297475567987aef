// Where the colours the levels stand for lie in the CIE 1976 u'v' plane, as an sRGB display emits
// them (D65 white, not adapted): each pair's path over the angles measured for every file, the
// nominal colours ringed, and sRGB's gamut for orientation. The levels say which colour straight
// on each looks like, so these are implied colours, not measured chromaticities. The same
// conversion as the report's Δu'v' places every point, so a path's steps are the distances the
// table gives.
// The view reaches as far as the gamut and the points do: the six nominal colours already spread
// over most of the gamut, so a closer view would enlarge the paths little and lose the triangle's
// bearings, while the spectral locus would widen it to the whole plane for lines no colour nears.
#pragma once

#include "tools/vastrel-tool/report/ColorDifference.h"
#include "tools/vastrel-tool/report/ReportedFile.h"
#include "vcl/Chart.h"

#include <vector>

// The chart's series, in the order drawn: the gamut's triangle, one path per file and pair (a gap
// where a colour is missing or black, which has no chromaticity, or its angle was not measured),
// the nominal colours, then the legend's keys. The title spans the angles any file was measured at.
TChart ChromaticityChart(const std::vector<TReportedFile>& files, const TSrgbColorimetry& colorimetry);

