// A decoded photo as the reader sees it: whoever decoded it keeps the pixels, the reader only looks.
#pragma once

#include <cstddef>
#include <cstdint>

struct TPhotoView {
    const std::uint16_t* Rgb = nullptr; // Width * Height * 3 samples, interleaved, top row first
    int Width = 0;
    int Height = 0;
    std::uint16_t LargestValue = 255; // 255 or 65535: what a clipped sample reads

    const std::uint16_t* Pixel(int x, int y) const { return Rgb + (static_cast<std::size_t>(y) * Width + x) * 3; }
};

// A place in a photo, in pixels: (0, 0) is the middle of the top left pixel.
struct TPhotoPoint {
    double X = 0, Y = 0;
};
