/*
 * Renders a photo of a drawn frame by tracing points of each photo pixel back to the screen, and
 * works out what the camera would record at a single point without blur or noise. Both paths share
 * the same chain: the view's geometry gives a direction, the display model turns level and
 * direction into light, and the camera mixes, dims and tone-maps it. The full photo adds averaging
 * within a pixel, then blur, then noise, and applies the tone curve last. That order matters,
 * since all steps before the curve work on linear light. A photo depends on nothing but its
 * arguments, the noise included, which starts from the shot's seed.
 */
#include "tests/tool/photos/simulator/PhotoSimulator.h"

#include "tests/tool/photos/simulator/ExactMath.h"
#include "tools/vastrel-tool/target/PhotoFrameLayout.h"

#include <algorithm>
#include <cmath>

using exact_math::Exp;
using exact_math::Log;
using exact_math::Pow;

namespace {

struct TVector {
    double X = 0, Y = 0, Z = 0;
};
TVector operator+(TVector a, TVector b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TVector operator-(TVector a, TVector b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TVector operator*(double s, TVector a) { return {s * a.X, s * a.Y, s * a.Z}; }
double Dot(TVector a, TVector b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
TVector CrossProduct(TVector a, TVector b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
// The vector must not be zero, as its length is divided by.
TVector Unit(TVector a) { return (1 / std::sqrt(Dot(a, a))) * a; }

// The screen lies in the plane z = 0, its middle at the origin, x to the right, y down, one unit
// wide; the camera looks at it from negative z.
class TCameraView {
public:
    // Builds the camera's place and its three perpendicular unit axes, which the mappings in both
    // directions then use.
    TCameraView(const TShot& shot)
        : ScreenHeight(static_cast<double>(shot.ScreenHeight) / shot.ScreenWidth), Shot(shot)
    {
        // For example, 30 degrees horizontally at distance 3 puts the camera at about (1.5, 0,
        // -2.6).
        const double h = exact_math::Radians(shot.HorizontalDegrees), v = exact_math::Radians(shot.VerticalDegrees);
        // On the circle about the vertical axis, then about the horizontal one; above is negative y.
        Position = shot.Distance * TVector{exact_math::Sin(h) * exact_math::Cos(v), -exact_math::Sin(v), -exact_math::Cos(h) * exact_math::Cos(v)};
        Forward = Unit(-1 * Position);
        // With y down and Forward along +z this gives +x; swapping the operands would mirror the
        // photo. At a vertical angle of 90 degrees Forward runs along the y axis and leaves no
        // usable right, so angles have to stay short of that.
        const TVector right = Unit(CrossProduct({0, 1, 0}, Forward));
        const TVector down = CrossProduct(Forward, right);
        const double roll = exact_math::Radians(shot.RollDegrees), c = exact_math::Cos(roll), s = exact_math::Sin(roll);
        Right = c * right + s * down;
        Down = c * down - s * right;
        // Seen straight on, a screen one unit wide spans Focal / Distance pixels: 0.6 * 640 * 3 =
        // 1152, and 1152 / 3 = 384, which is 0.6 of the photo.
        Focal = shot.ScreenShare * shot.PhotoWidth * shot.Distance;
        // Pixel centres lie at whole coordinates, so the middle of 640 pixels is 319.5. Both
        // shifts are measured in photo widths.
        Cx = (shot.PhotoWidth - 1) / 2.0 + shot.ShiftX * shot.PhotoWidth;
        Cy = (shot.PhotoHeight - 1) / 2.0 + shot.ShiftY * shot.PhotoWidth;
    }

    // The screen's point in the frame's pixels (0 to ScreenWidth, 0 to ScreenHeight) seen at a photo point.
    std::pair<double, double> ScreenAt(double px, double py) const
    {
        // The inverse of PhotoAt: a ray through the photo point, followed to the plane z = 0.
        const TVector ray = Forward + ((px - Cx) / Focal) * Right + ((py - Cy) / Focal) * Down;
        if (ray.Z <= 0) return {-1, -1}; // towards the horizon or behind: off the screen
        const TVector p = Position + (-Position.Z / ray.Z) * ray;
        return {(p.X + 0.5) * Shot.ScreenWidth, (p.Y / ScreenHeight + 0.5) * Shot.ScreenHeight};
    }

    // Takes frame pixels to photo coordinates by dividing by the depth along Forward; the point
    // must lie in front of the camera.
    TPhotoPoint PhotoAt(double u, double v) const
    {
        const TVector p = TVector{u / Shot.ScreenWidth - 0.5, (v / Shot.ScreenHeight - 0.5) * ScreenHeight, 0} - Position;
        const double z = Dot(p, Forward);
        return {Cx + Focal * Dot(p, Right) / z, Cy + Focal * Dot(p, Down) / z};
    }

    // The sines of the angles from which the screen's point is seen.
    std::pair<double, double> DirectionAt(double u, double v) const
    {
        const TVector toCamera = Unit(Position - TVector{u / Shot.ScreenWidth - 0.5, (v / Shot.ScreenHeight - 0.5) * ScreenHeight, 0});
        // y points down on the screen, so the sign is turned to make a camera above give a
        // positive sine.
        return {toCamera.X, -toCamera.Y};
    }

    double Vignetting(double px, double py) const
    {
        // Measured from the photo's own middle, not from Cx and Cy, so a shifted screen moves into
        // the darker part. With strength 1 and a focal length of 1152, the corner of a 640 by 480
        // photo keeps about 0.80 of its light.
        const double dx = px - (Shot.PhotoWidth - 1) / 2.0, dy = py - (Shot.PhotoHeight - 1) / 2.0;
        const double falloff = 1 / (1 + VignettingStrength * (dx * dx + dy * dy) / (Focal * Focal));
        return falloff * falloff;
    }

    // In screen widths, 360 / 640 = 0.5625 by default, while Shot.ScreenHeight is in pixels.
    double ScreenHeight;
    TShot Shot;
    TVector Position, Forward, Right, Down;
    double Focal, Cx, Cy;
    // Has to be set from the camera model before Vignetting is called; the constructor knows the
    // shot alone.
    double VignettingStrength = 1;
};

// The display model settled for one direction, so that Light needs no angles.
struct TViewedDisplay {
    std::array<double, 3> Gamma;
    double Dim, Black;
};

TViewedDisplay Viewed(const TDisplayModel& d, double sh, double sv)
{
    TViewedDisplay viewed{};
    // For TnLikeDisplay from 70 degrees below, sv is about -0.94 and green's gamma rises from 2.2
    // to about 3.36.
    for (std::size_t c = 0; c < 3; ++c)
        viewed.Gamma[c] = d.Gamma0[c] + d.GammaScale[c] * (d.GammaH * sh * sh + d.GammaV * sv * sv + d.GammaUp * sv);
    // The floor keeps the light positive where the quadratic terms would take it to zero or below.
    viewed.Dim = std::max(0.05, 1 - d.DimH * sh * sh - d.DimV * sv * sv - d.DimUp * sv);
    viewed.Black = d.Black0 + d.BlackH * sh * sh + d.BlackV * sv * sv;
    return viewed;
}

// log(level / 255) for the whole levels a frame holds, worked out once.
double LogOfLevel(double level)
{
    // Entry 0 stays unset because the logarithm of 0 does not exist; the condition below keeps
    // level 0 away from the table.
    static const auto table = [] {
        std::array<double, 256> logs{};
        for (std::size_t i = 1; i < logs.size(); ++i) logs[i] = Log(static_cast<double>(i) / 255);
        return logs;
    }();
    const double whole = std::floor(level);
    // Fractional levels, such as those tried by CameraMatchedLevel, are worked out directly. The
    // table holds the results of the same expression, so the shortcut changes the speed and not
    // the value.
    return whole == level && level >= 1 && level <= 255 ? table[static_cast<std::size_t>(whole)] : Log(level / 255);
}

double Light(const TDisplayModel& d, const TViewedDisplay& viewed, std::size_t c, double level)
{
    // Level 0 bypasses the logarithm and leaves the black light alone.
    const double relative = level <= 0 ? 0 : Exp(viewed.Gamma[c] * LogOfLevel(level));
    return d.Peak[c] * (viewed.Dim * (1 - viewed.Black) * relative + viewed.Black);
}

// The camera's raw channels, before vignetting, from the display's light of a frame's pixel.
std::array<double, 3> CameraRaw(const TCameraModel& camera, const std::array<double, 3>& light)
{
    std::array<double, 3> raw{};
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t c = 0; c < 3; ++c) raw[k] += camera.Matrix[k][c] * light[c];
        // Applied after the channels are mixed. The result may exceed 1 and is not clipped until
        // Tone.
        raw[k] *= camera.Exposure * camera.Gains[k];
    }
    return raw;
}

double ExactTone(TToneCurve curve, double x)
{
    if (curve == TToneCurve::Srgb) return x <= 0.0031308 ? 12.92 * x : 1.055 * Pow(x, 1 / 2.4) - 0.055;
    const auto filmic = [](double t) { return t * (2.5 * t + 0.1) / (t * (2.4 * t + 0.6) + 0.15); };
    // Dividing by filmic(1), about 0.825, brings full scale to 1.
    return filmic(x) / filmic(1);
}

// The curve through its values at ToneSteps + 1 knots, straight between them, as a camera's lookup
// table applies it.
constexpr int ToneSteps = 4096;

double Tone(TToneCurve curve, double x)
{
    // Indexed by the enum's value, so a further curve needs a larger array and loop bound here.
    static const auto tables = [] {
        std::array<std::vector<double>, 2> built;
        for (std::size_t t = 0; t < 2; ++t)
            for (int i = 0; i <= ToneSteps; ++i) built[t].push_back(ExactTone(static_cast<TToneCurve>(t), static_cast<double>(i) / ToneSteps));
        return built;
    }();
    const std::vector<double>& table = tables[static_cast<std::size_t>(curve)];
    // The clamp is where over-exposed and negative signals are clipped. Capping the knot at 4095
    // lets x = 1 reach the last value with a fraction of 1, without reading past the table.
    const double at = std::clamp(x, 0.0, 1.0) * ToneSteps, knot = std::min(std::floor(at), ToneSteps - 1.0);
    const auto i = static_cast<std::size_t>(knot);
    return table[i] + (at - knot) * (table[i + 1] - table[i]);
}

// Seeded, the same sequence everywhere: splitmix64, and a near-normal deviate from the sum of four
// uniform ones (Irwin-Hall), centred and scaled to variance 1.
class TNoise {
public:
    explicit TNoise(std::uint64_t seed) : state_(seed) {}
    double Normal()
    {
        // Four uniform values have mean 2 and variance 4 / 12, hence the start at -2 and the
        // factor of root 3. Results stay within about 3.46 either way. The shift by 11 leaves 53
        // bits, which a double holds exactly.
        double sum = -2;
        for (int i = 0; i < 4; ++i) sum += static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
        return sum * 1.7320508075688772; // the square root of 3
    }

private:
    std::uint64_t Next()
    {
        // Unsigned overflow wraps by definition, and the sequence relies on it.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

void GaussianBlur(std::vector<double>& image, int width, int height, double sigma)
{
    // A sigma of 0 means no blur, and would be divided by below.
    if (sigma <= 0) return;
    // Three sigmas to each side: 0.7 gives a radius of 3 and seven weights.
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> weights(static_cast<std::size_t>(2 * radius + 1));
    double total = 0;
    for (int i = -radius; i <= radius; ++i) total += weights[static_cast<std::size_t>(i + radius)] = Exp(-(i * i) / (2 * sigma * sigma));
    // Weights that sum to 1 keep a flat area at its own brightness.
    for (double& w : weights) w /= total;
    // Along the rows into `across`, then down the columns back into the image.
    std::vector<double> across(image.size());
    const auto pass = [&](const std::vector<double>& from, std::vector<double>& to, bool alongRows) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    double sum = 0;
                    for (int i = -radius; i <= radius; ++i) {
                        // Beyond the border the nearest edge pixel is repeated, so the photo's
                        // edges do not darken.
                        const int sx = alongRows ? std::clamp(x + i, 0, width - 1) : x, sy = alongRows ? y : std::clamp(y + i, 0, height - 1);
                        sum += weights[static_cast<std::size_t>(i + radius)] * from[(static_cast<std::size_t>(sy) * width + sx) * 3 + c];
                    }
                    to[(static_cast<std::size_t>(y) * width + x) * 3 + c] = sum;
                }
            }
        }
    };
    pass(image, across, true);
    pass(across, image, false);
}

// Each photo pixel is the mean of this many by this many points, so that an edge falls across it.
constexpr int Subsamples = 2;

} // namespace

