// Every colour the picture can show, next to its nominal colour, and how far apart they lie.
#pragma once

#include "tools/vastrel-tool/ColorDifference.h"
#include "vcl/Types.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct TColorShift {
    int PairIndex = 0;
    int AngleIndex = 0;
    TColor Nominal = 0;
    TColor Measured = 0; // the disc's colour for this pair and angle
    bool Missing = false; // a key behind this colour is missing or invalid: Measured is what the window shows (200), no measurement
    double DeltaE00 = 0;
    std::optional<double> DeltaUV; // none when the measured colour is black
};

// The six pairs at the eight angles, pair by pair, read from the file as a redraw reads them.
std::vector<TColorShift> MeasureColorShifts(const std::string& path, const TSrgbColorimetry& colorimetry);

// A pair's name without the selector's leading blank: "yellow-green".
std::string PairLabel(int pairIndex);

void WriteColorShiftTable(std::ostream& out, const std::vector<TColorShift>& shifts);
void WriteColorShiftCsv(std::ostream& out, const std::vector<TColorShift>& shifts);
