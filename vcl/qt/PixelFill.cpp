#include "vcl/qt/PixelFill.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Below this many pixels a row is quicker written in place than copied with the library's block
// copy, whose wide stores only pay for themselves on longer rows.
constexpr int ShortRow = 16;

} // namespace

void FillOpaque(QImage& image, int x, int y, int width, int height, QRgb color)
{
    const QRect area =
        QRect(std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height)) & image.rect();
    if (area.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* const first = image.bits() + area.top() * stride + area.left() * qsizetype(sizeof(QRgb));
    if (area.width() <= ShortRow) {
        for (int row = 0; row < area.height(); ++row) std::fill_n(reinterpret_cast<QRgb*>(first + row * stride), area.width(), color);
        return;
    }
    std::fill_n(reinterpret_cast<QRgb*>(first), area.width(), color);
    const std::size_t rowBytes = std::size_t(area.width()) * sizeof(QRgb);
    for (int row = 1; row < area.height(); ++row) std::memcpy(first + row * stride, first, rowBytes);
}

void CopyPixels(QImage& image, int x, int y, const QImage& source)
{
    const QRect area = QRect(QPoint(x, y), source.size()) & image.rect();
    if (area.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* const target = image.bits() + area.top() * stride + area.left() * qsizetype(sizeof(QRgb));
    const uchar* const from = source.constBits() + (area.top() - y) * source.bytesPerLine() + (area.left() - x) * qsizetype(sizeof(QRgb));
    const std::size_t rowBytes = std::size_t(area.width()) * sizeof(QRgb);
    for (int row = 0; row < area.height(); ++row) std::memcpy(target + row * stride, from + row * source.bytesPerLine(), rowBytes);
}