// Finds the level that, seen straight on, gives the same light in this channel as the nominal
// level seen from the given direction. It inverts Light, so with both sines 0 the nominal level
// comes back, up to rounding.
double MatchedLevel(const TDisplayModel& display, int channel, int nominal, double sh, double sv)
{
    const auto c = static_cast<std::size_t>(channel);
    const TViewedDisplay straight = Viewed(display, 0, 0);
    const double relative = (Light(display, Viewed(display, sh, sv), c, nominal) / display.Peak[c] - straight.Black) / (straight.Dim * (1 - straight.Black));
    // Light below the straight-on black, or above the straight-on white, has no matching level and
    // is held to the nearest end.
    if (relative <= 0) return 0;
    if (relative >= 1) return 255;
    return 255 * Pow(relative, 1 / straight.Gamma[c]);
}

namespace {

std::array<double, 3> NoiselessValue(const std::array<double, 3>& levels, const TDisplayModel& display, const TCameraModel& camera,
                                     const TShot& shot, double fx, double fy)
{
    TCameraView view(shot);
    view.VignettingStrength = camera.VignettingStrength;
    const int unit = std::min(shot.ScreenWidth, shot.ScreenHeight) / photo_frame::UnitsOnShorterSide;
    // fx and fy run from 0 to 1 between the ring's outer corners, which lie one unit inside the
    // screen; 0.5, 0.5 is the screen's middle.
    const double u = unit + fx * (shot.ScreenWidth - 2 * unit), v = unit + fy * (shot.ScreenHeight - 2 * unit);
    const auto [sh, sv] = view.DirectionAt(u, v);
    const TViewedDisplay viewed = Viewed(display, sh, sv);
    std::array<double, 3> light{};
    for (std::size_t c = 0; c < 3; ++c) light[c] = Light(display, viewed, c, levels[c]);
    const TPhotoPoint at = view.PhotoAt(u, v);
    std::array<double, 3> value = CameraRaw(camera, light);
    const double largest = shot.Bits == 16 ? 65535 : 255;
    // Left unrounded, on the scale of the photo's samples.
    for (double& x : value) x = largest * Tone(camera.Tone, x * view.Vignetting(at.X, at.Y));
    return value;
}

} // namespace

