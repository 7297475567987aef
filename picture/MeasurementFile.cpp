#include "picture/MeasurementFile.h"

#include "vcl/IniFiles.h"
#include "vcl/IniScan.h"
#include "vcl/Paths.h"
#include "vcl/SysUtils.h"

#include <charconv>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view LevelPrefixEnd = "_gradation_";
constexpr std::string_view AngleSuffixEnd = "_degree";

// Appends the key of a nominal level at an angle: "150_gradation_" followed by the suffix.
template <class Text>
void AppendGradationKey(Text& text, int nominalLevel, std::string_view angleSuffix)
{
    std::array<char, 12> digits; // any int
    char* digitsEnd = std::to_chars(digits.data(), digits.data() + digits.size(), nominalLevel).ptr;
    text.append(digits.data(), static_cast<std::size_t>(digitsEnd - digits.data())).append(LevelPrefixEnd).append(angleSuffix);
}

// The decimal number, with its sign, that leads the text, taken off it; none when there is none.
std::optional<int> TakeLeadingNumber(std::string_view& text)
{
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return value;
}

// Takes the word off the start of the text where it stands there, in any letter case.
bool TakeWord(std::string_view& text, std::string_view word)
{
    if (text.size() < word.size() || !ini_scan::SameFolded(text.substr(0, word.size()), word)) return false;
    text.remove_prefix(word.size());
    return true;
}

// The nine levels of one angle from the values of its nine keys, channel by channel, within each
// nominal level by level, as ReadInteger reads them: an absent or empty value, or one that is no
// integer, gives the default.
TGradationLevels LevelsOfValues(std::span<const std::optional<std::string>> values)
{
    const auto level = [&](std::size_t index) {
        const std::optional<std::string>& value = values[index];
        return static_cast<std::uint8_t>(value ? StrToIntDef(*value, MissingLevel) : MissingLevel);
    };
    return TGradationLevels{
        level(0), level(1), level(2),
        level(3), level(4), level(5),
        level(6), level(7), level(8),
    };
}

} // namespace

std::string_view SectionName(TChannel channel)
{
    constexpr std::array<std::string_view, Channels.size()> names{"R", "G", "B"};
    return names[static_cast<std::size_t>(channel)];
}

std::optional<TChannel> ChannelOfSection(std::string_view name)
{
    for (const TChannel channel : Channels)
        if (ini_scan::SameFolded(name, SectionName(channel))) return channel;
    return std::nullopt;
}

std::string AngleSuffix(int angleIndex)
{
    return DegreeSuffix(AngleDegrees.at(static_cast<std::size_t>(angleIndex)));
}

std::string DegreeSuffix(int degrees)
{
    return std::to_string(degrees).append(AngleSuffixEnd);
}

std::string GradationKey(int nominalLevel, std::string_view angleSuffix)
{
    std::string key;
    AppendGradationKey(key, nominalLevel, angleSuffix);
    return key;
}

std::optional<TGradationKeyNumbers> ParseGradationKey(std::string_view name)
{
    const auto nominal = TakeLeadingNumber(name);
    if (!nominal || !TakeWord(name, LevelPrefixEnd)) return std::nullopt;
    const auto degrees = TakeLeadingNumber(name);
    if (!degrees || !TakeWord(name, AngleSuffixEnd) || !name.empty()) return std::nullopt;
    return TGradationKeyNumbers{*nominal, *degrees};
}

std::optional<TKeyPlace> KeyPlaceOf(std::string_view name)
{
    const auto numbers = ParseGradationKey(name);
    if (!numbers) return std::nullopt;
    const auto nominal = NominalLevelIndex(numbers->NominalLevel);
    const auto angle = AngleIndexOf(numbers->Degrees);
    if (!nominal || !angle) return std::nullopt;
    // The key as the file's keys are spelled, on the stack: most lines of a file are keys.
    std::array<std::byte, 128> storage;
    std::pmr::monotonic_buffer_resource arena(storage.data(), storage.size());
    std::pmr::string spelled(&arena);
    AppendGradationKey(spelled, numbers->NominalLevel, DegreeSuffix(numbers->Degrees));
    if (!ini_scan::SameFolded(name, spelled)) return std::nullopt;
    return TKeyPlace{*nominal, *angle};
}

std::uint8_t LevelOf(const TGradationLevels& levels, TChannel channel, int nominalIndex)
{
    const std::array<std::array<std::uint8_t, NominalLevels.size()>, Channels.size()> table{{
        {levels.R50, levels.R150, levels.R255},
        {levels.G50, levels.G150, levels.G255},
        {levels.B50, levels.B150, levels.B255},
    }};
    return table[static_cast<std::size_t>(channel)].at(static_cast<std::size_t>(nominalIndex));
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
    std::array<TIniKey, LevelsPerAngle> keys;
    std::size_t next = 0;
    for (const TChannel channel : Channels)
        for (const std::pmr::string& name : names) keys[next++] = TIniKey{SectionName(channel), name};

    // One pass finds what nine single reads would, at a ninth of the file's cost.
    return LevelsOfValues(TIniFile(path).ReadValues(keys));
}

std::vector<std::optional<std::string>> ReadEveryGradationText(const std::string& path)
{
    std::vector<std::string> names;
    std::vector<TIniKey> keys;
    names.reserve(KeyCount);
    keys.reserve(KeyCount);
    for (int angle = 0; angle < AngleCount; ++angle)
        for (const TChannel channel : Channels)
            for (const int nominal : NominalLevels) {
                names.push_back(GradationKey(nominal, AngleSuffix(angle)));
                keys.push_back(TIniKey{SectionName(channel), names.back()});
            }

    // One pass for every angle: what eight reads of one angle each would find.
    return TIniFile(path).ReadValues(keys);
}

std::size_t GradationTextIndex(int angleIndex, TChannel channel, int nominalIndex)
{
    return static_cast<std::size_t>(angleIndex) * LevelsPerAngle + static_cast<std::size_t>(channel) * NominalLevels.size() +
           static_cast<std::size_t>(nominalIndex);
}

std::array<TGradationLevels, AngleCount> LevelsOfEveryAngle(const std::vector<std::optional<std::string>>& values)
{
    std::array<TGradationLevels, AngleCount> levels;
    for (std::size_t angle = 0; angle < levels.size(); ++angle)
        levels[angle] = LevelsOfValues(std::span(values).subspan(angle * LevelsPerAngle, LevelsPerAngle));
    return levels;
}

std::array<TGradationLevels, AngleCount> ReadEveryGradationLevels(const std::string& path)
{
    return LevelsOfEveryAngle(ReadEveryGradationText(path));
}

TColor MeasuredColor(int pairIndex, const TGradationLevels& levels)
{
    const auto level = [&](TChannel channel) { return LevelOf(levels, channel, PairNominalIndex(pairIndex, channel)); };
    return RGB(level(TChannel::R), level(TChannel::G), level(TChannel::B));
}

std::string MeasurementFilePath()
{
    return ExtractFilePath(ExeFileName()) + "Vastrel.ini";
}
