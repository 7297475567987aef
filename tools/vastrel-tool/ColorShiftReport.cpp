#include "tools/vastrel-tool/ColorShiftReport.h"

#include "picture/GradationLevels.h"
#include "tools/vastrel-tool/MeasurementCheck.h"

#include <algorithm>
#include <cstdio>

namespace {

template <class... Values>
std::string Printed(const char* format, Values... values)
{
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Channels(TColor color, const char* format)
{
    return Printed(format, int{GetRValue(color)}, int{GetGValue(color)}, int{GetBValue(color)});
}

// Whether any key the pair takes its colour from at the angle is missing or invalid: the window
// shows 200 there. A file the check cannot read gives 200 everywhere.
bool AnyKeyMissing(const TMeasurementCheck& check, int pairIndex, int angleIndex)
{
    const TColor nominal = ColorPairs.at(static_cast<std::size_t>(pairIndex)).Nominal;
    const std::pair<const char*, int> keys[] = {{"R", GetRValue(nominal)}, {"G", GetGValue(nominal)}, {"B", GetBValue(nominal)}};
    return std::ranges::any_of(keys, [&](const auto& channelAndNominal) {
        const std::string key = GradationKey(channelAndNominal.second, AngleSuffix(angleIndex));
        const auto found = std::ranges::find_if(check.Keys, [&](const TKeyCheck& k) { return k.Section == channelAndNominal.first && k.Key == key; });
        return found == check.Keys.end() || found->Outcome == TKeyOutcome::Missing || found->Outcome == TKeyOutcome::Invalid;
    });
}

} // namespace

std::vector<TColorShift> MeasureColorShifts(const std::string& path, const TSrgbColorimetry& colorimetry)
{
    std::vector<TGradationLevels> levels;
    for (int angle = 0; angle < AngleCount; ++angle) levels.push_back(ReadGradationLevels(path, AngleSuffix(angle)));
    const TMeasurementCheck check = CheckMeasurementFile(path).Check;

    std::vector<TColorShift> shifts;
    for (int pair = 0; pair < PairCount; ++pair) {
        for (int angle = 0; angle < AngleCount; ++angle) {
            TColorShift& shift = shifts.emplace_back();
            shift.PairIndex = pair;
            shift.AngleIndex = angle;
            shift.Nominal = ColorPairs[static_cast<std::size_t>(pair)].Nominal;
            shift.Measured = MeasuredColor(pair, levels[static_cast<std::size_t>(angle)]);
            shift.Missing = AnyKeyMissing(check, pair, angle);
            if (shift.Missing) continue;
            shift.DeltaE00 = DeltaE00(colorimetry.Lab(shift.Nominal), colorimetry.Lab(shift.Measured));
            const auto nominal = colorimetry.Chromaticity(shift.Nominal);
            const auto measured = colorimetry.Chromaticity(shift.Measured);
            if (nominal && measured) shift.DeltaUV = DeltaUV(*nominal, *measured);
        }
    }
    return shifts;
}

std::string PairLabel(int pairIndex)
{
    std::string name = ColorPairs.at(static_cast<std::size_t>(pairIndex)).Name;
    return name.substr(name.find_first_not_of(' '));
}

void WriteColorShiftTable(std::ostream& out, const std::vector<TColorShift>& shifts)
{
    out << "Pair          Angle  Nominal      Measured        ΔE00    Δu'v'\n";
    for (const TColorShift& shift : shifts) {
        if (shift.AngleIndex == 0 && shift.PairIndex > 0) out << "\n";
        std::string pair = PairLabel(shift.PairIndex);
        pair.resize(12, ' ');
        out << pair << Printed("%7d", AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]) << "  "
            << Channels(shift.Nominal, "%3d %3d %3d") << "  " << Channels(shift.Measured, "%3d %3d %3d") << "  ";
        if (shift.Missing) out << "missing  missing";
        else out << Printed("%7.2f", shift.DeltaE00) << "  " << (shift.DeltaUV ? Printed("%7.4f", *shift.DeltaUV) : "    n/a");
        out << "\n";
    }
    if (std::ranges::any_of(shifts, &TColorShift::Missing))
        out << "\nmissing: a key this colour needs is missing or invalid; Measured is what the window shows, 200 for that key.\n";
}

void WriteColorShiftCsv(std::ostream& out, const std::vector<TColorShift>& shifts)
{
    out << "pair,angle,nominal_r,nominal_g,nominal_b,measured_r,measured_g,measured_b,delta_e00,delta_uv\n";
    for (const TColorShift& shift : shifts) {
        out << PairLabel(shift.PairIndex) << "," << AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)] << ","
            << Channels(shift.Nominal, "%d,%d,%d") << "," << Channels(shift.Measured, "%d,%d,%d") << ","
            << (shift.Missing ? "" : Printed("%.4f", shift.DeltaE00)) << "," << (shift.DeltaUV ? Printed("%.6f", *shift.DeltaUV) : "")
            << "\n";
    }
}
