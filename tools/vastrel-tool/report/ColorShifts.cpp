#include "tools/vastrel-tool/report/ColorShifts.h"

#include "picture/MeasurementFile.h"

#include <algorithm>

namespace {

// Whether the key is missing or invalid: the window shows 200 for it. A file that cannot be read
// has every key missing.
bool Lacking(const TMeasurementCheck& check, TChannel channel, int nominalIndex, int angleIndex)
{
    const TKeyOutcome outcome = check.Key(channel, nominalIndex, angleIndex).Outcome;
    return outcome == TKeyOutcome::Missing || outcome == TKeyOutcome::Invalid;
}

// Whether any key the pair takes its colour from at the angle is missing or invalid.
bool AnyKeyMissing(const TMeasurementCheck& check, int pairIndex, int angleIndex)
{
    return std::ranges::any_of(Channels, [&](TChannel channel) { return Lacking(check, channel, PairNominalIndex(pairIndex, channel), angleIndex); });
}

// Whether any of the angle's keys stands in the file, whatever its value. A file that cannot be
// read holds none.
bool AngleHasAKey(const TMeasurementCheck& check, int angleIndex)
{
    return std::ranges::any_of(Channels, [&](TChannel channel) {
        for (int nominal = 0; nominal < static_cast<int>(NominalLevels.size()); ++nominal)
            if (check.Key(channel, nominal, angleIndex).Outcome != TKeyOutcome::Missing) return true;
        return false;
    });
}

// The white at the angle: each channel's level for 255. None where any of them is missing or
// invalid.
std::optional<TColor> WhiteAt(const TMeasurementCheck& check, int angleIndex)
{
    const int white = NominalLevelIndex(255).value();
    if (std::ranges::any_of(Channels, [&](TChannel channel) { return Lacking(check, channel, white, angleIndex); })) return std::nullopt;
    const TGradationLevels& levels = check.Levels[static_cast<std::size_t>(angleIndex)];
    return RGB(LevelOf(levels, TChannel::R, white), LevelOf(levels, TChannel::G, white), LevelOf(levels, TChannel::B, white));
}

// CIELAB of the colour with its XYZ divided by the luminance of its white, so that both sides of a
// comparison stand on a white of Y 1 alike.
TLab RelativeLab(const TSrgbColorimetry& colorimetry, TColor color, double whiteLuminance)
{
    const TXyz xyz = colorimetry.Xyz(color);
    return TSrgbColorimetry::LabOf({xyz.X / whiteLuminance, xyz.Y / whiteLuminance, xyz.Z / whiteLuminance});
}

} // namespace

std::vector<TColorShift> MeasureColorShifts(const std::string& path, const TSrgbColorimetry& colorimetry)
{
    return MeasureColorShifts(CheckKeys(path), colorimetry);
}

std::vector<TColorShift> MeasureColorShifts(const TMeasurementCheck& check, const TSrgbColorimetry& colorimetry)
{
    std::vector<std::optional<double>> whiteLuminance;
    for (int angle = 0; angle < AngleCount; ++angle) {
        const auto white = WhiteAt(check, angle);
        whiteLuminance.push_back(white ? std::optional(colorimetry.Xyz(*white).Y) : std::nullopt);
    }
    const std::optional<double>& whiteStraightOn = whiteLuminance.front();
    const double nominalWhite = colorimetry.Xyz(RGB(255, 255, 255)).Y;

    std::vector<TColorShift> shifts;
    for (int pair = 0; pair < PairCount; ++pair) {
        for (int angle = 0; angle < AngleCount; ++angle) {
            TColorShift& shift = shifts.emplace_back();
            shift.PairIndex = pair;
            shift.AngleIndex = angle;
            shift.Nominal = ColorPairs[static_cast<std::size_t>(pair)].Nominal;
            shift.Measured = MeasuredColor(pair, check.Levels[static_cast<std::size_t>(angle)]);
            shift.Missing = AnyKeyMissing(check, pair, angle);
            shift.AngleUnmeasured = !AngleHasAKey(check, angle);
            const std::optional<double>& white = whiteLuminance[static_cast<std::size_t>(angle)];
            if (white && whiteStraightOn && *whiteStraightOn > 0 && !shift.AngleUnmeasured)
                shift.WhiteLossPercent = 100.0 * (1.0 - *white / *whiteStraightOn);
            if (shift.Missing) continue;
            shift.DeltaE00 = DeltaE00(colorimetry.Lab(shift.Nominal), colorimetry.Lab(shift.Measured));
            if (white && *white > 0)
                shift.RelativeDeltaE00 = DeltaE00(RelativeLab(colorimetry, shift.Nominal, nominalWhite), RelativeLab(colorimetry, shift.Measured, *white));
            const auto nominal = colorimetry.Chromaticity(shift.Nominal);
            const auto measured = colorimetry.Chromaticity(shift.Measured);
            if (nominal && measured) shift.DeltaUV = DeltaUV(*nominal, *measured);
        }
    }
    return shifts;
}

std::vector<int> MeasuredAngles(const std::vector<TColorShift>& shifts)
{
    std::vector<int> angles;
    for (int angle = 0; angle < AngleCount; ++angle)
        if (std::ranges::any_of(shifts, [&](const TColorShift& s) { return s.AngleIndex == angle && !s.AngleUnmeasured; })) angles.push_back(angle);
    return angles;
}

bool EveryAngleMeasured(const std::vector<TColorShift>& shifts)
{
    return MeasuredAngles(shifts).size() == AngleDegrees.size();
}
