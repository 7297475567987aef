#include "tools/vastrel-tool/ColorShiftReport.h"

#include "picture/GradationLevels.h"
#include "tools/vastrel-tool/MeasurementCheck.h"
#include "tools/vastrel-tool/ReportFormat.h"
#include "tools/vastrel-tool/ReportedFile.h"
#include "tools/vastrel-tool/ViewingAngleVerdict.h"

#include <algorithm>

namespace {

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

namespace {

std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

std::string WidestText(const std::optional<int>& degrees)
{
    return degrees ? std::to_string(*degrees) + " degrees" : "none";
}

std::string VerdictLine(const TPairVerdict& verdict, const TVerdictLimits& limits)
{
    return "widest angle within ΔE00 " + DeltaE00Limit(limits.DeltaE00) + ": " + WidestText(verdict.WidestByDeltaE00) + ", within Δu'v' " +
           DeltaUVLimit(limits.DeltaUV) + ": " + WidestText(verdict.WidestByDeltaUV);
}

// Measured, ΔE00 and Δu'v' of one file at one pair and angle: 29 columns.
std::string MeasuredColumns(const TColorShift& shift)
{
    std::string text = Channels(shift.Measured, "%3d %3d %3d") + "  ";
    if (shift.Missing) return text + "missing  missing";
    return text + Printed("%7.2f", shift.DeltaE00) + "  " + (shift.DeltaUV ? Printed("%7.4f", *shift.DeltaUV) : "    n/a");
}

} // namespace

void WriteColorShiftTable(std::ostream& out, const std::vector<TReportedFile>& files, const TVerdictLimits& limits)
{
    constexpr std::size_t FileColumns = 29;
    const bool several = files.size() > 1;
    if (several) {
        out << std::string(32, ' ');
        for (std::size_t i = 0; i < files.size(); ++i) out << "  " << (i + 1 < files.size() ? Padded(files[i].Name, FileColumns) : files[i].Name);
        out << "\n";
    }
    out << "Pair          Angle  Nominal    ";
    for (std::size_t i = 0; i < files.size(); ++i) out << "  Measured        ΔE00    Δu'v'";
    out << "\n";

    std::vector<std::vector<TPairVerdict>> verdicts;
    for (const TReportedFile& file : files) verdicts.push_back(JudgeViewingAngles(file.Shifts, limits));
    for (int pair = 0; pair < PairCount; ++pair) {
        if (pair > 0) out << "\n";
        for (int angle = 0; angle < AngleCount; ++angle) {
            const std::size_t index = static_cast<std::size_t>(pair * AngleCount + angle);
            out << Padded(PairLabel(pair), 12) << Printed("%7d", AngleDegrees[static_cast<std::size_t>(angle)]) << "  "
                << Channels(ColorPairs[static_cast<std::size_t>(pair)].Nominal, "%3d %3d %3d");
            for (const TReportedFile& file : files) out << "  " << MeasuredColumns(file.Shifts.at(index));
            out << "\n";
        }
        for (std::size_t i = 0; i < files.size(); ++i)
            out << "  " << (several ? files[i].Name + ": " : "") << VerdictLine(verdicts[i][static_cast<std::size_t>(pair)], limits) << "\n";
    }
    if (std::ranges::any_of(files, [](const TReportedFile& file) { return std::ranges::any_of(file.Shifts, &TColorShift::Missing); }))
        out << "\nmissing: a key this colour needs is missing or invalid; Measured is what the window shows, 200 for that key.\n";
}

void WriteColorShiftCsv(std::ostream& out, const std::vector<TReportedFile>& files)
{
    const bool several = files.size() > 1;
    out << (several ? "file," : "") << "pair,angle,nominal_r,nominal_g,nominal_b,measured_r,measured_g,measured_b,delta_e00,delta_uv\n";
    for (const TReportedFile& file : files) {
        for (const TColorShift& shift : file.Shifts) {
            out << (several ? CsvField(file.Name) + "," : "") << PairLabel(shift.PairIndex) << ","
                << AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)] << "," << Channels(shift.Nominal, "%d,%d,%d") << ","
                << Channels(shift.Measured, "%d,%d,%d") << "," << (shift.Missing ? "" : Printed("%.4f", shift.DeltaE00)) << ","
                << (shift.DeltaUV ? Printed("%.6f", *shift.DeltaUV) : "") << "\n";
        }
    }
}
