// vastrel-tool report [FILE] [--csv] [--png OUT.png] [--force]
#include "picture/GradationLevels.h"
#include "tools/vastrel-tool/ColorShiftReport.h"
#include "tools/vastrel-tool/Commands.h"
#include "tools/vastrel-tool/DrawingApplication.h"
#include "tools/vastrel-tool/MeasurementCheck.h"
#include "tools/vastrel-tool/ReportPicture.h"
#include "tools/vastrel-tool/ToolFiles.h"
#include "tools/vastrel-tool/ToolMessages.h"

#include <iostream>

int RunReport(const std::vector<std::string>& arguments)
{
    TCommandLine line("report",
        "For each colour pair and viewing angle: the nominal colour, the measured colour and how far\n"
        "they lie apart, as CIEDE2000 (ΔE00) and as the distance in the CIE 1976 u'v' plane, computed\n"
        "by Little CMS from sRGB through CIELAB and XYZ (D50).");
    line.AddOption({.Name = "csv", .Short = 0, .ValueName = "", .Description = "Write comma-separated values instead of a table.", .Default = ""});
    line.AddOption({.Name = "png", .Short = 0, .ValueName = "file",
                    .Description = "Also draw the report as a picture into <file>, a new one unless --force.", .Default = ""});
    line.AddOption({.Name = "force", .Short = 0, .ValueName = "", .Description = "Write over an existing picture.", .Default = ""});
    line.AddArgument({"FILE", "The measurement file (default: Vastrel.ini beside the program).", "[FILE]"});
    if (const auto done = ParseOrFinish(line, arguments)) return *done;
    if (line.Arguments().size() > 1) return UsageError(line.Command(), "one file at most");
    if (line.IsSet("png") && line.Value("png").empty()) return UsageError(line.Command(), "--png needs a file name");

    const std::string path = line.Arguments().empty() ? MeasurementFilePath() : line.Arguments().front();
    const TCheckResult check = CheckMeasurementFile(path);
    if (check.Status.Code != TIniFileStatus::TCode::Read) return FileError(line.Command(), path, DescribeFailure(check.Status));

    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(path, colorimetry);

    if (line.IsSet("png")) {
        const TOutput picture{.Path = line.Value("png"), .Force = line.IsSet("force"), .MeasurementFile = path};
        const TDrawingApplication application(line.Command());
        const std::vector<std::uint8_t> png = EncodePng(DrawReportPicture({{.Name = path, .Shifts = shifts}}));
        if (png.empty()) return FileError(line.Command(), picture.Path, "the PNG encoder failed");
        if (const auto error = WriteOutput({reinterpret_cast<const char*>(png.data()), png.size()}, picture))
            return FileError(line.Command(), picture.Path, *error);
    }

    if (line.IsSet("csv")) WriteColorShiftCsv(std::cout, shifts);
    else WriteColorShiftTable(std::cout, shifts);
    std::cout.flush();

    if (!check.Check.Clean())
        PrintMessage(line.Command(), path + ": some values are missing, invalid, wrapped or ignored; 'vastrel-tool check' lists them");
    return ExitClean;
}
