// What one photo shows of a frame of the photo target, as the rest of the run needs it: which
// frame, where it lies, what the camera read on its colour area and on its reference bar.
#pragma once

#include "tools/vastrel-tool/imagefile/PhotoFile.h"
#include "tools/vastrel-tool/target/PhotoFrameCode.h"

#include <array>
#include <optional>
#include <string>

struct TPhotoPoint {
    double X = 0, Y = 0; // photo pixels, from the top left corner of the top left pixel
};
// The frame's top left, top right, bottom right and bottom left corner, as the frame is drawn.
using TPhotoQuad = std::array<TPhotoPoint, 4>;

// The camera's red, green and blue, on the photo's own scale (0 to TPhoto::LargestValue).
using TCameraRgb = std::array<double, 3>;

struct TFrameReading {
    photo_frame::TFrameCode Code;
    TPhotoQuad Ring;    // the ring's outer edge
    TPhotoQuad Sampled; // the part of the colour area the values come from
    TCameraRgb Area;
    TCameraRgb Reference;
    std::array<int, 3> ClippedArea{}; // sampled pixels at the largest value, per channel
    bool ReferenceClipped = false;
    int Samples = 0; // pixels the area's values rest on
};

struct TFrameSearch {
    std::optional<TFrameReading> Found;
    std::string Problem; // why nothing was found, where Found is empty
};

TFrameSearch ReadFrameInPhoto(const TPhoto& photo);
