/*
 * Turns a photo into a small 8-bit picture with the measured places outlined. MarkedPicture picks
 * a whole reduction factor, Reduced averages the photo down by it, and Outline draws each
 * quadrilateral through Dot into the reduced pixels. Both steps need the same factor, since the
 * corners arrive in photo pixels.
 */
#include "tools/vastrel-tool/photos/MarkedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The photo reduced by a whole factor, each pixel the mean of a factor x factor block, on 8 bits.
TRgb8Image Reduced(const TPhoto& photo, int factor)
{
    // Rounding down drops up to factor - 1 columns at the right and rows at the bottom, so each
    // block summed below is complete.
    TRgb8Image image{.Width = photo.Width / factor, .Height = photo.Height / factor, .Rgb = {}};
    image.Rgb.resize(static_cast<std::size_t>(image.Width) * image.Height * 3);
    const std::uint64_t divisor = static_cast<std::uint64_t>(factor) * factor * photo.LargestValue;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            for (int c = 0; c < 3; ++c) {
                std::uint64_t sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    const std::uint16_t* row = &photo.Rgb[(static_cast<std::size_t>(y * factor + dy) * photo.Width + static_cast<std::size_t>(x) * factor) * 3];
                    for (int dx = 0; dx < factor; ++dx) sum += row[dx * 3 + c];
                }
                // Averages and scales to 0..255 in one division, where half the divisor added
                // rounds to nearest: factor 2 and a largest value of 65535 make the divisor
                // 262140, so a block sum of 131072 gives 128.
                image.Rgb[(static_cast<std::size_t>(y) * image.Width + x) * 3 + c] = static_cast<std::uint8_t>((sum * 255 + divisor / 2) / divisor);
            }
        }
    }
    return image;
}

// Paints a 2 x 2 block with (x, y) at its top left, skipping pixels outside the picture, so an
// outline may run past the edge.
void Dot(TRgb8Image& image, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= image.Width || py >= image.Height) continue;
            std::uint8_t* pixel = &image.Rgb[(static_cast<std::size_t>(py) * image.Width + px) * 3];
            pixel[0] = r, pixel[1] = g, pixel[2] = b;
        }
    }
}

// The quadrilateral's outline, two pixels wide, in the reduced picture's pixels.
void Outline(TRgb8Image& image, const std::array<TPhotoPoint, 4>& quad, int factor, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const TPhotoPoint from = quad[i], to = quad[(i + 1) % quad.size()];
        // A photo pixel's centre at (x, y) lies at ((x + 0.5) / factor - 0.5, ...) in the reduced picture.
        const auto reduced = [factor](double v) { return (v + 0.5) / factor - 0.5; };
        const double x0 = reduced(from.X), y0 = reduced(from.Y), x1 = reduced(to.X), y1 = reduced(to.Y);
        // More steps than pixels along the longer axis leave no gaps: a distance of 3.5 gives 4
        // steps of 0.875. The added 1 also avoids dividing by zero when both corners coincide.
        const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
        for (int s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            Dot(image, static_cast<int>(std::floor(x0 + (x1 - x0) * t)), static_cast<int>(std::floor(y0 + (y1 - y0) * t)), r, g, b);
        }
    }
}

} // namespace

TRgb8Image MarkedPicture(const TPhoto& photo, const std::optional<TFoundFrame>& frame)
{
    // Rounded up to keep within the limit: 6000 pixels give factor 5, 6001 give 6.
    const int factor = std::max(1, (std::max(photo.Width, photo.Height) + MarkedLongerSide - 1) / MarkedLongerSide);
    TRgb8Image image = Reduced(photo, factor);
    if (frame) {
        Outline(image, frame->Corners, factor, 0, 255, 0);
        Outline(image, frame->SampledOutline, factor, 255, 0, 255);
    }
    return image;
}
