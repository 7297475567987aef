#include "vcl/qt/PixelFill.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>

// The C library's wide-character fill writes 32-bit units with the widest stores the processor
// offers, without reading a source row as a block copy does; Qt's own fill is private to it.
static_assert(sizeof(wchar_t) == sizeof(QRgb));

void FillOpaque(QImage& image, int x, int y, int width, int height, QRgb color)
{
    const QRect area =
        QRect(std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height)) & image.rect();
    if (area.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* const first = image.bits() + area.top() * stride + area.left() * qsizetype(sizeof(QRgb));
    const auto unit = static_cast<wchar_t>(color);
    for (int row = 0; row < area.height(); ++row)
        std::wmemset(reinterpret_cast<wchar_t*>(first + row * stride), unit, static_cast<std::size_t>(area.width()));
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
