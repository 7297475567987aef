#include "CameraPhoto.h"

#include "tests/tool/imagefile/PhotoEncoders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

TSimulatedPhoto CameraPhoto(int scale)
{
    const TSimulatedPhoto small = PhotographFrame({{40, photo_frame::TargetMark}, 200, 120, 60}, IpsLikeDisplay, CameraA,
                                                  {.PhotoWidth = 800, .PhotoHeight = 600, .ScreenShare = 0.6, .HorizontalDegrees = 30, .RollDegrees = 5});
    TSimulatedPhoto large;
    large.Width = small.Width * scale, large.Height = small.Height * scale, large.LargestValue = small.LargestValue;
    large.Rgb.resize(static_cast<std::size_t>(large.Width) * large.Height * 3);
    for (int y = 0; y < large.Height; ++y) {
        const double sy = std::clamp((y + 0.5) / scale - 0.5, 0.0, small.Height - 1.0);
        const int y0 = std::min(static_cast<int>(sy), small.Height - 2);
        for (int x = 0; x < large.Width; ++x) {
            const double sx = std::clamp((x + 0.5) / scale - 0.5, 0.0, small.Width - 1.0);
            const int x0 = std::min(static_cast<int>(sx), small.Width - 2);
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](int px, int py) { return small.Rgb[(static_cast<std::size_t>(py) * small.Width + px) * 3 + c]; };
                const double top = at(x0, y0) + (sx - x0) * (at(x0 + 1, y0) - at(x0, y0));
                const double bottom = at(x0, y0 + 1) + (sx - x0) * (at(x0 + 1, y0 + 1) - at(x0, y0 + 1));
                large.Rgb[(static_cast<std::size_t>(y) * large.Width + x) * 3 + c] = static_cast<std::uint16_t>(std::lround(top + (sy - y0) * (bottom - top)));
            }
        }
    }
    return large;
}

std::string CameraJpeg(const TSimulatedPhoto& photo)
{
    TRgb8Image image{photo.Width, photo.Height, {}};
    image.Rgb.reserve(photo.Rgb.size());
    for (const std::uint16_t sample : photo.Rgb) image.Rgb.push_back(static_cast<std::uint8_t>(sample));
    return EncodeJpeg(image, 90);
}
