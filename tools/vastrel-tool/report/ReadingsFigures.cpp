#include "tools/vastrel-tool/report/ReadingsFigures.h"

#include "tools/vastrel-tool/cli/ToolFiles.h"

TReadingsFiguresResult FiguresFromReadings(const std::vector<TAngleFile>& files)
{
    std::vector<TReadingsFile> read;
    for (const TAngleFile& file : files) {
        std::string text;
        if (const auto error = ReadText(file.Path, text)) return {std::nullopt, file.Path, *error};
        TDisplayPatchesResult patches = DisplayPatchesFrom(text);
        if (!patches.Patches) return {std::nullopt, file.Path, patches.Error};
        read.push_back({file.Degrees, file.Path, std::move(*patches.Patches)});
    }
    const TAnglePatchesResult angles = PatchesByAngle(read);
    if (!angles.Error.empty()) return {std::nullopt, angles.ErrorPath, angles.Error};
    return {DisplayFiguresOf(angles.Angles), {}, {}};
}