std::array<double, 3> NoiselessCameraValue(const photo_frame::TFrameContent& frame, const TDisplayModel& display, const TCameraModel& camera,
                                           const TShot& shot, double fx, double fy)
{
    return NoiselessValue({static_cast<double>(frame.R), static_cast<double>(frame.G), static_cast<double>(frame.B)}, display, camera, shot, fx, fy);
}

// Matches through the whole camera chain by bisection, with the other two channels at 0. It relies
// on the recorded value rising with the level.
double CameraMatchedLevel(const TDisplayModel& display, const TCameraModel& camera, int channel, int nominal, const TShot& shot)
{
    const auto k = static_cast<std::size_t>(channel);
    std::array<double, 3> levels{};
    levels[k] = nominal;
    const double seen = NoiselessValue(levels, display, camera, shot, 0.5, 0.5)[k];
    TShot straight = shot;
    // Roll, shifts and distance stay as they are, so the two views differ in angle alone.
    straight.HorizontalDegrees = straight.VerticalDegrees = 0;
    double low = 0, high = 255;
    // Forty halvings narrow 255 levels to about 2e-10. If no level is bright enough the search
    // closes in on 255, and if none is dark enough, on 0.
    for (int step = 0; step < 40; ++step) {
        levels[k] = (low + high) / 2;
        (NoiselessValue(levels, display, camera, straight, 0.5, 0.5)[k] < seen ? low : high) = levels[k];
    }
    return (low + high) / 2;
}

