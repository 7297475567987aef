// The display's figures as a text table for the terminal.
#pragma once

#include "tools/vastrel-tool/report/DisplayFigures.h"

#include <ostream>
#include <vector>

// Two tables, angle by angle: the luminances, contrast and gammas, then the chromaticities; each
// column as wide as its widest cell, an absent figure "—". Under them which files each angle's
// readings came from and what the marks and units mean.
void WriteDisplayFigures(std::ostream& out, const std::vector<TAngleFigures>& angles);
