#include "tools/vastrel-tool/target/PhotoFrameDrawing.h"

#include "tools/vastrel-tool/target/PhotoFrameLayout.h"

#include <algorithm>
#include <cmath>

namespace photo_frame {

namespace {

struct TPixelRect {
    int Left, Top, Right, Bottom; // right and bottom outside
};

class TCanvas {
public:
    TCanvas(int width, int height) : Picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)} {}

    void Fill(const TPixelRect& rect, int r, int g, int b)
    {
        for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, Picture.Height); ++y) {
            for (int x = std::max(rect.Left, 0); x < std::min(rect.Right, Picture.Width); ++x) {
                auto* pixel = &Picture.Rgb[(static_cast<std::size_t>(y) * Picture.Width + x) * 3];
                pixel[0] = static_cast<std::uint8_t>(r), pixel[1] = static_cast<std::uint8_t>(g), pixel[2] = static_cast<std::uint8_t>(b);
            }
        }
    }
    void Fill(const TPixelRect& rect, int level) { Fill(rect, level, level, level); }

    TFramePicture Picture;
};

} // namespace

TFramePicture DrawPhotoFrame(const TFrameContent& content, int width, int height)
{
    TCanvas canvas(width, height);
    const int unit = std::min(width, height) / UnitsOnShorterSide;
    const TPixelRect ring{unit, unit, width - unit, height - unit};
    canvas.Fill(ring, MarkLevel);
    canvas.Fill({ring.Left + unit, ring.Top + unit, ring.Right - unit, ring.Bottom - unit}, 0);

    // Whole pixels, so that every edge is sharp and the same wherever the frame is drawn.
    const auto pixels = [&](const TPlace& place) {
        const auto x = [&](double f) { return ring.Left + static_cast<int>(std::lround(f * (ring.Right - ring.Left))); };
        const auto y = [&](double f) { return ring.Top + static_cast<int>(std::lround(f * (ring.Bottom - ring.Top))); };
        return TPixelRect{x(place.Left), y(place.Top), x(place.Right), y(place.Bottom)};
    };
    canvas.Fill(pixels(ReferenceBar), ReferenceLevel);
    canvas.Fill(pixels(ColourArea), content.R, content.G, content.B);

    const TCodeBits bits = EncodeFrameCode(content.Code);
    for (int i = 0; i < CodeBits; ++i) {
        const int row = i / (CodeColumns / 2), pair = i % (CodeColumns / 2);
        const bool set = bits[static_cast<std::size_t>(i)];
        canvas.Fill(pixels(CodeCell(2 * pair + (set ? 0 : 1), row)), MarkLevel);
    }
    return std::move(canvas.Picture);
}

} // namespace photo_frame
