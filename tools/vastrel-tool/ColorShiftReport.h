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
    double DeltaE00 = 0;           // 0 where Missing
    std::optional<double> DeltaUV; // none when the measured colour is black, or Missing
};

// The six pairs at the eight angles, pair by pair, read from the file as a redraw reads them; which
// keys are missing or invalid as the program's own check finds them.
std::vector<TColorShift> MeasureColorShifts(const std::string& path, const TSrgbColorimetry& colorimetry);

// A pair's name without the selector's leading blank: "yellow-green".
std::string PairLabel(int pairIndex);

struct TReportedFile;
struct TVerdictLimits;

// Pair by pair and angle by angle, every file's measured colour and differences side by side,
// each file's columns headed by its name (one file: no heading); under each pair how far it can be
// looked at within the limits, per file. Missing colours read "missing" where the differences
// stand, with a note under the table.
void WriteColorShiftTable(std::ostream& out, const std::vector<TReportedFile>& files, const TVerdictLimits& limits);
// One row per file, pair and angle, led by the file's name when there are several. Missing colours
// leave delta_e00 and delta_uv empty.
void WriteColorShiftCsv(std::ostream& out, const std::vector<TReportedFile>& files);
