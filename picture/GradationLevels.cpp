#include "picture/GradationLevels.h"

#include "vcl/IniFiles.h"
#include "vcl/Paths.h"
#include "vcl/SysUtils.h"

#include <charconv>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The measured level of one channel for a nominal level of 50, 150 or 255.
std::uint8_t LevelFor(std::uint8_t nominal, std::uint8_t at50, std::uint8_t at150, std::uint8_t at255)
{
    return nominal == 50 ? at50 : nominal == 150 ? at150 : at255;
}

// Appends the key of a nominal level at an angle: "150_gradation_" followed by the suffix.
template <class Text>
void AppendGradationKey(Text& text, int nominalLevel, std::string_view angleSuffix)
{
    std::array<char, 12> digits; // any int
    char* digitsEnd = std::to_chars(digits.data(), digits.data() + digits.size(), nominalLevel).ptr;
    text.append(digits.data(), static_cast<std::size_t>(digitsEnd - digits.data())).append("_gradation_").append(angleSuffix);
}

} // namespace

std::string AngleSuffix(int angleIndex)
{
    return std::to_string(AngleDegrees.at(static_cast<std::size_t>(angleIndex))) + "_degree";
}

std::string GradationKey(int nominalLevel, const std::string& angleSuffix)
{
    std::string key;
    AppendGradationKey(key, nominalLevel, angleSuffix);
    return key;
}

TGradationLevels ReadGradationLevels(const std::string& path, const std::string& angleSuffix)
{
    // The angle's three key names are spelled into storage on the stack: a redraw makes no heap
    // allocation for them, as the names are short.
    std::array<std::byte, 256> storage;
    std::pmr::monotonic_buffer_resource arena(storage.data(), storage.size());
    const auto spell = [&](int nominalLevel) {
        std::pmr::string key(&arena);
        AppendGradationKey(key, nominalLevel, angleSuffix);
        return key;
    };
    const std::array<std::pmr::string, NominalLevels.size()> names{spell(NominalLevels[0]), spell(NominalLevels[1]),
                                                                    spell(NominalLevels[2])};
    std::array<TIniKey, 9> keys;
    std::size_t next = 0;
    for (const std::string_view section : {"R", "G", "B"})
        for (const std::pmr::string& name : names) keys[next++] = TIniKey{section, name};

    // One pass finds what nine single reads would, at a ninth of the file's cost.
    const std::vector<std::optional<std::string>> values = TIniFile(path).ReadValues(keys);
    const auto level = [&](std::size_t index) {
        // As ReadInteger: an absent or empty value, or one that is no integer, gives the default.
        const std::optional<std::string>& value = values[index];
        return static_cast<std::uint8_t>(value ? StrToIntDef(*value, MissingLevel) : MissingLevel);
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
