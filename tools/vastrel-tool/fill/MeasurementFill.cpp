#include "tools/vastrel-tool/fill/MeasurementFill.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/Wording.h"
#include "tools/vastrel-tool/fill/ReadingsMixUps.h"
#include "tools/vastrel-tool/fill/ReferenceTable.h"
#include "tools/vastrel-tool/target/MeasuringTarget.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

std::string Luminance(double y) { return Printed("%.6g", y); }

// A CGATS device value scaled to 0..255 is whole only to about six digits: 4.99999 reads as 5.
std::string Level(double level) { return Printed("%.4g", level); }

std::string KeyName(TChannel channel, int nominal, int degrees)
{
    return std::string("[") + std::string(SectionName(channel)) + "] " + GradationKey(nominal, DegreeSuffix(degrees));
}

TReferenceTable ReferenceOf(TChannel channel, const TAngleReadings& straightOn)
{
    std::vector<TReferencePoint> points;
    for (const TChannelReading& reading : straightOn.Readings) {
        if (reading.Channel == channel) points.push_back({reading.Level, reading.Y});
    }
    return TReferenceTable(points);
}

std::string FallsWarning(TChannel channel, const TAngleReadings& straightOn, const TReferenceTable& table)
{
    std::string text = straightOn.Source + ": the " + std::string(SectionName(channel)) + " readings do not rise with the level: Y falls";
    const auto falls = table.Falls();
    for (std::size_t i = 0; i < falls.size(); ++i) {
        const auto& [from, to] = falls[i];
        text += (i == 0 ? " " : ", ") + std::string("from ") + Luminance(from.Y) + " at level " + Level(from.Level) + " to " +
                Luminance(to.Y) + " at " + Level(to.Level);
    }
    return text + "; a monotone fit of them is used";
}

