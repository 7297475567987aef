#include "tools/vastrel-tool/fill/PhotoReadings.h"

#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/photos/PhotoConsistency.h"
#include "tools/vastrel-tool/photos/PhotoFolder.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

namespace {

std::string FileName(const std::string& path)
{
    const std::u8string name = Utf8Path(path).filename().u8string();
    return {name.begin(), name.end()};
}

// "30-IMG_0042.JPG.png": the angle keeps apart photos of the same name in different folders, and a
// number where even that does not.
std::string MarkedName(int degrees, const std::string& photo, std::set<std::string>& taken)
{
    const std::string stem = std::to_string(degrees) + "-" + FileName(photo);
    std::string name = stem + ".png";
    for (int n = 2; !taken.insert(name).second; ++n) name = stem + "-" + std::to_string(n) + ".png";
    return name;
}

// The camera channels a patch's reading uses: its own channel for a channel alone, every channel
// for black (the level 0 of each), none for a mixture.
std::vector<int> MeasuredChannels(const photo_frame::TFrameContent& frame)
{
    const int levels[] = {frame.R, frame.G, frame.B};
    std::vector<int> lit;
    for (int c = 0; c < 3; ++c) {
        if (levels[c] > 0) lit.push_back(c);
    }
    if (lit.empty()) return {0, 1, 2};
    return lit.size() == 1 ? lit : std::vector<int>{};
}

struct TFrameSum {
    std::array<double, 3> Sum{};
    int Photos = 0;
};

} // namespace

TPhotoReadings ReadingsFromPhotos(const std::vector<TPhotoSet>& sets, const std::string& markedFolder, const TPhotoRunOptions& options)
{
    TPhotoReadings result;
    std::vector<TPhotoJob> jobs;
    std::vector<std::size_t> setOf;
    std::set<std::string> markedNames;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        TPhotoList list;
        if (const auto error = ListPhotos(sets[s].Path, list)) {
            result.Error = sets[s].Path + ": " + *error;
            return result;
        }
        for (const std::string& photo : list.Photos) {
            std::string marked;
            if (!markedFolder.empty()) {
                const std::filesystem::path path = Utf8Path(markedFolder) / Utf8Path(MarkedName(sets[s].Degrees, photo, markedNames));
                const std::u8string text = path.u8string();
                marked.assign(text.begin(), text.end());
            }
            jobs.push_back({photo, marked});
            setOf.push_back(s);
        }
    }
    if (!markedFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(Utf8Path(markedFolder), error);
        if (error) {
            result.Error = markedFolder + ": the folder cannot be made: " + error.message();
            return result;
        }
    }

    const std::vector<TPhotoOutcome> outcomes = ReadPhotos(jobs, options);

    const std::vector<photo_frame::TFrameContent> frames = PhotoTargetFrames();
    std::vector<std::map<int, TFrameSum>> sums(sets.size());
    std::map<int, std::vector<TReferenceReading>> references; // by angle
    std::vector<TPhotoRecord> records;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::string& photo = jobs[i].Photo;
        const TPhotoOutcome& outcome = outcomes[i];
        if (!outcome.MarkedProblem.empty()) result.Warnings.push_back(jobs[i].Marked + ": " + outcome.MarkedProblem);
        if (!outcome.Problem.empty()) {
            result.Warnings.push_back(photo + ": " + outcome.Problem + "; passed over");
            continue;
        }
        records.push_back({photo, outcome.Exif});
        const TFoundFrame& reading = *outcome.Frame;
        const int number = reading.Code.Frame;
        if (number >= static_cast<int>(frames.size())) {
            result.Warnings.push_back(photo + ": frame " + std::to_string(number + 1) + ", but this target has " + std::to_string(frames.size()) +
                                      " frames: a frame of another target; passed over");
            continue;
        }
        references[sets[setOf[i]].Degrees].push_back({photo, reading.ReferenceBar, outcome.ReferenceClipped});
        if (reading.ClippedPixels > 0 && !MeasuredChannels(frames[static_cast<std::size_t>(number)]).empty())
            result.Refusals.push_back(photo + ": over-exposed: " + std::to_string(reading.ClippedPixels) + " of the " + std::to_string(reading.SampledPixels) +
                                      " pixels sampled in frame " + std::to_string(number + 1) +
                                      "'s colour area read the camera's largest value; shorten the exposure and take the photos again");
        TFrameSum& sum = sums[setOf[i]][number];
        for (std::size_t c = 0; c < 3; ++c) sum.Sum[c] += reading.Area[c];
        ++sum.Photos;
    }

    for (const auto& [degrees, photos] : references) {
        if (const auto drift = ExposureDrift(degrees, photos)) result.Warnings.push_back(*drift);
    }
    for (std::string& line : CameraSettingDifferences(records)) result.Warnings.push_back(std::move(line));

    for (std::size_t s = 0; s < sets.size(); ++s) {
        TAngleReadings angle{.Degrees = sets[s].Degrees, .Source = sets[s].Path, .Readings = {}, .RelativeToWhite = false, .FromPhotos = true};
        for (const auto& [number, sum] : sums[s]) {
            const photo_frame::TFrameContent& frame = frames[static_cast<std::size_t>(number)];
            const int levels[] = {frame.R, frame.G, frame.B};
            for (const int c : MeasuredChannels(frame))
                angle.Readings.push_back({Channels[static_cast<std::size_t>(c)], static_cast<double>(levels[c]), sum.Sum[static_cast<std::size_t>(c)] / sum.Photos});
        }
        result.Angles.push_back(std::move(angle));
    }
    return result;
}
