// fill --photos ANGLE=PATH: from photos of the measuring screen to the readings fill turns into
// levels. Each photo's frame number says which patch it shows; the camera channel of the patch's
// own channel is its reading (the camera is only ever compared with itself, so its tone curve
// cancels out); photos of the same frame under one PATH are averaged.
#pragma once

#include "tools/vastrel-tool/fill/Readings.h"
#include "tools/vastrel-tool/photos/PhotoRun.h"

#include <string>
#include <vector>

struct TPhotoSet {
    int Degrees = 0;
    std::string Path; // a photo or a folder of photos, as given
};

struct TPhotoReadings {
    std::string Error;                 // a PATH names no photo: nothing else was done
    std::vector<std::string> Refusals; // photos that would make the levels wrong: nothing may be written
    std::vector<std::string> Warnings; // photos passed over, drift, camera settings
    std::vector<TAngleReadings> Angles; // one for each set, in the sets' order
};

// The marked pictures go into `markedFolder`, none where it is empty.
TPhotoReadings ReadingsFromPhotos(const std::vector<TPhotoSet>& sets, const std::string& markedFolder, const TPhotoRunOptions& options);
