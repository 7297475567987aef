// The measurement file that fill writes: a short ';' header naming the display and the notes
// where given (FileProvenance.h), what made the file and from which readings by their file names,
// then the sections R, G and B with their keys.
#pragma once

#include "tools/vastrel-tool/fill/FileProvenance.h"
#include "tools/vastrel-tool/fill/MeasurementFill.h"

#include <string>
#include <vector>

std::string FilledFileText(const TMeasurementFill& fill, const std::vector<TAngleReadings>& angles, const TProvenance& provenance = {});
