// The page's section of the display's figures: what the readings themselves say at each angle,
// beside the colour shifts the measurement files give.
#pragma once

#include "tools/vastrel-tool/report/ChartPicture.h"
#include "tools/vastrel-tool/report/DisplayFigures.h"

#include <ostream>
#include <vector>

// A <section id="display-figures">: the luminance table and the chromaticity table, angle by angle,
// with the files read for each angle, then the diagram (none where
// no chromaticity was measured, and the section says so) and notes on what each figure is.
// Every text from outside the program (file names) is escaped here.
void WriteDisplayFiguresSection(std::ostream& out, const std::vector<TAngleFigures>& angles, const TPageChart& diagram);