// The mean reading of a channel at a nominal level; a patch within half a level of it counts.
std::optional<double> NominalReading(const TAngleReadings& angle, TChannel channel, int nominal)
{
    double sum = 0;
    int count = 0;
    for (const TChannelReading& reading : angle.Readings) {
        if (reading.Channel == channel && std::abs(reading.Level - nominal) < 0.5) {
            sum += reading.Y;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

// A level found between readings straight on further apart than the target's widest step (10) may be off.
long WidestTrustedGap()
{
    static const long widest = [] {
        const std::vector<int> levels = TargetLevels();
        int step = 0;
        for (std::size_t i = 1; i < levels.size(); ++i) step = std::max(step, levels[i] - levels[i - 1]);
        return step;
    }();
    return widest;
}

std::string GapWarning(TChannel channel, const TAngleReadings& straightOn, std::pair<double, double> around,
                       const std::vector<std::string>& keys)
{
    const std::string name = std::string(SectionName(channel));
    std::string text = straightOn.Source + ": no " + name + " reading between levels " + Level(around.first) + " and " +
                       Level(around.second) + ", more than " + std::to_string(WidestTrustedGap()) +
                       " apart: the levels found between them may be off (";
    for (std::size_t i = 0; i < keys.size(); ++i) text += (i == 0 ? "" : ", ") + keys[i];
    return text + "); measure " + name + " at the levels between";
}

// Every angle's files as one set of readings, angle by angle: each patch once, with the mean of
// all its readings.
std::vector<TAngleReadings> AveragedByAngle(const std::vector<TAngleReadings>& files)
{
    struct TSum {
        double Level = 0;
        double Y = 0;
        int Count = 0;
    };
    std::vector<TAngleReadings> angles;
    for (const int degrees : AngleDegrees) {
        TAngleReadings angle{degrees, {}, {}, false};
        std::map<TPatchKey, TSum> patches;
        bool found = false;
        for (const TAngleReadings& file : files) {
            if (file.Degrees != degrees) continue;
            angle.Source += (found ? " + " : "") + file.Source;
            angle.FromPhotos = file.FromPhotos;
            found = true;
            for (const TChannelReading& reading : file.Readings) {
                TSum& sum = patches[PatchKeyOf(reading)];
                sum.Level += reading.Level;
                sum.Y += reading.Y;
                ++sum.Count;
            }
        }
        if (!found) continue;
        for (const auto& [patch, sum] : patches) angle.Readings.push_back({patch.first, sum.Level / sum.Count, sum.Y / sum.Count});
        angles.push_back(std::move(angle));
    }
    return angles;
}

const TAngleReadings* ReadingsAt(const std::vector<TAngleReadings>& angles, int degrees)
{
    const auto found = std::find_if(angles.begin(), angles.end(), [&](const TAngleReadings& a) { return a.Degrees == degrees; });
    return found == angles.end() ? nullptr : &*found;
}

} // namespace

std::string NoReadingsAt(int degrees)
{
    return "no readings at " + std::to_string(degrees) + " degrees: its keys are left out, the program shows " + std::to_string(MissingLevel) + " there";
}

TMeasurementFill FillMeasurement(const std::vector<TAngleReadings>& files)
{
    const std::vector<TAngleReadings> angles = AveragedByAngle(files);
    const TMixUps mixUps = FindMixUps(files);
    TMeasurementFill fill{{}, mixUps.Warnings};
    int heldBySwap = 0;
    const TAngleReadings* straightOn = ReadingsAt(angles, 0);
    for (const int degrees : AngleDegrees) {
        if (!ReadingsAt(angles, degrees))
            fill.Warnings.push_back(NoReadingsAt(degrees));
    }
    if (!straightOn) return fill;

    for (const TChannel channel : Channels) {
        const TReferenceTable table = ReferenceOf(channel, *straightOn);
        if (!table.Usable()) {
            fill.Warnings.push_back(straightOn->Source + ": fewer than two levels of " + std::string(SectionName(channel)) +
                                    " to look readings up in: the " + std::string(SectionName(channel)) + " keys are left out");
            continue;
        }
        if (!table.Falls().empty()) fill.Warnings.push_back(FallsWarning(channel, *straightOn, table));
        std::map<std::pair<double, double>, std::vector<std::string>> keysInGaps; // by the read levels around them

        for (const int nominal : NominalLevels) {
            for (const int degrees : AngleDegrees) {
                const TAngleReadings* angle = ReadingsAt(angles, degrees);
                if (!angle) continue;
                const std::string key = KeyName(channel, nominal, degrees);
                const auto reading = NominalReading(*angle, channel, nominal);
                if (!reading) {
                    fill.Warnings.push_back(angle->Source + ": no reading of " + std::string(SectionName(channel)) + " at level " +
                                            std::to_string(nominal) + ": " + key + " is left out");
                    continue;
                }
                const TLevelLookup lookup = table.LevelFor(*reading);
                if (lookup.Held != TLevelLookup::THeld::No && mixUps.ReferenceSwap) {
                    ++heldBySwap;
                } else if (lookup.Held != TLevelLookup::THeld::No) {
                    const bool low = lookup.Held == TLevelLookup::THeld::ToZero;
                    const TReferencePoint& end = low ? table.Points().front() : table.Points().back();
                    fill.Warnings.push_back(angle->Source + ": " + std::string(SectionName(channel)) + " at level " + std::to_string(nominal) +
                                            // A photo's reading is a camera channel's value, no luminance.
                                            (angle->FromPhotos ? " reads " : " reads Y ") + Luminance(*reading) + (low ? ", darker" : ", brighter") +
                                            " than the reference at level " + Level(end.Level) + " (" + Luminance(end.Y) +
                                            "): " + key + " is held to " + (low ? "0" : "255"));
                } else if (const auto around = table.ReadLevelsAround(lookup.Level);
                           std::lround(around.second) - std::lround(around.first) > WidestTrustedGap()) {
                    keysInGaps[around].push_back(key);
                }
                const int level = static_cast<int>(std::clamp(std::lround(lookup.Level), 0L, 255L));
                fill.Keys.push_back({channel, nominal, degrees, level});
            }
        }
        for (const auto& [around, keys] : keysInGaps) fill.Warnings.push_back(GapWarning(channel, *straightOn, around, keys));
    }
    if (heldBySwap > 0)
        fill.Warnings[*mixUps.ReferenceSwap] += "; " + CountWord(heldBySwap) + (heldBySwap == 1 ? " key held to 0 or 255 follows" : " keys held to 0 or 255 follow") +
                                                " from it";
    return fill;
}
