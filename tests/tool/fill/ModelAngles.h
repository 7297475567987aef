// The model display's readings at every angle, each as a file of its own, "0.ti3" to "70.ti3" (or
// .csv): at each angle every channel takes a power, and with dimming white loses that part of
// its luminance straight on at each step of 10 degrees.
#pragma once

#include "tools/vastrel-tool/fill/Readings.h"

#include "picture/MeasurementFile.h"
#include "tool/ModelDisplay.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// Per angle 0 to 70 and channel R, G, B: the power the channel's levels take at that angle.
inline const std::array<std::array<double, 3>, 8> Powers = {{
    {1.0, 1.0, 1.0}, {1.02, 0.99, 1.04}, {1.05, 0.97, 1.09}, {1.1, 0.95, 1.15},
    {1.16, 0.92, 1.22}, {1.23, 0.88, 1.3}, {1.31, 0.84, 1.38}, {1.4, 0.8, 1.47},
}};

inline std::vector<TChannelReading> Parsed(const std::string& text)
{
    const TReadingsResult result = ReadingsFromText(text);
    if (!result.Readings) throw std::runtime_error(result.Error);
    return *result.Readings;
}

// A real display's white loses some per cent at each step; this one 6 %, well beyond a repeat's noise.
inline constexpr double ModelDimming = 0.06;

// Each angle's readings file, 0 to 70 degrees.
inline std::vector<std::string> ModelTexts(bool asCsv, const TModelDisplay& display = {}, double dimming = 0)
{
    std::vector<std::string> texts;
    for (std::size_t a = 0; a < Powers.size(); ++a) {
        TModelDisplay dimmed = display;
        for (double& peak : dimmed.Peak) peak *= 1 - dimming * static_cast<double>(a);
        texts.push_back(asCsv ? dimmed.Csv(Powers[a]) : dimmed.Ti3(Powers[a]));
    }
    return texts;
}

inline std::vector<TAngleReadings> ModelAngles(bool asCsv, const TModelDisplay& display = {}, double dimming = 0)
{
    const std::vector<std::string> texts = ModelTexts(asCsv, display, dimming);
    std::vector<TAngleReadings> angles;
    for (std::size_t a = 0; a < texts.size(); ++a)
        angles.push_back({AngleDegrees[a], std::to_string(AngleDegrees[a]) + (asCsv ? ".csv" : ".ti3"), Parsed(texts[a]), false});
    return angles;
}
