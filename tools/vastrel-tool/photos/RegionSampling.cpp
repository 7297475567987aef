#include "tools/vastrel-tool/photos/RegionSampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double TrimmedShare = 0.25; // of the pixels, left out at each end

// The mean of the values between the TrimmedShare-th and the (1 - TrimmedShare)-th of `count` values
// counted in a histogram; a bin that straddles a cut counts in part.
double InterquartileMean(const std::uint32_t* histogram, std::size_t values, int count)
{
    const double low = TrimmedShare * count, high = (1 - TrimmedShare) * count;
    double seen = 0, sum = 0;
    for (std::size_t value = 0; value < values && seen < high; ++value) {
        const double n = histogram[value];
        if (n == 0) continue;
        const double taken = std::min(seen + n, high) - std::max(seen, low);
        if (taken > 0) sum += taken * static_cast<double>(value);
        seen += n;
    }
    return sum / (high - low);
}

} // namespace

photo_frame::TPlace InsetPlace(const photo_frame::TPlace& place, double inset)
{
    const double by = inset * std::min(place.Right - place.Left, place.Bottom - place.Top);
    return {place.Left + by, place.Top + by, place.Right - by, place.Bottom - by};
}

TRegionSample SampleRegion(const TPhotoView& photo, const THomography& map, const photo_frame::TPlace& place)
{
    TRegionSample sample;
    sample.Outline = {map(place.Left, place.Top), map(place.Right, place.Top), map(place.Right, place.Bottom), map(place.Left, place.Bottom)};
    const auto& o = sample.Outline;
    double left = o[0].X, right = o[0].X, top = o[0].Y, bottom = o[0].Y;
    for (const TPhotoPoint& p : o) left = std::min(left, p.X), right = std::max(right, p.X), top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
    // The outline's own turn decides which side of each edge is inside (a mirrored photo turns it).
    double turn = 0;
    for (std::size_t k = 0; k < 4; ++k) turn += o[k].X * o[(k + 1) % 4].Y - o[(k + 1) % 4].X * o[k].Y;
    const double sign = turn < 0 ? -1 : 1;
    const auto inside = [&](double x, double y) {
        for (std::size_t k = 0; k < 4; ++k) {
            const TPhotoPoint& a = o[k];
            const TPhotoPoint& b = o[(k + 1) % 4];
            if (sign * ((b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X)) < 0) return false;
        }
        return true;
    };
    // One histogram a channel, side by side.
    const std::size_t values = static_cast<std::size_t>(photo.LargestValue) + 1;
    std::vector<std::uint32_t> histograms(3 * values, 0);
    const int x0 = std::max(0, static_cast<int>(std::ceil(left))), x1 = std::min(photo.Width - 1, static_cast<int>(std::floor(right)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(top))), y1 = std::min(photo.Height - 1, static_cast<int>(std::floor(bottom)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!inside(x, y)) continue;
            const std::uint16_t* p = photo.Pixel(x, y);
            for (std::size_t c = 0; c < 3; ++c) ++histograms[c * values + std::min(p[c], photo.LargestValue)];
            ++sample.Pixels;
            if (p[0] >= photo.LargestValue || p[1] >= photo.LargestValue || p[2] >= photo.LargestValue) ++sample.ClippedPixels;
        }
    }
    if (sample.Pixels > 0)
        for (std::size_t c = 0; c < 3; ++c) sample.Values[c] = InterquartileMean(&histograms[c * values], values, sample.Pixels);
    return sample;
}
