#include "picture/GradationLevels.h"

#include "vcl/IniFiles.h"
#include "vcl/Paths.h"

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
    const TIniFile file(path);
    const auto level = [&](const char* section, int nominalLevel) {
        return static_cast<std::uint8_t>(file.ReadInteger(section, GradationKey(nominalLevel, angleSuffix), MissingLevel));
    };
    // Braced initialisation reads the nine values in the order written.
    return TGradationLevels{
        level("R", 50), level("R", 150), level("R", 255),
        level("G", 50), level("G", 150), level("G", 255),
        level("B", 50), level("B", 150), level("B", 255),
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
