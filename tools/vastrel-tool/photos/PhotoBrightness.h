// How bright a photo is at a point, as the finder sees it: the sum of the three camera channels.
// The ring and the code's cells are white, so every channel shows them; the sum has the least noise.
#pragma once

#include "tools/vastrel-tool/photos/PhotoView.h"

#include <vector>

// At a point between pixel centres, interpolated between the four around it; outside the photo, the
// nearest edge pixel.
double BrightnessAt(const TPhotoView& photo, double x, double y);

// A reduced copy of the brightness: each pixel the mean of a Factor x Factor block of the photo.
struct TReducedBrightness {
    int Factor = 1;
    int Width = 0, Height = 0;
    std::vector<float> Values; // row by row

    float At(int x, int y) const { return Values[static_cast<std::size_t>(y) * Width + x]; }
    // A reduced pixel's centre in the photo's pixels.
    TPhotoPoint InPhoto(double x, double y) const { return {(x + 0.5) * Factor - 0.5, (y + 0.5) * Factor - 0.5}; }
};

// Reduced until the longer side is at most about `longerSide` pixels, by a whole factor.
TReducedBrightness ReducedBrightness(const TPhotoView& photo, int longerSide);
