// What tells that photos meant to be taken alike were not: the reference bar, which every frame
// shows unchanged, read differently within one angle; and the camera's own record (EXIF) of
// exposure time, aperture, sensitivity and white balance differing across the run. Each is a
// warning: the levels are written, and the user judges.
#pragma once

#include "tools/vastrel-tool/imagefile/PhotoExif.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A photo's reference bar may read this much above or below the middle of its angle's photos (as a
// share of the camera's value, all three channels together). A camera set by hand repeats its
// exposure far more closely; a change of 2 % in the value moves a mid level by about one step.
inline constexpr double DriftTolerance = 0.02;

struct TReferenceReading {
    std::string Photo;
    std::array<double, 3> Reference; // the camera's R, G and B
    bool Clipped = false;
};

// One line where the angle's photos drifted, naming the photo farthest off, or nothing.
std::optional<std::string> ExposureDrift(int degrees, const std::vector<TReferenceReading>& photos);

struct TPhotoRecord {
    std::string Photo;
    TPhotoExif Exif;
};

// One line for each setting that differs among the photos that record it, and one where the
// camera chose its white balance itself.
std::vector<std::string> CameraSettingDifferences(const std::vector<TPhotoRecord>& photos);
