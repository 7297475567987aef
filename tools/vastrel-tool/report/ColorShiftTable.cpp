#include "tools/vastrel-tool/report/ColorShiftTable.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/ReportFormat.h"

#include <algorithm>

namespace {

std::string WidestText(const std::optional<int>& degrees)
{
    return degrees ? std::to_string(*degrees) + " degrees" : "none";
}

std::string VerdictLine(const TPairVerdict& verdict, const TVerdictLimits& limits)
{
    if (!verdict.Judged) return "no verdict: " + std::to_string(AngleDegrees.front()) + " degrees was not measured";
    return "widest angle by colour shift within ΔE00 " + DeltaE00Limit(limits.DeltaE00) + ": " + WidestText(verdict.WidestByColor) +
           ", by white loss within " + WhiteLossLimit(limits.WhiteLossPercent) + ": " + WidestText(verdict.WidestByBrightness) +
           "; by plain ΔE00: " + WidestText(verdict.WidestByDeltaE00) + ", by Δu'v' " + DeltaUVLimit(limits.DeltaUV) + ": " +
           WidestText(verdict.WidestByDeltaUV);
}

constexpr std::size_t FileColumns = 47;

std::string Optional(const char* format, const std::optional<double>& value, const char* none)
{
    return value ? Printed(format, *value) : none;
}

// Measured, the colour shift, the white loss, ΔE00 and Δu'v' of one file at one pair and angle:
// FileColumns wide but in the last file's columns, where an unmeasured angle's words need no blanks
// after them.
std::string MeasuredColumns(const TColorShift& shift, bool last)
{
    if (shift.AngleUnmeasured) return last ? "not measured" : Padded("not measured", FileColumns);
    std::string text = ChannelTexts(shift.Measured, "%3d %3d %3d") + "  ";
    const std::string loss = Optional("%6.1f", shift.WhiteLossPercent, "     -");
    if (shift.Missing) return text + "missing  " + loss + "  missing  missing";
    return text + Optional("%7.2f", shift.RelativeDeltaE00, "      -") + "  " + loss + "  " + Printed("%7.2f", shift.DeltaE00) + "  " +
           (shift.DeltaUV ? Printed("%7.4f", *shift.DeltaUV) : "    n/a");
}

} // namespace

void WriteColorShiftTable(std::ostream& out, const std::vector<TReportedFile>& files, const TVerdictLimits& limits)
{
    const bool several = files.size() > 1;
    if (several) {
        out << std::string(32, ' ');
        for (std::size_t i = 0; i < files.size(); ++i) out << "  " << (i + 1 < files.size() ? Padded(files[i].Name, FileColumns) : files[i].Name);
        out << "\n";
    }
    out << "Pair          Angle  Nominal    ";
    for (std::size_t i = 0; i < files.size(); ++i) out << "  Measured       Shift  Loss %     ΔE00    Δu'v'";
    out << "\n";

    std::vector<std::vector<TPairVerdict>> verdicts;
    for (const TReportedFile& file : files) verdicts.push_back(JudgeViewingAngles(file.Shifts, limits));
    for (int pair = 0; pair < PairCount; ++pair) {
        if (pair > 0) out << "\n";
        for (int angle = 0; angle < AngleCount; ++angle) {
            const std::size_t index = static_cast<std::size_t>(pair * AngleCount + angle);
            out << Padded(PairLabel(pair), 12) << Printed("%7d", AngleDegrees[static_cast<std::size_t>(angle)]) << "  "
                << ChannelTexts(ColorPairs[static_cast<std::size_t>(pair)].Nominal, "%3d %3d %3d");
            for (std::size_t i = 0; i < files.size(); ++i) out << "  " << MeasuredColumns(files[i].Shifts.at(index), i + 1 == files.size());
            out << "\n";
        }
        for (std::size_t i = 0; i < files.size(); ++i)
            out << "  " << (several ? files[i].Name + ": " : "") << VerdictLine(verdicts[i][static_cast<std::size_t>(pair)], limits) << "\n";
    }
    std::string notes = "Shift: ΔE00 with the white's dimming at the angle divided out. Loss %: the white's loss of luminance. -: the "
                        "white lacks a value.\n";
    if (std::ranges::any_of(files, [](const TReportedFile& file) { return std::ranges::any_of(file.Shifts, &TColorShift::LacksAValue); }))
        notes += "missing: a key this colour needs is missing or invalid; Measured is what the window shows, " + std::to_string(MissingLevel) +
                 " for that key.\n";
    if (!std::ranges::all_of(files, [](const TReportedFile& file) { return EveryAngleMeasured(file.Shifts); }))
        notes += "not measured: the file holds no key at this angle.\n";
    for (const TReportedFile& file : files)
        if (!EveryAngleMeasured(file.Shifts)) notes += MeasuredAnglesNote(file) + "\n";
    out << "\n" << notes;
}
