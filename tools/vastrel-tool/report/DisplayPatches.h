// Every patch of a readings file as the display showed and the instrument measured it: the same
// files fill reads (an ArgyllCMS .ti3, or a CSV file of channel,level,Y), read in full for the
// figures a display's review prints, where fill keeps only the single channels.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TDisplayPatch {
    double R = 0, G = 0, B = 0; // 0 to 255; a CGATS device value of 0 to 100 scaled, so not always whole
    double Y = 0;
    std::optional<double> X, Z; // where the file holds them: a .ti3's XYZ_X and XYZ_Z, never a CSV file
};

// What the readings' Y is measured in, which says what may be compared across files.
enum class TLuminanceScale {
    Absolute,   // cd/m²: a .ti3 normalised to Y = 100 and scaled back by its LUMINANCE_XYZ_CDM2, or one
                // that says NORMALIZED_TO_Y_100 NO
    Relative,   // the file's own unit, not known to be cd/m²: a CSV file, a .ti3 that names no normalisation
    WhiteIs100, // normalised to the file's own white without the white's luminance: no dimming survives
};

struct TDisplayPatches {
    std::vector<TDisplayPatch> Patches;
    TLuminanceScale Scale = TLuminanceScale::Relative;
};

struct TDisplayPatchesResult {
    std::optional<TDisplayPatches> Patches;
    std::string Error; // fill's own words for why the text holds no readings, when Patches is empty
};

// A text fill would take, with every patch: a file fill refuses is refused with the same message.
// A CSV line is one channel alone (the others at 0) with Y only.
TDisplayPatchesResult DisplayPatchesFrom(const std::string& text);
