// The measurement file: per channel, the levels that stand for the nominal levels 50, 150 and 255
// at one viewing angle, and the colour a colour pair takes from them.
#pragma once

#include "picture/ColorPairs.h"

#include <array>
#include <cstdint>
#include <string>

struct TGradationLevels {
    std::uint8_t R50, R150, R255;
    std::uint8_t G50, G150, G255;
    std::uint8_t B50, B150, B255;
    friend bool operator==(const TGradationLevels&, const TGradationLevels&) = default;
};

// The level that stands in for a value the file lacks or holds in a form that is no integer.
inline constexpr int MissingLevel = 200;

// The viewing angles in degrees, by the angle selector's index.
inline constexpr int AngleCount = 8;
inline constexpr std::array<int, AngleCount> AngleDegrees{0, 10, 20, 30, 40, 50, 60, 70};

// The nominal levels whose measured levels the file holds, per channel.
inline constexpr std::array<int, 3> NominalLevels{50, 150, 255};

// The key suffix of a viewing angle, "0_degree" to "70_degree" for the indices 0 to 7.
std::string AngleSuffix(int angleIndex);

// The key of a nominal level at an angle: "150_gradation_" followed by "30_degree", and so on.
std::string GradationKey(int nominalLevel, const std::string& angleSuffix);

// The nine levels of one angle, read afresh from the file; each is the value's low byte, or
// MissingLevel where the value is absent or invalid.
TGradationLevels ReadGradationLevels(const std::string& path, const std::string& angleSuffix);

// The colour the pair takes at the measured angle: in each channel, the level measured for the
// pair's nominal level in that channel.
TColor MeasuredColor(int pairIndex, const TGradationLevels& levels);

// "Vastrel.ini" in the folder of the running executable.
std::string MeasurementFilePath();