TSimulatedPhoto PhotographFrame(const photo_frame::TFrameContent& frame, const TDisplayModel& display, const TCameraModel& camera, const TShot& shot)
{
    const photo_frame::TFramePicture picture = photo_frame::DrawPhotoFrame(frame, shot.ScreenWidth, shot.ScreenHeight);
    TCameraView view(shot);
    view.VignettingStrength = camera.VignettingStrength;
    const int w = shot.PhotoWidth, h = shot.PhotoHeight;
    std::vector<double> raw(static_cast<std::size_t>(w) * h * 3, 0.0);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const auto [cu, cv] = view.ScreenAt(px, py);
            // One direction, taken at the pixel's centre, serves all its subsamples, as the angle
            // hardly changes within a pixel.
            const auto [sh, sv] = view.DirectionAt(cu, cv);
            const TViewedDisplay viewed = Viewed(display, sh, sv);
            std::array<double, 3> sum{};
            // Matches neither a pixel's index nor the -1 for off screen, so the first subsample
            // always works out its light.
            int lastPixel = -2;
            std::array<double, 3> light{};
            for (int sy = 0; sy < Subsamples; ++sy) {
                for (int sx = 0; sx < Subsamples; ++sx) {
                    // With two subsamples the offsets are -0.25 and +0.25 around the pixel's
                    // centre.
                    const auto [u, v] = view.ScreenAt(px + (sx + 0.5) / Subsamples - 0.5, py + (sy + 0.5) / Subsamples - 0.5);
                    // Tested before the conversion to int, which would turn -0.3 into 0 and put a
                    // point outside the screen on its first column.
                    const bool onScreen = u >= 0 && v >= 0 && u < shot.ScreenWidth && v < shot.ScreenHeight;
                    const int pixel = onScreen ? static_cast<int>(v) * shot.ScreenWidth + static_cast<int>(u) : -1;
                    if (pixel != lastPixel) {
                        lastPixel = pixel;
                        for (std::size_t c = 0; c < 3; ++c)
                            light[c] = pixel < 0 ? 0 : Light(display, viewed, c, picture.Rgb[static_cast<std::size_t>(pixel) * 3 + c]);
                    }
                    for (std::size_t c = 0; c < 3; ++c) sum[c] += light[c];
                }
            }
            for (double& s : sum) s /= Subsamples * Subsamples;
            const std::array<double, 3> camera3 = CameraRaw(camera, sum);
            const double falloff = view.Vignetting(px, py);
            for (std::size_t k = 0; k < 3; ++k) raw[(static_cast<std::size_t>(py) * w + px) * 3 + k] = camera3[k] * falloff;
        }
    }
    // Blurred before the noise is added, so that the noise stays independent from sample to
    // sample.
    GaussianBlur(raw, w, h, camera.BlurSigma);

    TSimulatedPhoto photo;
    photo.Width = w, photo.Height = h;
    photo.LargestValue = shot.Bits == 16 ? 65535 : 255;
    photo.Rgb.resize(raw.size());
    TNoise noise(shot.Seed);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // At signal 0.5 CameraA's variance is 0.0002 + 0.000004, a deviation of about 0.014. One
        // value is drawn per sample in storage order, so a changed order of draws changes the
        // photo for the same seed.
        const double signal = raw[i] + std::sqrt(camera.ShotNoise * std::max(raw[i], 0.0) + camera.ReadNoise * camera.ReadNoise) * noise.Normal();
        photo.Rgb[i] = static_cast<std::uint16_t>(std::floor(photo.LargestValue * Tone(camera.Tone, signal) + 0.5));
    }
    const int unit = std::min(shot.ScreenWidth, shot.ScreenHeight) / photo_frame::UnitsOnShorterSide;
    const double right = shot.ScreenWidth - unit, bottom = shot.ScreenHeight - unit;
    // Clockwise from the top left as the screen shows them, whatever the roll; these are exact
    // positions, untouched by blur or noise.
    photo.RingCorners = {view.PhotoAt(unit, unit), view.PhotoAt(right, unit), view.PhotoAt(right, bottom), view.PhotoAt(unit, bottom)};
    return photo;
}
