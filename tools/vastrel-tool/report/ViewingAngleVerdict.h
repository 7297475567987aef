// How far from the side each colour pair can be looked at: the widest measured angle up to which
// every measured angle from 0 degrees on has the values it needs and keeps within a limit. Two
// verdicts a reviewer reports apart: the colour shift, with the white's dimming divided out, and
// the brightness, the white's loss; and, by name, the plain ΔE00 and Δu'v' that count dimming as
// a colour difference. An angle the file was not measured at is no evidence either way: it
// neither passes nor ends the run.
#pragma once

#include "tools/vastrel-tool/report/ColorShifts.h"

#include <optional>
#include <vector>

struct TVerdictLimits {
    double DeltaE00 = 0; // a colour within it, or on it, passes; the colour shift's limit too
    double DeltaUV = 0;
    double WhiteLossPercent = 0;
};

// ΔE00 3.5: the tolerance ISO 12647-2:2013 sets for printed cyan, magenta and yellow solids against
// their aims, the ΔE00 tolerance of a colour-critical practice that could be traced; no display
// standard found states one for the viewing angle.
// Δu'v' 0.01: the radius ISO 12646 (displays for colour proofing) allows the chromaticity of a
// neutral image to wander over the screen from its centre.
// White loss 50 %: the half-luminance angle by which makers of projection screens and of LED
// displays state a viewing angle (en.wikipedia.org/wiki/Viewing_angle, and LED screen makers'
// own definitions); LCD makers state theirs by contrast ratio instead, which levels cannot give.
constexpr TVerdictLimits DefaultVerdictLimits{3.5, 0.01, 50};

struct TPairVerdict {
    int PairIndex = 0;
    // The widest measured angle in degrees, or none when 0 degrees already fails. The first
    // measured angle that fails, is missing or (for Δu'v') has no chromaticity ends the run,
    // whatever lies beyond.
    std::optional<int> WidestByColor;      // RelativeDeltaE00 within the ΔE00 limit
    std::optional<int> WidestByBrightness; // WhiteLossPercent within its limit, whatever the pair's own keys
    std::optional<int> WidestByDeltaE00;
    std::optional<int> WidestByDeltaUV;
    // 0 degrees was measured. Without it there is nothing to start from: no verdict, and both
    // widest angles are none.
    bool Judged = true;
};

// One verdict per pair, in pair order; an angle absent from shifts counts as missing, one marked
// unmeasured is passed over.
std::vector<TPairVerdict> JudgeViewingAngles(const std::vector<TColorShift>& shifts, const TVerdictLimits& limits);
