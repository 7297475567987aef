#include "tools/vastrel-tool/fill/FilledFileText.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"

#include <algorithm>

namespace {

// The file's name without the folders it was given with, which say nothing once the file moves.
std::string FileName(const std::string& path)
{
    const std::u8string name = Utf8Path(path).filename().u8string();
    return name.empty() ? path : std::string(name.begin(), name.end());
}

} // namespace

std::string FilledFileText(const TMeasurementFill& fill, const std::vector<TAngleReadings>& angles, const TProvenance& provenance)
{
    std::string text = ProvenanceLines(provenance) + CommentLine("Made by vastrel-tool fill from the readings");
    std::vector<TAngleReadings> byAngle = angles;
    std::stable_sort(byAngle.begin(), byAngle.end(), [](const auto& a, const auto& b) { return a.Degrees < b.Degrees; });
    for (const TAngleReadings& angle : byAngle)
        text += CommentLine("  " + std::to_string(angle.Degrees) + " degrees: " + FileName(angle.Source));

    for (const TChannel channel : Channels) {
        text += std::string("\n[") + std::string(SectionName(channel)) + "]\n";
        for (const TFilledKey& key : fill.Keys) {
            if (key.Channel == channel)
                text += GradationKey(key.Nominal, DegreeSuffix(key.Degrees)) + "=" + std::to_string(key.Level) + "\n";
        }
    }
    return text;
}
