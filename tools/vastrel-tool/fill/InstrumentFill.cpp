#include "tools/vastrel-tool/fill/InstrumentFill.h"

#include "picture/MeasurementFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

std::pair<std::vector<TAngleReadings>, std::vector<TAngleReadings>> ByKind(const std::vector<TAngleReadings>& files)
{
    std::pair<std::vector<TAngleReadings>, std::vector<TAngleReadings>> kinds;
    for (const TAngleReadings& file : files) (file.FromPhotos ? kinds.second : kinds.first).push_back(file);
    return kinds;
}

bool HasStraightOn(const std::vector<TAngleReadings>& files)
{
    return std::any_of(files.begin(), files.end(), [](const TAngleReadings& file) { return file.Degrees == 0; });
}

std::set<int> AnglesOf(const std::vector<TAngleReadings>& files)
{
    std::set<int> angles;
    for (const TAngleReadings& file : files) angles.insert(file.Degrees);
    return angles;
}

// One kind's warnings, without those of an angle the other kind measured.
void AddWarnings(const TMeasurementFill& fill, const std::set<int>& measuredByOther, std::vector<std::string>& warnings)
{
    for (const std::string& warning : fill.Warnings) {
        if (std::none_of(measuredByOther.begin(), measuredByOther.end(), [&](int degrees) { return warning == NoReadingsAt(degrees); }))
            warnings.push_back(warning);
    }
}

} // namespace

std::optional<std::string> UnmatchedInstruments(const std::vector<TAngleReadings>& files)
{
    const auto [readings, photos] = ByKind(files);
    if (readings.empty() || photos.empty()) return std::nullopt;
    if (!HasStraightOn(photos))
        return "photos at some angles but none straight on: a camera's values are only compared with its own photos at 0 degrees; "
               "give --photos 0=PATH";
    if (!HasStraightOn(readings))
        return "readings at some angles but none straight on: an instrument's readings are only compared with its own at 0 degrees; "
               "give --reading 0=FILE";
    return std::nullopt;
}

TMeasurementFill FillByInstrument(const std::vector<TAngleReadings>& files)
{
    const auto [readings, photos] = ByKind(files);
    if (readings.empty() || photos.empty()) return FillMeasurement(files);

    const TMeasurementFill fromReadings = FillMeasurement(readings), fromPhotos = FillMeasurement(photos);
    TMeasurementFill fill;
    AddWarnings(fromReadings, AnglesOf(photos), fill.Warnings);
    AddWarnings(fromPhotos, AnglesOf(readings), fill.Warnings);

    // Keys in the file's order: by channel, then nominal level, then angle.
    std::map<std::tuple<int, int, int>, std::pair<int, int>> levels; // sum and count
    for (const TMeasurementFill* one : {&fromReadings, &fromPhotos}) {
        for (const TFilledKey& key : one->Keys) {
            auto& [sum, count] = levels[{static_cast<int>(key.Channel), key.Nominal, key.Degrees}];
            sum += key.Level, ++count;
        }
    }
    for (const auto& [place, level] : levels) {
        const auto [channel, nominal, degrees] = place;
        fill.Keys.push_back({Channels[static_cast<std::size_t>(channel)], nominal, degrees,
                             static_cast<int>(std::lround(static_cast<double>(level.first) / level.second))});
    }
    return fill;
}
