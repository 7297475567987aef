#include "tools/vastrel-tool/report/ColorShifts.h"

#include "picture/MeasurementFile.h"

#include <algorithm>

namespace {

// Whether any key the pair takes its colour from at the angle is missing or invalid: the window
// shows 200 there. A file that cannot be read has every key missing, so 200 everywhere.
bool AnyKeyMissing(const TMeasurementCheck& check, int pairIndex, int angleIndex)
{
    return std::ranges::any_of(Channels, [&](TChannel channel) {
        const TKeyOutcome outcome = check.Key(channel, PairNominalIndex(pairIndex, channel), angleIndex).Outcome;
        return outcome == TKeyOutcome::Missing || outcome == TKeyOutcome::Invalid;
    });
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

} // namespace

std::vector<TColorShift> MeasureColorShifts(const std::string& path, const TSrgbColorimetry& colorimetry)
{
    return MeasureColorShifts(CheckKeys(path), colorimetry);
}

std::vector<TColorShift> MeasureColorShifts(const TMeasurementCheck& check, const TSrgbColorimetry& colorimetry)
{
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
            if (shift.Missing) continue;
            shift.DeltaE00 = DeltaE00(colorimetry.Lab(shift.Nominal), colorimetry.Lab(shift.Measured));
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
