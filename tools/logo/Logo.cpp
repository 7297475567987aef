#include "tools/logo/Logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <vector>

namespace {

const QColor Ground(212, 208, 200); // the About window's colour

struct Bar {
    QColor light; // at the top
    QColor dark;  // at the bottom
};
const std::array<Bar, 3> Bars = {{
    {QColor(242, 92, 78), QColor(190, 22, 24)},
    {QColor(96, 202, 92), QColor(28, 138, 46)},
    {QColor(92, 132, 232), QColor(26, 58, 178)},
}};

// Geometry in device-independent pixels: each bar leans right by Slant over its height.
constexpr double Top = 6;
constexpr double Bottom = 42;
constexpr double BarWidth = 13;
constexpr double Slant = 9;
constexpr double Step = 17;
constexpr double FirstLeft = 3;
constexpr QPointF ShadowOffset(2, 2);
constexpr double ShadowBlur = 1.4;    // standard deviation
constexpr double ShadowOpacity = 0.4; // of black, where the shadow is deepest

QPainterPath BarOutline(int index)
{
    const double left = FirstLeft + index * Step;
    QPainterPath path;
    path.moveTo(left, Bottom);
    path.lineTo(left + BarWidth, Bottom);
    path.lineTo(left + BarWidth + Slant, Top);
    path.lineTo(left + Slant, Top);
    path.closeSubpath();
    return path;
}

std::vector<float> GaussianKernel(double sigma)
{
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += kernel[i + radius] = std::exp(-i * i / (2 * sigma * sigma));
    for (float& weight : kernel) weight /= sum;
    return kernel;
}

// Blurs an 8-bit mask in place, rows then columns; beyond the edges the mask is empty.
void Blur(QImage& mask, double sigma)
{
    const std::vector<float> kernel = GaussianKernel(sigma);
    const int radius = static_cast<int>(kernel.size() / 2);
    const int width = mask.width();
    const int height = mask.height();
    std::vector<float> values(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) values[y * width + x] = mask.constScanLine(y)[x];

    auto pass = [&](int count, int lines, auto at) {
        std::vector<float> line(count);
        for (int j = 0; j < lines; ++j) {
            for (int i = 0; i < count; ++i) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    if (i + k >= 0 && i + k < count) sum += kernel[k + radius] * at(i + k, j);
                line[i] = sum;
            }
            for (int i = 0; i < count; ++i) at(i, j) = line[i];
        }
    };
    pass(width, height, [&](int x, int y) -> float& { return values[y * width + x]; });
    pass(height, width, [&](int y, int x) -> float& { return values[y * width + x]; });

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) mask.scanLine(y)[x] = static_cast<uchar>(std::lround(values[y * width + x]));
}

QImage ShadowMask(int scale)
{
    QImage mask(LogoWidth * scale, LogoHeight * scale, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(ShadowOffset);
    for (int i = 0; i < int(Bars.size()); ++i) painter.fillPath(BarOutline(i), QColor(0, 0, 0, 255));
    painter.end();
    Blur(mask, ShadowBlur * scale);
    return mask;
}

} // namespace

QImage DrawLogo(int scale)
{
    QImage logo(LogoWidth * scale, LogoHeight * scale, QImage::Format_RGB32);
    logo.fill(Ground);

    QImage shadow(logo.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(QColor(0, 0, 0, qRound(255 * ShadowOpacity)));
    {
        QPainter masking(&shadow);
        masking.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        masking.drawImage(0, 0, ShadowMask(scale));
    }

    QPainter painter(&logo);
    painter.drawImage(0, 0, shadow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (int i = 0; i < int(Bars.size()); ++i) {
        QLinearGradient shading(0, Top, 0, Bottom);
        shading.setColorAt(0, Bars[i].light);
        shading.setColorAt(1, Bars[i].dark);
        painter.fillPath(BarOutline(i), shading);
    }
    painter.end();
    return logo.convertToFormat(QImage::Format_RGB888);
}
