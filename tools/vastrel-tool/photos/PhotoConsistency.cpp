/*
 * Looks for signs that photos of one run were not taken alike and words them as warnings for the
 * user. ExposureDrift compares the reference bar's readings within one angle against their median.
 * CameraSettingDifferences groups the recorded EXIF settings by their displayed text and reports
 * those with more than one value. Neither changes its input; both keep pointers to the photos'
 * names only while they run.
 */
#include "tools/vastrel-tool/photos/PhotoConsistency.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

std::string Percent(double share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100);
    return text;
}

// `count` includes the first photo, so 3 gives the name "and 2 more".
std::string Photos(const std::string& first, int count)
{
    return count == 1 ? first : first + " and " + std::to_string(count - 1) + " more";
}

// A setting as the camera shows it.
std::string ExposureText(double seconds)
{
    // Times under a second become fractions rounded to a tenth: 0.008 gives "1/125 s" and 0.3
    // gives "1/3.3 s". Since settings are compared by this text, the rounding also keeps tiny
    // differences in the stored value from counting as a different exposure.
    char text[32];
    if (seconds > 0 && seconds < 1) std::snprintf(text, sizeof text, "1/%g s", std::round(1 / seconds * 10) / 10);
    else std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}
std::string ApertureText(double f)
{
    char text[32];
    std::snprintf(text, sizeof text, "f/%g", f);
    return text;
}

// One setting to compare: its plural name as the warning prints it, and a function giving its text
// for a photo, or nothing where the photo does not record it.
struct TSetting {
    const char* Name;
    std::function<std::optional<std::string>(const TPhotoExif&)> Value;
};

} // namespace

// Clipped bars are left out, because a value stuck at the maximum hides any change. The others are
// judged by their distance from the median as a share of it: sums of 300, 303 and 310 have the
// median 303, so 310 is 2.3 % brighter and is reported, while 300 is only 1 % darker.
std::optional<std::string> ExposureDrift(int degrees, const std::vector<TReferenceReading>& photos)
{
    std::vector<std::pair<double, const std::string*>> values;
    int clipped = 0;
    for (const TReferenceReading& photo : photos) {
        if (photo.Clipped) ++clipped;
        else values.emplace_back(photo.Reference[0] + photo.Reference[1] + photo.Reference[2], &photo.Photo);
    }
    const std::string where = "photos at " + std::to_string(degrees) + " degrees: ";
    // A drift needs two usable readings to compare. With fewer, the user is told only if clipping
    // took some away; a single photo passes silently.
    if (values.size() < 2) return clipped ? std::optional(where + "the reference bar is over-exposed, so a drift of the exposure cannot be told") : std::nullopt;

    std::vector<double> sorted;
    for (const auto& value : values) sorted.push_back(value.first);
    std::sort(sorted.begin(), sorted.end());
    // For an even count this is the upper of the two middle values, so of two photos that differ
    // too much, the darker one is named.
    const double middle = sorted[sorted.size() / 2];
    // An entirely black bar would make the division below meaningless.
    if (middle <= 0) return std::nullopt;
    const auto off = [&](const auto& value) { return std::abs(value.first / middle - 1); };
    const auto worst = std::max_element(values.begin(), values.end(), [&](const auto& a, const auto& b) { return off(a) < off(b); });
    if (off(*worst) <= DriftTolerance) return std::nullopt;
    const auto beyond = std::count_if(values.begin(), values.end(), [&](const auto& value) { return off(value) > DriftTolerance; });
    return where + "the exposure drifted: the reference bar reads " + Percent(off(*worst)) + (worst->first > middle ? " brighter" : " darker") +
           " in " + *worst->second + " than in the middle of the angle's photos (" + std::to_string(beyond) + " beyond " + Percent(DriftTolerance) +
           "); keep the camera's settings and the room's light fixed";
}

std::vector<std::string> CameraSettingDifferences(const std::vector<TPhotoRecord>& photos)
{
    // Builds a TSetting's function from a TPhotoExif member and a formatter, so the loop below can
    // treat fields of different types alike.
    const auto number = [](const auto& field, auto text) {
        return [field, text](const TPhotoExif& exif) -> std::optional<std::string> {
            const auto& value = exif.*field;
            return value ? std::optional(text(*value)) : std::nullopt;
        };
    };
    const TSetting settings[] = {
        {"exposure times", number(&TPhotoExif::ExposureTime, ExposureText)},
        {"apertures", number(&TPhotoExif::FNumber, ApertureText)},
        {"sensitivities", number(&TPhotoExif::IsoSensitivity, [](unsigned iso) { return "ISO " + std::to_string(iso); })},
        {"white balances", number(&TPhotoExif::WhiteBalance, [](TWhiteBalance b) { return std::string(b == TWhiteBalance::Auto ? "automatic" : "set by hand"); })},
    };
    std::vector<std::string> lines;
    for (const TSetting& setting : settings) {
        std::map<std::string, std::pair<const std::string*, int>> seen; // value: first photo, count
        // The map sorts by text, so this keeps the values in the order the photos first showed
        // them.
        std::vector<std::string> order;
        for (const TPhotoRecord& photo : photos) {
            const auto value = setting.Value(photo.Exif);
            if (!value) continue;
            auto [place, added] = seen.try_emplace(*value, &photo.Photo, 0);
            if (added) order.push_back(*value);
            ++place->second.second;
        }
        // Fewer than two values means that the photos agree or that none records the setting.
        if (order.size() < 2) continue;
        std::string line = std::string("photos taken with different ") + setting.Name + ": ";
        for (std::size_t i = 0; i < order.size(); ++i)
            line += (i ? ", " : "") + order[i] + " (" + Photos(*seen[order[i]].first, seen[order[i]].second) + ")";
        lines.push_back(line + "; set the camera by hand and keep it so for every photo");
    }
    // Checked apart from the differences above, since automatic balance is a risk even when every
    // photo uses it. An unrecorded balance does not compare equal to Auto and is not counted.
    const auto automatic = std::count_if(photos.begin(), photos.end(), [](const TPhotoRecord& p) { return p.Exif.WhiteBalance == TWhiteBalance::Auto; });
    if (automatic > 0) {
        const auto first = std::find_if(photos.begin(), photos.end(), [](const TPhotoRecord& p) { return p.Exif.WhiteBalance == TWhiteBalance::Auto; });
        lines.push_back("automatic white balance in " + Photos(first->Photo, static_cast<int>(automatic)) +
                        ": the camera may set it differently for each photo; choose a fixed one");
    }
    return lines;
}
