// vastrel-tool fill --reading ANGLE=FILE ... [-o OUT] [--force]
#include "picture/GradationLevels.h"
#include "tools/vastrel-tool/CommandLine.h"
#include "tools/vastrel-tool/FilledFileText.h"
#include "tools/vastrel-tool/MeasurementFill.h"
#include "tools/vastrel-tool/RenderOptions.h"

#include <algorithm>
#include <iostream>

int RunFill(const QStringList& arguments)
{
    TSubcommandLine line("fill",
        "Writes the measurement file from readings of the display straight on and at the viewing angles.\n"
        "Each key gets the level whose luminance straight on equals the channel's reading at that angle,\n"
        "interpolated in the readings at 0 degrees. A readings file is an ArgyllCMS .ti3 (any CGATS file\n"
        "with the fields RGB_R, RGB_G, RGB_B and XYZ_Y) or a CSV file with the header channel,level,Y\n"
        "(channel R, G or B, level 0 to 255, Y the luminance in any one unit).\n"
        "Warnings on standard error: an angle without readings, a missing patch, readings at 0 degrees\n"
        "that do not rise with the level, readings held to 0 or 255.\n"
        "Exit status: 0 done, 1 done with warnings, 2 usage error or a file that cannot be read.");
    QCommandLineParser& parser = line.Parser();
    parser.addOption(QCommandLineOption("reading",
        "The readings at an angle of 0, 10, ... 70 degrees; once for each angle measured, 0 always.", "ANGLE=FILE"));
    parser.addOption(QCommandLineOption({"o", "output"}, "Write the measurement file to <file>, a new one unless --force (default: standard output).", "file"));
    parser.addOption(QCommandLineOption("force", "Write over an existing file."));
    if (const auto done = line.Parse(arguments)) return *done;
    if (!parser.positionalArguments().isEmpty()) return line.UsageError("unexpected argument " + parser.positionalArguments().front());

    std::vector<std::pair<int, std::string>> files;
    for (const QString& reading : parser.values("reading")) {
        const qsizetype equals = reading.indexOf('=');
        const auto angle = ParseAngle(reading.left(equals).toStdString());
        if (equals < 0 || !angle || equals + 1 == reading.size())
            return line.UsageError("--reading wants ANGLE=FILE with ANGLE 0, 10, 20, 30, 40, 50, 60 or 70, not " + reading);
        const int degrees = AngleDegrees[static_cast<std::size_t>(*angle)];
        if (std::any_of(files.begin(), files.end(), [&](const auto& file) { return file.first == degrees; }))
            return line.UsageError("--reading names " + QString::number(degrees) + " degrees twice");
        files.emplace_back(degrees, LocalPath(reading.mid(equals + 1)));
    }
    if (std::none_of(files.begin(), files.end(), [](const auto& file) { return file.first == 0; }))
        return line.UsageError("--reading 0=FILE is needed: the readings straight on are the reference");
    const std::string output = parser.isSet("output") ? LocalPath(parser.value("output")) : std::string();
    if (parser.isSet("output") && output.empty()) return line.UsageError("-o needs a file name");

    std::vector<TAngleReadings> angles;
    for (const auto& [degrees, path] : files) {
        std::string text;
        if (const auto error = ReadText(path, text)) return FileError(path, *error);
        TReadingsResult readings = ReadingsFromText(text);
        if (!readings.Readings) return FileError(path, readings.Error);
        angles.push_back({degrees, path, std::move(*readings.Readings)});
    }

    const TMeasurementFill fill = FillMeasurement(angles);
    if (const auto error = WriteText(FilledFileText(fill, angles), output, parser.isSet("force")))
        return FileError(output.empty() ? "standard output" : output, *error);
    for (const std::string& warning : fill.Warnings) std::cerr << ToolName << " fill: " << warning << "\n";
    return fill.Warnings.empty() ? ExitClean : ExitFindings;
}
