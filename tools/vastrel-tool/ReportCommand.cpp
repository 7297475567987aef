// vastrel-tool report [FILE] [--csv] [--png OUT.png]
#include "picture/GradationLevels.h"
#include "tools/vastrel-tool/ColorShiftReport.h"
#include "tools/vastrel-tool/CommandLine.h"
#include "tools/vastrel-tool/MeasurementCheck.h"
#include "tools/vastrel-tool/ReportPicture.h"
#include "vcl/qt/QtAccess.h"

#include <QFileInfo>

#include <iostream>

int RunReport(const QStringList& arguments)
{
    TSubcommandLine line("report",
        "For each colour pair and viewing angle: the nominal colour, the measured colour and how far\n"
        "they lie apart, as CIEDE2000 (ΔE00) and as the distance in the CIE 1976 u'v' plane, computed\n"
        "by Little CMS from sRGB through CIELAB and XYZ (D50).");
    line.Parser().addPositionalArgument("FILE", "The measurement file (default: Vastrel.ini beside the program).", "[FILE]");
    line.Parser().addOption(QCommandLineOption("csv", "Write comma-separated values instead of a table."));
    line.Parser().addOption(QCommandLineOption("png", "Also draw the report as a picture into <file>.", "file"));
    if (const auto done = line.Parse(arguments)) return *done;
    const QStringList files = line.Parser().positionalArguments();
    if (files.size() > 1) return line.UsageError("one file at most");

    const std::string path = files.isEmpty() ? MeasurementFilePath() : LocalPath(files.front());
    const TCheckResult check = CheckMeasurementFile(path);
    if (check.Status.Code != TIniFileStatus::TCode::Read) return FileError(path, DescribeFailure(check.Status));

    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(path, colorimetry);

    if (line.Parser().isSet("png")) {
        const std::string picturePath = LocalPath(line.Parser().value("png"));
        if (picturePath.empty()) return line.UsageError("--png needs a file name");
        const TDrawingApplication application;
        const TBitmap bitmap = DrawReportPicture(shifts, QFileInfo(QFile::decodeName(path.c_str())).fileName().toStdString());
        const QImage& picture = QtImage(bitmap);
        if (const auto error = WritePng(picture, picturePath, path)) return FileError(picturePath, *error);
    }

    if (line.Parser().isSet("csv")) WriteColorShiftCsv(std::cout, shifts);
    else WriteColorShiftTable(std::cout, shifts);
    std::cout.flush();

    if (!check.Check.Clean())
        std::cerr << ToolName << ": " << path << ": some values are missing, invalid, wrapped or ignored; '" << ToolName
                  << " check' lists them\n";
    return ExitClean;
}
