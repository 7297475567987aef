/*
 * Builds the turned image by walking the pixels of the result and working out which stored pixel
 * each one shows, so every place is filled exactly once.
 */
#include "tools/vastrel-tool/imagefile/PhotoOrientation.h"

#include <cstddef>

TInterleavedImage OrientAsHeld(TInterleavedImage stored, int orientation)
{
    if (orientation <= 1 || orientation > 8) return stored;
    const bool transposed = orientation >= 5;
    TInterleavedImage held;
    held.Width = transposed ? stored.Height : stored.Width;
    held.Height = transposed ? stored.Width : stored.Height;
    held.Channels = stored.Channels;
    held.Samples.resize(stored.Samples.size());
    // For each pixel as held, the stored pixel it shows: transpose first (5 to 8), then mirror.
    const bool mirrorColumns = orientation == 2 || orientation == 3 || orientation == 6 || orientation == 7;
    const bool mirrorRows = orientation == 3 || orientation == 4 || orientation == 7 || orientation == 8;
    const auto channels = static_cast<std::size_t>(stored.Channels);
    for (int y = 0; y < held.Height; ++y) {
        for (int x = 0; x < held.Width; ++x) {
            // The mirrors count in held coordinates, before the axes are swapped back. For a
            // stored 3 x 2 image and orientation 6, held is 2 x 3, and its pixel (0, 0) gets
            // column 1 and row 0, so it shows stored x 0, y 1: the bottom left corner comes to the
            // top left.
            const int column = mirrorColumns ? held.Width - 1 - x : x;
            const int row = mirrorRows ? held.Height - 1 - y : y;
            const int storedX = transposed ? row : column;
            const int storedY = transposed ? column : row;
            const std::size_t from = (static_cast<std::size_t>(storedY) * stored.Width + storedX) * channels;
            const std::size_t to = (static_cast<std::size_t>(y) * held.Width + x) * channels;
            for (std::size_t c = 0; c < channels; ++c) held.Samples[to + c] = stored.Samples[from + c];
        }
    }
    return held;
}
