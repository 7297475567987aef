// Readings files that look mixed up, found before they become levels, each named once with the
// files involved:
//  - one file's readings at two angles: the same luminance patch by patch (to ArgyllCMS's six
//    digits) cannot come from two measurements;
//  - repeats of one angle that differ by more than RepeatTolerance;
//  - white growing brighter from one angle to the next, by more than RepeatTolerance, where it
//    dims with the angle: the pair of angles whose exchange makes it fall is named as swapped;
//  - readings that ArgyllCMS normalised to a white of Y = 100 without that white's luminance:
//    beside absolute readings they are refused (MixedScales), alone they lose the dimming.
#pragma once

#include "tools/vastrel-tool/fill/MeasurementFill.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A chosen bound, not an instrument's figure: twice the order of a per cent to which a
// colorimeter's readings of a display repeat, so that noise alone stays below it.
inline constexpr double RepeatTolerance = 0.02;

struct TMixUps {
    std::vector<std::string> Warnings;
    // The index in Warnings of the hint that the readings straight on belong to another angle,
    // where the levels held to 0 or 255 follow from the exchange.
    std::optional<std::size_t> ReferenceSwap;
};

TMixUps FindMixUps(const std::vector<TAngleReadings>& files);

// Why the files cannot be filled together: some relative to their white, others absolute.
std::optional<std::string> MixedScales(const std::vector<TAngleReadings>& files);
