// The measurement file, "Vastrel.ini" beside the program: what it holds and how it is read, written
// once for the program, its picture and every command of vastrel-tool.
//  - Three sections, "R", "G" and "B", one per channel.
//  - In each, one key per nominal level (50, 150, 255) and viewing angle (0 to 70 degrees in steps
//    of 10): the level prefix followed by the angle suffix, "150_gradation_" + "30_degree". Its
//    value is the channel's level that stands for the nominal level seen at that angle.
//  - Names match in any ASCII letter case, as the profile reader folds them (vcl/IniScan.h).
//  - A value is read as ReadInteger reads it and cut to its low byte; an absent or invalid one
//    gives MissingLevel.
#pragma once

#include "picture/ColorPairs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The channels, in the order of the file's sections and of a record's fields.
enum class TChannel { R, G, B };
inline constexpr std::array<TChannel, 3> Channels{TChannel::R, TChannel::G, TChannel::B};

// The section of a channel: "R", "G" or "B".
std::string_view SectionName(TChannel channel);
// The channel whose section a name is, in any letter case.
std::optional<TChannel> ChannelOfSection(std::string_view name);

// The nominal levels whose measured levels the file holds, per channel.
inline constexpr std::array<int, 3> NominalLevels{50, 150, 255};

// The viewing angles in degrees, by the angle selector's index.
inline constexpr int AngleCount = 8;
inline constexpr std::array<int, AngleCount> AngleDegrees{0, 10, 20, 30, 40, 50, 60, 70};

// The keys of one section, one per nominal level and angle, and of the whole file.
inline constexpr int KeysPerChannel = static_cast<int>(NominalLevels.size()) * AngleCount;
inline constexpr int KeyCount = static_cast<int>(Channels.size()) * KeysPerChannel;

// The level that stands in for a value the file lacks or holds in a form that is no integer.
inline constexpr int MissingLevel = 200;

// The index of a nominal level in NominalLevels, or of an angle in degrees in AngleDegrees.
constexpr std::optional<int> NominalLevelIndex(int nominalLevel)
{
    for (std::size_t i = 0; i < NominalLevels.size(); ++i)
        if (NominalLevels[i] == nominalLevel) return static_cast<int>(i);
    return std::nullopt;
}
constexpr std::optional<int> AngleIndexOf(int degrees)
{
    for (std::size_t i = 0; i < AngleDegrees.size(); ++i)
        if (AngleDegrees[i] == degrees) return static_cast<int>(i);
    return std::nullopt;
}

// The key suffix of a viewing angle, "0_degree" to "70_degree" for the indices 0 to 7.
std::string AngleSuffix(int angleIndex);
// The key suffix of an angle in degrees: "30_degree" for 30.
std::string DegreeSuffix(int degrees);

// The key of a nominal level at an angle: "150_gradation_" followed by "30_degree", and so on.
std::string GradationKey(int nominalLevel, std::string_view angleSuffix);

// The numbers in a name built like the file's keys ("150_GRADATION_30_degree" in any letter case),
// whether or not the file has a place for them; none for a name built otherwise.
struct TGradationKeyNumbers {
    int NominalLevel = 0;
    int Degrees = 0;
};
std::optional<TGradationKeyNumbers> ParseGradationKey(std::string_view name);

// Where a name stands among the keys the program reads, in any letter case: the indices of its
// nominal level and its angle. None for any other name, "0150_gradation_30_degree" too.
struct TKeyPlace {
    int NominalIndex = 0;
    int AngleIndex = 0;
};
std::optional<TKeyPlace> KeyPlaceOf(std::string_view name);

// The level each pair takes from each channel, as an index into NominalLevels: a pair's nominal
// colour is made of nominal levels only, which the compiler checks here.
constexpr int PairNominalIndex(int pairIndex, TChannel channel)
{
    const TColor nominal = ColorPairs.at(static_cast<std::size_t>(pairIndex)).Nominal;
    const int level = channel == TChannel::R ? GetRValue(nominal) : channel == TChannel::G ? GetGValue(nominal) : GetBValue(nominal);
    return NominalLevelIndex(level).value();
}
static_assert([] {
    for (int pair = 0; pair < PairCount; ++pair)
        for (const TChannel channel : Channels) PairNominalIndex(pair, channel);
    return true;
}(), "every channel of a pair's nominal colour is one of the nominal levels");

struct TGradationLevels {
    std::uint8_t R50, R150, R255;
    std::uint8_t G50, G150, G255;
    std::uint8_t B50, B150, B255;
    friend bool operator==(const TGradationLevels&, const TGradationLevels&) = default;
};

// The levels a record holds: three nominal levels in each channel, the keys of one angle.
inline constexpr std::size_t LevelsPerAngle = Channels.size() * NominalLevels.size();

// The record's level of a channel for the nominal level NominalLevels[nominalIndex].
std::uint8_t LevelOf(const TGradationLevels& levels, TChannel channel, int nominalIndex);

// The nine levels of one angle, read afresh from the file; each is the value's low byte, or
// MissingLevel where the value is absent or invalid.
TGradationLevels ReadGradationLevels(const std::string& path, const std::string& angleSuffix);
// The levels of every angle, by angle index, from one pass over the file: each record as
// ReadGradationLevels reads it.
std::array<TGradationLevels, AngleCount> ReadEveryGradationLevels(const std::string& path);
// The same in two steps, for what wants the keys' texts as well: the text of every angle's nine keys
// from one pass, at GradationTextIndex, std::nullopt where a key is absent; then the levels from them.
std::vector<std::optional<std::string>> ReadEveryGradationText(const std::string& path);
std::size_t GradationTextIndex(int angleIndex, TChannel channel, int nominalIndex);
std::array<TGradationLevels, AngleCount> LevelsOfEveryAngle(const std::vector<std::optional<std::string>>& texts);

// The colour the pair takes at the measured angle: in each channel, the level measured for the
// pair's nominal level in that channel.
TColor MeasuredColor(int pairIndex, const TGradationLevels& levels);

// "Vastrel.ini" in the folder of the running executable.
std::string MeasurementFilePath();
