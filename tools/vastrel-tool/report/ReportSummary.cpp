#include "tools/vastrel-tool/report/ReportSummary.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/ReportFormat.h"

#include <algorithm>
#include <string>

namespace {

std::string Degrees(const std::optional<int>& degrees, const char* none)
{
    return degrees ? std::to_string(*degrees) : none;
}

// Through a format such as "%6s"; "-" where 0 degrees was not measured, which the file's note
// under the table explains.
std::string WidestCell(const char* format, const TPairVerdict& verdict, const std::optional<int>& degrees)
{
    return Printed(format, verdict.Judged ? Degrees(degrees, "none").c_str() : "-");
}

// The degrees of the angles measured, for one cell: "0 20 40 60".
std::string MeasuredAnglesCell(const std::vector<TColorShift>& shifts)
{
    std::string cell;
    for (const int angle : MeasuredAngles(shifts)) cell += (cell.empty() ? "" : " ") + std::to_string(AngleDegrees[static_cast<std::size_t>(angle)]);
    return cell;
}

} // namespace

void WriteVerdictSummary(std::ostream& out, const std::vector<TReportedFile>& files, const TVerdictLimits& limits)
{
    std::size_t nameWidth = 4;
    for (const TReportedFile& file : files) nameWidth = std::max(nameWidth, file.Name.size());
    const auto padded = [](std::string text, std::size_t width) {
        if (text.size() < width) text.resize(width, ' ');
        return text;
    };
    out << "Widest viewing angle, in degrees, up to which every measured angle keeps within the limit (none: "
        << AngleDegrees.front() << " degrees fails)\n"
        << "  Colour      the colour shift, the white's dimming divided out, within ΔE00 " << DeltaE00Limit(limits.DeltaE00) << "\n"
        << "  Brightness  the white's loss of luminance within " << WhiteLossLimit(limits.WhiteLossPercent) << "\n"
        << "  ΔE00        plain ΔE00, dimming counted as a difference, within " << DeltaE00Limit(limits.DeltaE00) << "\n"
        << "  Δu'v'       the emitted chromaticity within " << DeltaUVLimit(limits.DeltaUV) << "\n\n";
    out << padded("File", nameWidth) << "  Pair          Colour  Brightness  ΔE00  Δu'v'\n";
    for (const TReportedFile& file : files) {
        for (const TPairVerdict& verdict : JudgeViewingAngles(file.Shifts, limits)) {
            out << padded(file.Name, nameWidth) << "  " << padded(PairLabel(verdict.PairIndex), 12)
                << WidestCell("%6s", verdict, verdict.WidestByColor) << WidestCell("%12s", verdict, verdict.WidestByBrightness)
                << WidestCell("%6s", verdict, verdict.WidestByDeltaE00) << WidestCell("%7s", verdict, verdict.WidestByDeltaUV) << "\n";
        }
    }
    std::string notes;
    for (const TReportedFile& file : files)
        if (!EveryAngleMeasured(file.Shifts)) notes += MeasuredAnglesNote(file) + "\n";
    if (!notes.empty()) out << "\n" << notes;
}

void WriteVerdictCsv(std::ostream& out, const std::vector<TReportedFile>& files, const TVerdictLimits& limits)
{
    // Columns only ever join at the end, so that a reader of an older summary finds its own where they were.
    out << "file,pair,max_de00,max_duv,widest_angle_de00,widest_angle_duv,measured_angles,max_white_loss_percent,widest_angle_colour,"
           "widest_angle_brightness\n";
    for (const TReportedFile& file : files) {
        for (const TPairVerdict& verdict : JudgeViewingAngles(file.Shifts, limits)) {
            out << CsvField(file.Name) << "," << PairLabel(verdict.PairIndex) << "," << DeltaE00Limit(limits.DeltaE00) << ","
                << DeltaUVLimit(limits.DeltaUV) << "," << Degrees(verdict.WidestByDeltaE00, "") << "," << Degrees(verdict.WidestByDeltaUV, "")
                << "," << MeasuredAnglesCell(file.Shifts) << "," << Printed("%g", limits.WhiteLossPercent) << ","
                << Degrees(verdict.WidestByColor, "") << "," << Degrees(verdict.WidestByBrightness, "") << "\n";
        }
    }
}
