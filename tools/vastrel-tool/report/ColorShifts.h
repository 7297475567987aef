// Every colour the picture can show, next to its nominal colour, and how far apart they lie.
#pragma once

#include "tools/vastrel-tool/check/MeasurementCheck.h"
#include "tools/vastrel-tool/report/ColorDifference.h"
#include "vcl/Types.h"

#include <optional>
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
    // The colour shift apart from dimming: ΔE00 once the measured colour's XYZ is divided by the
    // luminance of the white at its angle (the nominal colour's white has Y 1), so that a display
    // that only grows darker keeps its colours, while a tint of its white still counts. None where
    // Missing, or the white at the angle lacks a value or is black.
    std::optional<double> RelativeDeltaE00;
    // How much of the white's luminance straight on is lost at this angle, in per cent (negative
    // where it grows brighter); the same for every pair. None where the white at the angle or at
    // 0 degrees lacks a value, or the angle was not measured.
    std::optional<double> WhiteLossPercent;
    // The file holds none of the nine keys of this angle: the angle was not measured, and Missing is
    // set too. No form shows its colour, its differences or a failure there.
    bool AngleUnmeasured = false;

    // A colour at a measured angle that lacks a value it needs.
    bool LacksAValue() const { return Missing && !AngleUnmeasured; }
};

// Every pair at every angle, pair by pair, read from the file as a redraw reads them; which keys
// are missing or invalid as the program's own check finds them. An angle counts as measured when
// any of its nine keys ([R], [G] and [B] at 50, 150 and 255) stands in the section the program
// reads, whatever its value; one that is there but invalid leaves its colours Missing all the same.
std::vector<TColorShift> MeasureColorShifts(const std::string& path, const TSrgbColorimetry& colorimetry);
// The same from what a check of the file (CheckMeasurementFile or CheckKeys) read, without reading it again.
std::vector<TColorShift> MeasureColorShifts(const TMeasurementCheck& check, const TSrgbColorimetry& colorimetry);

// The angles, as indices into AngleDegrees in their order, at which some of the shifts was measured.
std::vector<int> MeasuredAngles(const std::vector<TColorShift>& shifts);
// Whether the shifts were measured at every angle, as a complete file is.
bool EveryAngleMeasured(const std::vector<TColorShift>& shifts);
