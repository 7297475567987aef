// How far from the side each colour pair can be looked at: the widest angle up to which every
// angle from 0 degrees on has its keys and keeps its colour difference within a limit, judged once
// by ΔE00 and once by Δu'v'.
#pragma once

#include "tools/vastrel-tool/ColorShiftReport.h"

#include <optional>
#include <vector>

struct TVerdictLimits {
    double DeltaE00 = 0; // a colour within it, or on it, passes
    double DeltaUV = 0;
};

struct TPairVerdict {
    int PairIndex = 0;
    // The widest angle in degrees, or none when 0 degrees already fails. The first angle that
    // fails, is missing or (for Δu'v') has no chromaticity ends the run, whatever lies beyond.
    std::optional<int> WidestByDeltaE00;
    std::optional<int> WidestByDeltaUV;
};

// One verdict per pair, in pair order; an angle absent from shifts counts as missing.
std::vector<TPairVerdict> JudgeViewingAngles(const std::vector<TColorShift>& shifts, const TVerdictLimits& limits);
