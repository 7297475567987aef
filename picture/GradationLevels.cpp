#include "picture/GradationLevels.h"

#include "vcl/IniFiles.h"
#include "vcl/Paths.h"
#include "vcl/SysUtils.h"

#include <optional>
#include <vector>

namespace {

// The measured level of one channel for a nominal level of 50, 150 or 255.
std::uint8_t LevelFor(std::uint8_t nominal, std::uint8_t at50, std::uint8_t at150, std::uint8_t at255)
{
    return nominal == 50 ? at50 : nominal == 150 ? at150 : at255;
}

} // namespace

std::string AngleSuffix(int angleIndex)
{
    return std::to_string(AngleDegrees.at(static_cast<std::size_t>(angleIndex))) + "_degree";
}

std::string GradationKey(int nominalLevel, const std::string& angleSuffix)
{
    return std::to_string(nominalLevel) + "_gradation_" + angleSuffix;
}

TGradationLevels ReadGradationLevels(const std::string& path, const std::string& angleSuffix)
{
    std::array<TIniKey, 9> keys;
    std::size_t next = 0;
    for (const char* section : {"R", "G", "B"})
        for (const int nominalLevel : NominalLevels) keys[next++] = TIniKey{section, GradationKey(nominalLevel, angleSuffix)};

    // One pass finds what nine single reads would, at a ninth of the file's cost.
    const std::vector<std::optional<std::string>> values = TIniFile(path).ReadValues(keys);
    const auto level = [&](std::size_t index) {
        // As ReadInteger: an absent or empty value, or one that is no integer, gives the default.
        return static_cast<std::uint8_t>(StrToIntDef(values[index].value_or(std::string()), MissingLevel));
    };
    return TGradationLevels{
        level(0), level(1), level(2),
        level(3), level(4), level(5),
        level(6), level(7), level(8),
    };
}

TColor MeasuredColor(int pairIndex, const TGradationLevels& levels)
{
    const TColor nominal = ColorPairs.at(static_cast<std::size_t>(pairIndex)).Nominal;
    return RGB(LevelFor(GetRValue(nominal), levels.R50, levels.R150, levels.R255),
               LevelFor(GetGValue(nominal), levels.G50, levels.G150, levels.G255),
               LevelFor(GetBValue(nominal), levels.B50, levels.B150, levels.B255));
}

std::string MeasurementFilePath()
{
    return ExtractFilePath(ExeFileName()) + "Vastrel.ini";
}
