// Readings of an instrument (luminance) and photos (a camera channel's value) in one run. Each is
// only ever compared with the same instrument's readings straight on, since a camera's value and a
// luminance share no scale: the levels come from each alone, and where both measured an angle,
// the mean of the two.
#pragma once

#include "tools/vastrel-tool/fill/MeasurementFill.h"

#include <optional>
#include <string>
#include <vector>

// Why the readings cannot be filled so: one of the two kinds has no readings straight on.
std::optional<std::string> UnmatchedInstruments(const std::vector<TAngleReadings>& files);

// FillMeasurement of each kind alone, merged; FillMeasurement itself where there is one kind.
TMeasurementFill FillByInstrument(const std::vector<TAngleReadings>& files);
