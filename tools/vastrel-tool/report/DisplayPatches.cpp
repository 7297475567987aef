#include "tools/vastrel-tool/report/DisplayPatches.h"

#include <utility>

TDisplayPatchesResult DisplayPatchesFrom(const std::string& text)
{
    TReadingsResult read = ReadingsFromText(text);
    if (!read.Readings) return {std::nullopt, std::move(read.Error)};
    return {TDisplayPatches{std::move(read.Patches), read.Scale}, {}};
}
