/*
 * Gives a photo's brightness as the sum of its three channels, either at a fractional position or
 * as a reduced copy of the whole photo. Both functions read through the photo view and stay on the
 * same scale, 0 to three times the largest channel value, so their results can be compared.
 */
#include "tools/vastrel-tool/photos/PhotoBrightness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

double SumAt(const TPhotoView& photo, int x, int y)
{
    const std::uint16_t* p = photo.Pixel(std::clamp(x, 0, photo.Width - 1), std::clamp(y, 0, photo.Height - 1));
    return static_cast<double>(p[0] + p[1] + p[2]);
}

} // namespace

// Weights the four surrounding pixels by nearness: x = 10.25 takes 0.75 of column 10 and 0.25 of
// column 11. Rounding with floor keeps the weights within 0 to 1 for negative positions too, where
// SumAt clamps both neighbours to the edge.
double BrightnessAt(const TPhotoView& photo, double x, double y)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double ax = x - fx, ay = y - fy;
    const double top = SumAt(photo, ix, iy) * (1 - ax) + SumAt(photo, ix + 1, iy) * ax;
    const double bottom = SumAt(photo, ix, iy + 1) * (1 - ax) + SumAt(photo, ix + 1, iy + 1) * ax;
    return top * (1 - ay) + bottom * ay;
}

TReducedBrightness ReducedBrightness(const TPhotoView& photo, int longerSide)
{
    TReducedBrightness reduced;
    reduced.Factor = std::max(1, (std::max(photo.Width, photo.Height) + longerSide - 1) / longerSide);
    const int f = reduced.Factor;
    reduced.Width = photo.Width / f, reduced.Height = photo.Height / f;
    reduced.Values.assign(static_cast<std::size_t>(reduced.Width) * reduced.Height, 0.0f);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(reduced.Width));
    // Pixels in a block, not channel values, so the mean stays a sum of three channels.
    const double count = static_cast<double>(f) * f;
    for (int ry = 0; ry < reduced.Height; ++ry) {
        std::fill(row.begin(), row.end(), 0u);
        for (int y = ry * f; y < (ry + 1) * f; ++y) {
            const std::uint16_t* p = photo.Pixel(0, y);
            for (int rx = 0; rx < reduced.Width; ++rx) {
                // With 16-bit channels a block's total fits 32 bits up to a factor of 147.
                std::uint32_t sum = 0;
                for (int i = 0; i < f * 3; ++i) sum += p[i];
                row[static_cast<std::size_t>(rx)] += sum;
                p += f * 3;
            }
        }
        for (int rx = 0; rx < reduced.Width; ++rx)
            reduced.Values[static_cast<std::size_t>(ry) * reduced.Width + rx] = static_cast<float>(row[static_cast<std::size_t>(rx)] / count);
    }
    return reduced;
}
