// The measuring target: red, green and blue each alone at the levels a reference table needs, then
// white and a mid grey for the report's white, contrast and grey, as an ArgyllCMS .ti1 file that
// dispread shows patch by patch and measures.
#pragma once

#include <array>
#include <string>
#include <vector>

// 0, 5, 10, ... 50 and 60, 70, ... 250 and 255; among them the nominal levels 50, 150 and 255.
// Below 50 a display's luminance bends most, and steps of 10 there would let the interpolation
// miss a dark level by more than one.
std::vector<int> TargetLevels();
// The levels as the help names them: "0, 5, 10, ... 50, 60, 70, ... 250 and 255".
std::string TargetLevelsText();

// The grey the target ends with, where a display's tone curve is farthest from both ends: of the
// two whole levels beside the middle of 0 to 255 (127.5), the upper, 80 hex, the mid grey
// picture software offers.
inline constexpr int MidGreyLevel = 128;

// The patches after the channels alone, as the help names them: "white and mid grey (128)".
std::string MixedPatchesText();

// A patch's levels of red, green and blue, 0 to 255.
using TTargetPatch = std::array<int, 3>;

// Black once, then each channel alone at every other target level, then white and the mid grey,
// all three channels at once: the patches in the order they are shown and read.
std::vector<TTargetPatch> MeasuringTargetPatches();

// The .ti1 text: the patches as device values on ArgyllCMS's scale of 0 to 100.
std::string MeasuringTargetText();
