#include "tools/vastrel-tool/fill/ReadingsMixUps.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/Wording.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace {

using TPatchMeans = std::map<TPatchKey, double>;

// ArgyllCMS writes six digits: readings that agree to their rounding are one measurement, not two.
constexpr double SameReadingTolerance = 5e-6;

// Patches count for a repeat where they stand above black by this part of the range to the
// brightest, out of the noise at the bottom of an instrument's range.
constexpr double AboveBlack = 0.01;

TPatchMeans PatchMeans(const TAngleReadings& file)
{
    std::map<TPatchKey, std::pair<double, int>> sums;
    for (const TChannelReading& reading : file.Readings) {
        auto& [sum, count] = sums[PatchKeyOf(reading)];
        sum += reading.Y;
        ++count;
    }
    TPatchMeans means;
    for (const auto& [key, sum] : sums) means[key] = sum.first / sum.second;
    return means;
}

std::string PatchName(const TPatchKey& key)
{
    return std::string(SectionName(key.first)) + " at " + Printed("%.4g", static_cast<double>(key.second) / 100);
}

std::string AtAngle(const TAngleReadings& file) { return file.Source + " at " + std::to_string(file.Degrees) + " degrees"; }

bool SameReadings(const TPatchMeans& a, const TPatchMeans& b)
{
    if (a.empty() || a.size() != b.size()) return false;
    return std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
        return x.first == y.first && std::abs(x.second - y.second) <= SameReadingTolerance * std::max(std::abs(x.second), std::abs(y.second));
    });
}

// What a kind of mix-up named: the angles, and the files by their place.
struct TNamed {
    std::set<int> Angles;
    std::set<std::size_t> Files;
};

// Files at different angles with the same readings, each group once.
TNamed FindSameReadings(const std::vector<TAngleReadings>& files, const std::vector<TPatchMeans>& means, TMixUps& found)
{
    TNamed named;
    std::vector<std::size_t> group(files.size());
    std::iota(group.begin(), group.end(), 0);
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (group[j] == j && SameReadings(means[i], means[j])) group[j] = group[i];
        }
    }
    for (std::size_t first = 0; first < files.size(); ++first) {
        if (group[first] != first) continue;
        std::vector<std::size_t> members;
        std::set<int> angles;
        for (std::size_t j = first; j < files.size(); ++j) {
            if (group[j] != first) continue;
            members.push_back(j);
            angles.insert(files[j].Degrees);
        }
        if (angles.size() < 2) continue;
        std::vector<std::string> names;
        for (const std::size_t member : members) names.push_back(AtAngle(files[member]));
        named.Angles.merge(angles);
        named.Files.insert(members.begin(), members.end());
        found.Warnings.push_back(SpokenList(names, "and") + " hold the same readings patch by patch: one measurement given for " +
                                 (names.size() == 2 ? "two angles" : "several angles") + "? Each angle needs a measurement of its own");
    }
    return named;
}

// Two files of one angle that differ beyond the instrument's noise: the median of the relative
// differences of their patches above black exceeds RepeatTolerance. Files named already are passed over.
TNamed FindUnlikeRepeats(const std::vector<TAngleReadings>& files, const std::vector<TPatchMeans>& means, const TNamed& same,
                         TMixUps& found)
{
    TNamed named;
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (files[i].Degrees != files[j].Degrees || same.Files.contains(i) || same.Files.contains(j)) continue;
            std::vector<std::pair<double, TPatchKey>> shared; // the mean of both, and the patch
            for (const auto& [key, y] : means[i]) {
                if (const auto other = means[j].find(key); other != means[j].end()) shared.push_back({(y + other->second) / 2, key});
            }
            if (shared.empty()) continue;
            const auto [dark, bright] = std::minmax_element(shared.begin(), shared.end());
            const double floor = dark->first + AboveBlack * (bright->first - dark->first);
            std::vector<std::pair<double, TPatchKey>> differences;
            for (const auto& [mean, key] : shared) {
                if (mean > floor) differences.push_back({std::abs(means[i].at(key) - means[j].at(key)) / mean, key});
            }
            if (differences.empty()) continue;
            const auto largest = *std::max_element(differences.begin(), differences.end());
            auto middle = differences.begin() + static_cast<std::ptrdiff_t>(differences.size() / 2);
            std::nth_element(differences.begin(), middle, differences.end());
            if (middle->first <= RepeatTolerance) continue;
            named.Angles.insert(files[i].Degrees);
            found.Warnings.push_back(files[i].Source + " and " + files[j].Source + ", both at " + std::to_string(files[i].Degrees) +
                                     " degrees, differ by " + Percent(middle->first) + " in the median and by up to " +
                                     Percent(largest.first) + " (" + PatchName(largest.second) + "), more than the " +
                                     Percent(RepeatTolerance) + " a repeat may: they are averaged all the same; was one of them taken at another angle?");
        }
    }
    return named;
}

struct TWhiteAt {
    int Degrees = 0;
    std::string Sources; // the angle's files, joined with " + "
    double Y = 0;        // the sum of R, G and B at 255, each the mean over the angle's files
};

