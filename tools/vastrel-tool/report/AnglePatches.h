// The readings of a display at each viewing angle: the files given for one angle averaged patch by
// patch, as fill averages them.
#pragma once

#include "tools/vastrel-tool/report/DisplayPatches.h"

#include <optional>
#include <string>
#include <vector>

// One readings file as the command line named it.
struct TReadingsFile {
    int Degrees = 0;
    std::string Source;
    TDisplayPatches Patches;
};

struct TAnglePatches {
    int Degrees = 0;
    std::string Source; // the files, joined by " + "
    TDisplayPatches Patches;
};

struct TAnglePatchesResult {
    std::vector<TAnglePatches> Angles; // in the order of AngleDegrees, only those with readings
    std::string ErrorPath;             // the file that cannot be averaged with the others of its angle,
    std::string Error;                 // and why, when not empty
};

// A patch is the same patch in another file where its R, G and B agree to a hundredth of a level.
// Its Y is the mean of all of them; its X and Z the means where every one of them has them, and
// none otherwise. A patch twice in one file (black, in each channel of a CSV file) counts twice.
// Files of one angle measured on different scales are not averaged: that is an error.
TAnglePatchesResult PatchesByAngle(const std::vector<TReadingsFile>& files);
