// The display's figures from the readings files the command line names: each file read as fill
// reads it, the files of one angle averaged.
#pragma once

#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/DisplayFigures.h"

#include <optional>
#include <string>
#include <vector>

struct TReadingsFiguresResult {
    std::optional<std::vector<TAngleFigures>> Figures;
    std::string Path;  // the file that could not be read or averaged, when Figures is empty
    std::string Error; // and why
};

TReadingsFiguresResult FiguresFromReadings(const std::vector<TAngleFile>& files);
