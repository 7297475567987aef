// A frame of the photo target as pixels: what the measuring screen shows and `target --frames`
// writes, level for level, with nothing smoothed, so that an edge lies between two pixels.
#pragma once

#include "tools/vastrel-tool/target/PhotoFrameCode.h"

#include <cstdint>
#include <vector>

namespace photo_frame {

// A screen smaller than this on either side would leave the code's cells a few pixels wide.
inline constexpr int MinimumSide = 240;

struct TFrameContent {
    TFrameCode Code;
    int R = 0, G = 0, B = 0; // the colour area's levels, 0 to 255
};

struct TFramePicture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgb; // R, G, B per pixel, rows from the top
};

// Width and height at least MinimumSide.
TFramePicture DrawPhotoFrame(const TFrameContent& content, int width, int height);

} // namespace photo_frame
