#include "vcl/qt/PixelFill.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The C library's wide-character fill writes 32-bit units with the widest stores the processor
// offers; Qt's own fill is private to it. Rows this short (a frame's sides) are quicker written
// in place than handed to it one call per row.
static_assert(sizeof(wchar_t) == sizeof(QRgb));
constexpr int ShortRow = 16;

} // namespace

void FillOpaque(QImage& image, int x, int y, int width, int height, QRgb color)
{
    const QRect area =
        QRect(std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height)) & image.rect();
    if (area.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* const first = image.bits() + area.top() * stride + area.left() * qsizetype(sizeof(QRgb));
    for (int row = 0; row < area.height(); ++row) {
        uchar* const line = first + row * stride;
        if (area.width() <= ShortRow) std::fill_n(reinterpret_cast<QRgb*>(line), area.width(), color);
        else std::wmemset(reinterpret_cast<wchar_t*>(line), static_cast<wchar_t>(color), static_cast<std::size_t>(area.width()));
    }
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
