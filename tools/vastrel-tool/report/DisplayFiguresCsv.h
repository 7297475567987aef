// The display's figures as comma-separated values.
#pragma once

#include "tools/vastrel-tool/report/DisplayFigures.h"

#include <ostream>
#include <vector>

// A header line, then a line per angle: the angle, the luminance's unit, where white came from
// ("patch", "primaries", or empty with no white) and every figure, an absent one empty.
void WriteDisplayFiguresCsv(std::ostream& out, const std::vector<TAngleFigures>& angles);
