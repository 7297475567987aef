// Every patch of a readings file as fill reads it, mixtures too, with what its luminance is
// measured in: the figures a display's review prints, where fill keeps only the single channels.
#pragma once

#include "tools/vastrel-tool/fill/Readings.h"

#include <optional>
#include <string>
#include <vector>

struct TDisplayPatches {
    std::vector<TPatchReading> Patches;
    TLuminanceScale Scale = TLuminanceScale::Relative;
};

struct TDisplayPatchesResult {
    std::optional<TDisplayPatches> Patches;
    std::string Error; // fill's own words for why the text holds no readings, when Patches is empty
};

// A text fill would take, with every patch: a file fill refuses is refused with the same message.
TDisplayPatchesResult DisplayPatchesFrom(const std::string& text);
