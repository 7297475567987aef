#include "tools/vastrel-tool/ColorShiftReport.h"

#include "picture/GradationLevels.h"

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

} // namespace

std::vector<TColorShift> MeasureColorShifts(const std::string& path, const TSrgbColorimetry& colorimetry)
{
    std::vector<TGradationLevels> levels;
    for (int angle = 0; angle < AngleCount; ++angle) levels.push_back(ReadGradationLevels(path, AngleSuffix(angle)));

    std::vector<TColorShift> shifts;
    for (int pair = 0; pair < PairCount; ++pair) {
        for (int angle = 0; angle < AngleCount; ++angle) {
            TColorShift& shift = shifts.emplace_back();
            shift.PairIndex = pair;
            shift.AngleIndex = angle;
            shift.Nominal = ColorPairs[static_cast<std::size_t>(pair)].Nominal;
            shift.Measured = MeasuredColor(pair, levels[static_cast<std::size_t>(angle)]);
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
            << Channels(shift.Nominal, "%3d %3d %3d") << "  " << Channels(shift.Measured, "%3d %3d %3d") << "  "
            << Printed("%7.2f", shift.DeltaE00) << "  " << (shift.DeltaUV ? Printed("%7.4f", *shift.DeltaUV) : "    n/a")
            << "\n";
    }
}

void WriteColorShiftCsv(std::ostream& out, const std::vector<TColorShift>& shifts)
{
    out << "pair,angle,nominal_r,nominal_g,nominal_b,measured_r,measured_g,measured_b,delta_e00,delta_uv\n";
    for (const TColorShift& shift : shifts) {
        out << PairLabel(shift.PairIndex) << "," << AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)] << ","
            << Channels(shift.Nominal, "%d,%d,%d") << "," << Channels(shift.Measured, "%d,%d,%d") << ","
            << Printed("%.4f", shift.DeltaE00) << "," << (shift.DeltaUV ? Printed("%.6f", *shift.DeltaUV) : "") << "\n";
    }
}
