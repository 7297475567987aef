// Turning a decoded image as the photographer held the camera. The EXIF orientation (1 to 8) says
// what the stored image needs to be seen upright: 1 nothing, 2 mirrored left-right, 3 turned half round,
// 4 mirrored top-bottom, 5 mirrored about the main diagonal, 6 turned a quarter clockwise, 7 mirrored
// about the other diagonal, 8 turned a quarter anticlockwise (the TIFF 6.0 Orientation tag, which
// EXIF 2.3 takes over unchanged).
#pragma once

#include <cstdint>
#include <vector>

struct TInterleavedImage {
    int Width = 0;
    int Height = 0;
    int Channels = 3;
    std::vector<std::uint16_t> Samples; // interleaved, top row first
};

// The image as held: stored image and orientation in, the turned image out (width and height
// swapped for 5 to 8). An orientation outside 1 to 8 leaves the image as stored.
TInterleavedImage OrientAsHeld(TInterleavedImage stored, int orientation);