// Each angle's white, in the order of the angles; angles without all three channels at 255, and
// those already named as mixed up, left out.
std::vector<TWhiteAt> WhitesByAngle(const std::vector<TAngleReadings>& files, const std::set<int>& named)
{
    std::vector<TWhiteAt> whites;
    for (const int degrees : AngleDegrees) {
        if (named.contains(degrees)) continue;
        TWhiteAt white{degrees, {}, 0};
        std::map<TChannel, std::pair<double, int>> sums;
        for (const TAngleReadings& file : files) {
            if (file.Degrees != degrees) continue;
            white.Sources += (white.Sources.empty() ? "" : " + ") + file.Source;
            for (const TChannelReading& reading : file.Readings) {
                if (std::abs(reading.Level - 255) < 0.5) {
                    sums[reading.Channel].first += reading.Y;
                    ++sums[reading.Channel].second;
                }
            }
        }
        if (sums.size() != Channels.size()) continue;
        for (const auto& [channel, sum] : sums) white.Y += sum.first / sum.second;
        whites.push_back(std::move(white));
    }
    return whites;
}

bool Rises(const TWhiteAt& from, const TWhiteAt& to) { return to.Y > from.Y * (1 + RepeatTolerance); }

bool FallsThroughout(const std::vector<TWhiteAt>& whites)
{
    for (std::size_t i = 1; i < whites.size(); ++i) {
        if (Rises(whites[i - 1], whites[i])) return false;
    }
    return true;
}

std::string WhiteReads(const TWhiteAt& white) { return Printed("%.4g", white.Y) + " at " + std::to_string(white.Degrees); }

// White that grows brighter with the angle: the two angles whose exchange makes it fall throughout,
// or, where no one exchange does, each rise.
void FindBrighteningWhite(const std::vector<TAngleReadings>& files, const std::set<int>& named, TMixUps& found)
{
    std::vector<TWhiteAt> whites = WhitesByAngle(files, named);
    if (FallsThroughout(whites)) return;
    const std::string rule = "white (R, G and B at 255 together) dims with the angle";
    for (std::size_t i = 0; i < whites.size(); ++i) {
        for (std::size_t j = i + 1; j < whites.size(); ++j) {
            // Two angles exchanged make white rise into the later one and, further apart than
            // neighbours, out of the earlier one too; an exchange that white shows at one end only
            // is no explanation but a guess.
            const bool showsAtBothEnds = Rises(whites[j - 1], whites[j]) && Rises(whites[i], whites[i + 1]);
            std::swap(whites[i].Y, whites[j].Y);
            const bool fixed = FallsThroughout(whites);
            std::swap(whites[i].Y, whites[j].Y);
            if (!showsAtBothEnds || !fixed) continue;
            if (whites[i].Degrees == 0) found.ReferenceSwap = found.Warnings.size();
            found.Warnings.push_back("angles " + std::to_string(whites[i].Degrees) + " and " + std::to_string(whites[j].Degrees) +
                                     " look swapped: " + whites[i].Sources + ", " + whites[j].Sources + " (white reads Y " +
                                     WhiteReads(whites[i]) + " degrees and " + WhiteReads(whites[j]) + ", but " + rule + ")");
            return;
        }
    }
    for (std::size_t i = 1; i < whites.size(); ++i) {
        if (Rises(whites[i - 1], whites[i]))
            found.Warnings.push_back("white reads brighter at " + std::to_string(whites[i].Degrees) + " degrees than at " +
                                     std::to_string(whites[i - 1].Degrees) + " (Y " + WhiteReads(whites[i - 1]) + ", " +
                                     WhiteReads(whites[i]) + " degrees), but " + rule + ": are " + whites[i - 1].Sources +
                                     " and " + whites[i].Sources + " mixed up?");
    }
}

} // namespace

TMixUps FindMixUps(const std::vector<TAngleReadings>& files)
{
    TMixUps found;
    if (!files.empty() && std::all_of(files.begin(), files.end(), [](const TAngleReadings& file) { return file.RelativeToWhite; }))
        found.Warnings.push_back("every readings file is normalised to a white of Y = 100 without that white's luminance "
                                 "(LUMINANCE_XYZ_CDM2): each angle's white is taken as 100, so the dimming with the angle is lost");
    std::vector<TPatchMeans> means;
    for (const TAngleReadings& file : files) means.push_back(PatchMeans(file));
    // The white of an angle named already says nothing new; a swap, where found, leads.
    TMixUps sameOrUnlike;
    const TNamed same = FindSameReadings(files, means, sameOrUnlike);
    std::set<int> angles = FindUnlikeRepeats(files, means, same, sameOrUnlike).Angles;
    angles.insert(same.Angles.begin(), same.Angles.end());
    FindBrighteningWhite(files, angles, found);
    found.Warnings.insert(found.Warnings.end(), sameOrUnlike.Warnings.begin(), sameOrUnlike.Warnings.end());
    return found;
}

std::optional<std::string> MixedScales(const std::vector<TAngleReadings>& files)
{
    std::vector<std::string> relative, absolute;
    for (const TAngleReadings& file : files) (file.RelativeToWhite ? relative : absolute).push_back(file.Source);
    if (relative.empty() || absolute.empty()) return std::nullopt;
    return SpokenList(relative, "and") + (relative.size() == 1 ? " is" : " are") +
           " normalised to a white of Y = 100 without that white's luminance (LUMINANCE_XYZ_CDM2), " + SpokenList(absolute, "and") +
           (absolute.size() == 1 ? " keeps" : " keep") +
           " each angle's own luminance: levels looked up across the two scales would be wrong, so nothing is written; give readings of one scale";
}
