// The figures a display's review prints for each viewing angle, from the readings alone: white and
// black, their change from 0 degrees, the contrast, each channel's gamma and the chromaticity of the
// primaries and of white. A figure whose patches were not measured is absent, never a default.
#pragma once

#include "tools/vastrel-tool/report/AnglePatches.h"
#include "tools/vastrel-tool/report/ColorDifference.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Gamma: for the levels L from 10 % to 90 % of 255, the least-squares slope through the origin of
// log((Y(L) - Y0) / (Y(255) - Y0)) against log(L / 255), Y0 the black patch's Y. Through the
// origin, because the curve so normalised passes through (255, 1) by its making; from 10 %, because
// below that Y(L) - Y0 is a small difference that the instrument's noise near black swings most;
// to 90 %, because above that both logarithms near 0 make each point a quotient of small noisy
// numbers. A level not above black has no logarithm and is passed over.
inline constexpr double GammaFitFrom = 0.10;
inline constexpr double GammaFitTo = 0.90;

struct TAngleFigures {
    int Degrees = 0;
    std::string Source;
    TLuminanceScale Scale = TLuminanceScale::Relative;

    // The white patch (255, 255, 255); without one, red, green and blue at 255 less twice black,
    // as a display whose channels add gives it.
    std::optional<double> White;
    bool WhiteFromPrimaries = false;
    std::optional<double> WhiteLossPercent; // 100 (1 - White / White at 0 degrees), on one scale only
    std::optional<double> Black;            // the patch (0, 0, 0)
    std::optional<double> BlackRise;        // Black / Black at 0 degrees, on one scale only
    std::optional<double> Contrast;         // White / Black
    std::array<std::optional<double>, 3> ChannelGamma; // R, G, B alone
    std::optional<double> GreyGamma;        // the grey patches (R = G = B), against the white patch itself

    // CIE 1976 u'v' straight from the measured XYZ, unadapted: none where the readings hold no X and Z.
    std::array<std::optional<TUcsChromaticity>, 3> PrimaryUv; // R, G, B at 255
    std::optional<TUcsChromaticity> WhiteUv;                  // of White, from the primaries where it is
    std::optional<double> WhiteShiftUv;                       // Δu'v' from the white at 0 degrees
};

// Loss, rise and shift need readings at 0 degrees; a luminance compares across angles only where
// both are on one scale and neither is normalised to its own white.
std::vector<TAngleFigures> DisplayFiguresOf(const std::vector<TAnglePatches>& angles);
