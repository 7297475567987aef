// From readings at the viewing angles to the measurement file's levels: for each channel, nominal
// level and angle, the level whose luminance straight on equals that channel's reading at that
// angle, looked up in the channel's readings at 0 degrees.
#pragma once

#include "tools/vastrel-tool/fill/Readings.h"

#include <string>
#include <vector>

struct TFilledKey {
    TChannel Channel = TChannel::R;
    int Nominal = 0; // 50, 150 or 255
    int Degrees = 0;
    int Level = 0;
};

struct TMeasurementFill {
    std::vector<TFilledKey> Keys;      // by channel, then nominal level, then angle; absent keys left out
    std::vector<std::string> Warnings; // one line each: what looks mixed up, what was left out, held or fitted
};

// files holds the readings at 0 degrees and at any of the other angles, one file or more for each:
// the files of one angle are averaged patch by patch (the same channel at the same level). The
// warnings begin with the mix-ups of ReadingsMixUps.h; where the readings straight on look
// swapped with another angle's, the keys held to 0 or 255 for it are counted in that hint instead
// of one warning each.
TMeasurementFill FillMeasurement(const std::vector<TAngleReadings>& files);

// The warning for an angle without readings.
std::string NoReadingsAt(int degrees);
