#include "tools/vastrel-tool/photos/FrameCodeReading.h"

#include "tools/vastrel-tool/photos/Homography.h"
#include "tools/vastrel-tool/photos/PhotoBrightness.h"
#include "tools/vastrel-tool/target/PhotoFrameLayout.h"

#include <algorithm>

namespace {

// A cell is read at these places across its middle, away from its blurred edges.
constexpr std::array<double, 3> CellSamples{0.3, 0.5, 0.7};
// A pair differs clearly when the darker cell is at most this part of the brighter one's light
// above the screen's black: blur spills some light into the dark cell, never half of it.
constexpr double DarkestCellShare = 0.6;

double CellBrightness(const TPhotoView& photo, const THomography& map, const photo_frame::TPlace& cell)
{
    double sum = 0;
    for (const double fy : CellSamples) {
        for (const double fx : CellSamples) {
            const TPhotoPoint p = map(cell.Left + fx * (cell.Right - cell.Left), cell.Top + fy * (cell.Bottom - cell.Top));
            sum += BrightnessAt(photo, p.X, p.Y);
        }
    }
    return sum / static_cast<double>(CellSamples.size() * CellSamples.size());
}

// The bits, where every pair differs clearly; with the weakest pair's contrast (its darker cell's
// share of the brighter, above black), lower is clearer.
std::optional<std::pair<photo_frame::TCodeBits, double>> PairedBits(const TPhotoView& photo, const THomography& map, double dark)
{
    using namespace photo_frame;
    TCodeBits bits{};
    double weakest = 0;
    for (int i = 0; i < CodeBits; ++i) {
        const int row = i / (CodeColumns / 2), pair = i % (CodeColumns / 2);
        const double left = CellBrightness(photo, map, CodeCell(2 * pair, row)) - dark;
        const double right = CellBrightness(photo, map, CodeCell(2 * pair + 1, row)) - dark;
        const double bright = std::max(left, right), dim = std::max(0.0, std::min(left, right));
        if (bright <= 0 || dim > DarkestCellShare * bright) return std::nullopt;
        weakest = std::max(weakest, dim / bright);
        bits[static_cast<std::size_t>(i)] = left > right;
    }
    return std::pair{bits, weakest};
}

} // namespace

std::optional<TReadCode> ReadFrameCode(const TPhotoView& photo, const std::array<TPhotoPoint, 4>& corners, double dark)
{
    std::optional<TReadCode> best;
    double bestContrast = 1;
    for (std::size_t turn = 0; turn < 4; ++turn) {
        std::array<TPhotoPoint, 4> turned{};
        for (std::size_t k = 0; k < 4; ++k) turned[k] = corners[(k + turn) % 4];
        const auto bits = PairedBits(photo, THomography(turned), dark);
        if (!bits || bits->second >= bestContrast) continue;
        if (const auto code = photo_frame::DecodeFrameCode(bits->first)) {
            best = TReadCode{*code, turned};
            bestContrast = bits->second;
        }
    }
    return best;
}
