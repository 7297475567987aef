#include "tools/vastrel-tool/report/ViewingAngleVerdict.h"

#include "picture/MeasurementFile.h"

#include <algorithm>
#include <functional>

namespace {

const TColorShift* ShiftAt(const std::vector<TColorShift>& shifts, int pairIndex, int angleIndex)
{
    const auto found = std::ranges::find_if(shifts, [&](const TColorShift& s) { return s.PairIndex == pairIndex && s.AngleIndex == angleIndex; });
    return found == shifts.end() ? nullptr : &*found;
}

std::optional<int> WidestPassing(const std::vector<TColorShift>& shifts, int pairIndex, const std::function<bool(const TColorShift&)>& passes)
{
    std::optional<int> widest;
    for (int angle = 0; angle < AngleCount; ++angle) {
        const TColorShift* shift = ShiftAt(shifts, pairIndex, angle);
        if (shift && shift->AngleUnmeasured) continue;
        if (!shift || !passes(*shift)) break;
        widest = AngleDegrees[static_cast<std::size_t>(angle)];
    }
    return widest;
}

} // namespace

std::vector<TPairVerdict> JudgeViewingAngles(const std::vector<TColorShift>& shifts, const TVerdictLimits& limits)
{
    std::vector<TPairVerdict> verdicts;
    for (int pair = 0; pair < PairCount; ++pair) {
        const TColorShift* normal = ShiftAt(shifts, pair, 0);
        const bool judged = !normal || !normal->AngleUnmeasured;
        const auto widest = [&](const std::function<bool(const TColorShift&)>& passes) {
            return judged ? WidestPassing(shifts, pair, passes) : std::nullopt;
        };
        const auto within = [](const std::optional<double>& value, double limit) { return value && *value <= limit; };
        verdicts.push_back(
            {.PairIndex = pair,
             .WidestByColor = widest([&](const TColorShift& s) { return within(s.RelativeDeltaE00, limits.DeltaE00); }),
             .WidestByBrightness = widest([&](const TColorShift& s) { return within(s.WhiteLossPercent, limits.WhiteLossPercent); }),
             .WidestByDeltaE00 = widest([&](const TColorShift& s) { return !s.Missing && s.DeltaE00 <= limits.DeltaE00; }),
             .WidestByDeltaUV = widest([&](const TColorShift& s) { return within(s.DeltaUV, limits.DeltaUV); }),
             .Judged = judged});
    }
    return verdicts;
}
