#include "tools/vastrel-tool/report/ColorShiftCsv.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/ReportFormat.h"

void WriteColorShiftCsv(std::ostream& out, const std::vector<TReportedFile>& files)
{
    const bool several = files.size() > 1;
    out << (several ? "file," : "") << "pair,angle,nominal_r,nominal_g,nominal_b,measured_r,measured_g,measured_b,delta_e00,delta_uv,colour_shift_de00,"
                                     "white_loss_percent\n";
    for (const TReportedFile& file : files) {
        for (const TColorShift& shift : file.Shifts) {
            // An unmeasured angle is Missing too: its differences stay empty as well.
            out << (several ? CsvField(file.Name) + "," : "") << PairLabel(shift.PairIndex) << ","
                << AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)] << "," << ChannelTexts(shift.Nominal, "%d,%d,%d") << ","
                << (shift.AngleUnmeasured ? ",," : ChannelTexts(shift.Measured, "%d,%d,%d")) << ","
                << (shift.Missing ? "" : Printed("%.4f", shift.DeltaE00)) << "," << (shift.DeltaUV ? Printed("%.6f", *shift.DeltaUV) : "") << ","
                << (shift.RelativeDeltaE00 ? Printed("%.4f", *shift.RelativeDeltaE00) : "") << ","
                << (shift.WhiteLossPercent ? Printed("%.2f", *shift.WhiteLossPercent) : "") << "\n";
        }
    }
}
