#include "tools/icon/MonitorIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The design lives on a 48-unit grid; edges are snapped to whole pixels at the target size so
// that the small sizes stay sharp, and only curves and the wheel are smoothed by supersampling.
constexpr double Grid = 48.0;
constexpr int SamplesPerAxis = 6;

struct Colour {
    double r = 0, g = 0, b = 0;
};

Colour Grey(int level)
{
    const double v = level / 255.0;
    return {v, v, v};
}

Colour Mix(Colour a, Colour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A rectangle with rounded corners, in pixels.
struct RoundedRect {
    double left, top, right, bottom, radius;

    // Distance from the outline: negative inside, positive outside.
    double Distance(double x, double y) const
    {
        const double halfW = (right - left) / 2, halfH = (bottom - top) / 2;
        const double qx = std::abs(x - (left + right) / 2) - (halfW - radius);
        const double qy = std::abs(y - (top + bottom) / 2) - (halfH - radius);
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        return outside + std::min(std::max(qx, qy), 0.0) - radius;
    }
};

Colour Hue(double degrees)
{
    // Pure colours around the wheel: red, yellow, green, cyan, blue, magenta.
    const double h = std::fmod(degrees + 360.0, 360.0) / 60.0;
    const double x = 1.0 - std::abs(std::fmod(h, 2.0) - 1.0);
    switch (static_cast<int>(h)) {
    case 0: return {1, x, 0};
    case 1: return {x, 1, 0};
    case 2: return {0, 1, x};
    case 3: return {0, x, 1};
    case 4: return {x, 0, 1};
    default: return {1, 0, x};
    }
}

class Monitor {
public:
    explicit Monitor(int size) : scale_(size / Grid)
    {
        line_ = std::max(1.0, scale_);
        bezel_ = {Snap(1), Snap(4), Snap(47), Snap(36), 3 * scale_};
        const double inset = std::max(1.0, std::round(3 * scale_));
        screen_ = {bezel_.left + inset, bezel_.top + inset, bezel_.right - inset, bezel_.bottom - inset, 0.5 * scale_};
        neck_ = {Snap(20), bezel_.bottom - line_, Snap(28), Snap(41), 0};
        base_ = {Snap(12), Snap(40), Snap(36), std::max(Snap(44), Snap(40) + 1), 1.5 * scale_};
    }

    // The colour at one point and whether the monitor covers it; front parts first.
    bool Sample(double x, double y, Colour& colour) const
    {
        if (const double d = screen_.Distance(x, y); d <= 0) {
            colour = d > -line_ ? ScreenEdge : Wheel(x, y);
            return true;
        }
        if (const double d = bezel_.Distance(x, y); d <= 0) {
            const double t = (y - bezel_.top) / (bezel_.bottom - bezel_.top);
            colour = d > -line_ ? Outline : Mix(BezelTop, BezelBottom, t);
            return true;
        }
        if (const double d = neck_.Distance(x, y); d <= 0) {
            colour = d > -line_ ? Outline : Stand;
            return true;
        }
        if (const double d = base_.Distance(x, y); d <= 0) {
            colour = d > -line_ ? Outline : Stand;
            return true;
        }
        return false;
    }

private:
    double Snap(double units) const { return std::round(units * scale_); }

    // Every hue around the screen's centre, paling to white as the distance grows.
    Colour Wheel(double x, double y) const
    {
        const double cx = (screen_.left + screen_.right) / 2, cy = (screen_.top + screen_.bottom) / 2;
        const double reach = 0.58 * (screen_.right - screen_.left);
        const double angle = std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
        const double t = std::min(1.0, std::hypot(x - cx, y - cy) / reach);
        return Mix(Hue(angle), White, t);
    }

    static constexpr Colour White{1, 1, 1};
    inline static const Colour Outline = Grey(77);
    inline static const Colour ScreenEdge = Grey(96);
    inline static const Colour BezelTop = Grey(200);
    inline static const Colour BezelBottom = Grey(140);
    inline static const Colour Stand = Grey(150);

    double scale_;
    double line_;
    RoundedRect bezel_{}, screen_{}, neck_{}, base_{};
};

int ToByte(double value)
{
    return std::clamp(static_cast<int>(std::lround(value * 255.0)), 0, 255);
}

} // namespace

QImage DrawMonitorIcon(int size)
{
    const Monitor monitor(size);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Colour sum; // premultiplied
            int covered = 0;
            for (int sy = 0; sy < SamplesPerAxis; ++sy) {
                for (int sx = 0; sx < SamplesPerAxis; ++sx) {
                    Colour colour;
                    if (!monitor.Sample(px + (sx + 0.5) / SamplesPerAxis, py + (sy + 0.5) / SamplesPerAxis, colour)) continue;
                    sum = {sum.r + colour.r, sum.g + colour.g, sum.b + colour.b};
                    ++covered;
                }
            }
            if (covered == 0) {
                image.setPixel(px, py, qRgba(0, 0, 0, 0));
                continue;
            }
            const double alpha = covered / double(SamplesPerAxis * SamplesPerAxis);
            image.setPixel(px, py, qRgba(ToByte(sum.r / covered), ToByte(sum.g / covered), ToByte(sum.b / covered), ToByte(alpha)));
        }
    }
    return image;
}
