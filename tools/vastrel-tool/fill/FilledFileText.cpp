#include "tools/vastrel-tool/fill/FilledFileText.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The file's name without the folders it was given with, which say nothing once the file moves.
std::string FileName(const std::string& path)
{
    // A folder given with a separator at its end is named by its last part all the same.
    const std::filesystem::path given = Utf8Path(path);
    const std::u8string name = (given.has_filename() ? given : given.parent_path()).filename().u8string();
    return name.empty() ? path : std::string(name.begin(), name.end());
}

} // namespace

std::string FilledFileText(const TMeasurementFill& fill, const std::vector<TAngleReadings>& angles, const TProvenance& provenance)
{
    std::string text = ProvenanceLines(provenance) + CommentLine("Made by vastrel-tool fill from the readings");
    std::vector<TAngleReadings> byAngle = angles;
    std::stable_sort(byAngle.begin(), byAngle.end(), [](const auto& a, const auto& b) { return a.Degrees < b.Degrees; });
    for (const TAngleReadings& angle : byAngle) {
        std::error_code error;
        const std::string source = !angle.FromPhotos ? FileName(angle.Source)
                                   : std::filesystem::is_directory(Utf8Path(angle.Source), error) ? "the photos in " + FileName(angle.Source)
                                                                                                  : "the photo " + FileName(angle.Source);
        text += CommentLine("  " + std::to_string(angle.Degrees) + " degrees: " + source);
    }

    for (const TChannel channel : Channels) {
        text += std::string("\n[") + std::string(SectionName(channel)) + "]\n";
        for (const TFilledKey& key : fill.Keys) {
            if (key.Channel == channel)
                text += GradationKey(key.Nominal, DegreeSuffix(key.Degrees)) + "=" + std::to_string(key.Level) + "\n";
        }
    }
    return text;
}
