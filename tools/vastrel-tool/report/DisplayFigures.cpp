#include "tools/vastrel-tool/report/DisplayFigures.h"

#include "picture/MeasurementFile.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FullLevel = NominalLevels.back();

// The patches match as the averaging matches them, to a hundredth of a level.
bool Near(double level, double wanted)
{
    return std::llround(level * 100) == std::llround(wanted * 100);
}

const TPatchReading* PatchAt(const TDisplayPatches& patches, double r, double g, double b)
{
    const auto found = std::ranges::find_if(patches.Patches, [&](const TPatchReading& p) { return Near(p.R, r) && Near(p.G, g) && Near(p.B, b); });
    return found == patches.Patches.end() ? nullptr : &*found;
}

std::array<double, 3> Primary(std::size_t channel, double level)
{
    std::array<double, 3> rgb{};
    rgb[channel] = level;
    return rgb;
}

const TPatchReading* PrimaryAt(const TDisplayPatches& patches, std::size_t channel, double level)
{
    const std::array<double, 3> rgb = Primary(channel, level);
    return PatchAt(patches, rgb[0], rgb[1], rgb[2]);
}

// CIE 1976 UCS: u' = 4X / (X + 15Y + 3Z), v' = 9Y / (X + 15Y + 3Z).
std::optional<TUcsChromaticity> UcsOf(const TPatchReading& patch)
{
    if (!patch.X || !patch.Z) return std::nullopt;
    const double denominator = *patch.X + 15 * patch.Y + 3 * *patch.Z;
    if (!(denominator > 0)) return std::nullopt;
    return TUcsChromaticity{4 * *patch.X / denominator, 9 * patch.Y / denominator};
}

// White as an additive display makes it: each primary's patch holds the black of the other two.
std::optional<TPatchReading> WhiteFromPrimaries(const TDisplayPatches& patches, const TPatchReading& black)
{
    TPatchReading white{.R = FullLevel, .G = FullLevel, .B = FullLevel, .Y = -2 * black.Y};
    bool everyXZ = black.X && black.Z;
    if (everyXZ) {
        white.X = -2 * *black.X;
        white.Z = -2 * *black.Z;
    }
    for (std::size_t c = 0; c < 3; ++c) {
        const TPatchReading* primary = PrimaryAt(patches, c, FullLevel);
        if (!primary) return std::nullopt;
        white.Y += primary->Y;
        everyXZ = everyXZ && primary->X && primary->Z;
        if (everyXZ) {
            *white.X += *primary->X;
            *white.Z += *primary->Z;
        }
    }
    if (!everyXZ) white.X = white.Z = std::nullopt;
    return white;
}

// The fit the header describes over the points (level, Y) between black and the top.
std::optional<double> FittedGamma(const std::vector<std::pair<double, double>>& points, double black, double top)
{
    if (!(top > black)) return std::nullopt;
    double sumXY = 0, sumXX = 0;
    for (const auto& [level, y] : points) {
        const double x = level / FullLevel;
        const double normalised = (y - black) / (top - black);
        if (x < GammaFitFrom || x > GammaFitTo || !(normalised > 0)) continue;
        sumXY += std::log(x) * std::log(normalised);
        sumXX += std::log(x) * std::log(x);
    }
    if (sumXX == 0) return std::nullopt;
    return sumXY / sumXX;
}

std::optional<double> ChannelGamma(const TDisplayPatches& patches, std::size_t channel, double black)
{
    const TPatchReading* top = PrimaryAt(patches, channel, FullLevel);
    if (!top) return std::nullopt;
    std::vector<std::pair<double, double>> points;
    for (const TPatchReading& patch : patches.Patches) {
        const std::array<double, 3> levels{patch.R, patch.G, patch.B};
        const std::array<double, 3> alone = Primary(channel, levels[channel]);
        if (Near(patch.R, alone[0]) && Near(patch.G, alone[1]) && Near(patch.B, alone[2])) points.emplace_back(levels[channel], patch.Y);
    }
    return FittedGamma(points, black, top->Y);
}

std::optional<double> GreyGamma(const TDisplayPatches& patches, const TPatchReading* white, double black)
{
    if (!white) return std::nullopt;
    std::vector<std::pair<double, double>> points;
    for (const TPatchReading& patch : patches.Patches)
        if (Near(patch.G, patch.R) && Near(patch.B, patch.R)) points.emplace_back(patch.R, patch.Y);
    return FittedGamma(points, black, white->Y);
}

bool Comparable(TLuminanceScale scale, TLuminanceScale reference)
{
    return scale == reference && scale != TLuminanceScale::WhiteIs100;
}

std::optional<double> Ratio(const std::optional<double>& value, const std::optional<double>& reference)
{
    if (!value || !reference || !(*reference > 0)) return std::nullopt;
    return *value / *reference;
}

TAngleFigures FiguresAt(const TAnglePatches& angle)
{
    const TDisplayPatches& patches = angle.Patches;
    TAngleFigures figures{.Degrees = angle.Degrees, .Source = angle.Source, .Scale = patches.Scale};
    const TPatchReading* black = PatchAt(patches, 0, 0, 0);
    const TPatchReading* measuredWhite = PatchAt(patches, FullLevel, FullLevel, FullLevel);
    std::optional<TPatchReading> white = measuredWhite ? std::optional<TPatchReading>(*measuredWhite) : std::nullopt;
    if (!white && black) {
        white = WhiteFromPrimaries(patches, *black);
        figures.WhiteFromPrimaries = white.has_value();
    }
    if (white) {
        figures.White = white->Y;
        figures.WhiteUv = UcsOf(*white);
    }
    if (black) figures.Black = black->Y;
    figures.Contrast = Ratio(figures.White, figures.Black);
    for (std::size_t c = 0; c < 3; ++c) {
        if (black) figures.ChannelGamma[c] = ChannelGamma(patches, c, black->Y);
        if (const TPatchReading* primary = PrimaryAt(patches, c, FullLevel)) figures.PrimaryUv[c] = UcsOf(*primary);
    }
    if (black) figures.GreyGamma = GreyGamma(patches, measuredWhite, black->Y);
    return figures;
}

} // namespace

std::vector<TAngleFigures> DisplayFiguresOf(const std::vector<TAnglePatches>& angles)
{
    std::vector<TAngleFigures> figures;
    for (const TAnglePatches& angle : angles) figures.push_back(FiguresAt(angle));
    const auto straightOn = std::ranges::find(figures, AngleDegrees.front(), &TAngleFigures::Degrees);
    if (straightOn == figures.end()) return figures;
    const TAngleFigures reference = *straightOn;
    for (TAngleFigures& at : figures) {
        if (Comparable(at.Scale, reference.Scale)) {
            if (const auto kept = Ratio(at.White, reference.White)) at.WhiteLossPercent = 100 * (1 - *kept);
            at.BlackRise = Ratio(at.Black, reference.Black);
        }
        if (at.WhiteUv && reference.WhiteUv) at.WhiteShiftUv = DeltaUV(*at.WhiteUv, *reference.WhiteUv);
    }
    return figures;
}
