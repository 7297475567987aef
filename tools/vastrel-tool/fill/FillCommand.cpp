// vastrel-tool fill --reading ANGLE=FILE ... [--display NAME] [--note TEXT ...] [-o OUT] [--force]
#include "tools/vastrel-tool/fill/FillCommand.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/cli/ToolMessages.h"
#include "tools/vastrel-tool/cli/Wording.h"
#include "tools/vastrel-tool/fill/FillSummary.h"
#include "tools/vastrel-tool/fill/FilledFileText.h"
#include "tools/vastrel-tool/fill/MeasurementFill.h"
#include "tools/vastrel-tool/fill/ReadingsMixUps.h"

#include <algorithm>

int RunFill(const std::vector<std::string>& arguments)
{
    TCommandLine line("fill",
        "Writes the measurement file from readings of the display straight on and at the viewing angles.\n"
        "Each key gets the level whose luminance straight on equals the channel's reading at that angle,\n"
        "interpolated in the readings at 0 degrees. A readings file is an ArgyllCMS .ti3 (any CGATS file\n"
        "with the fields RGB_R, RGB_G, RGB_B and XYZ_Y) or a CSV file with the header channel,level,Y\n"
        "(channel R, G or B, level 0 to 255, Y the luminance in any one unit), UTF-8 or UTF-16.\n"
        "Warnings on standard error, the files that look mixed up first: one file's readings at two\n"
        "angles (the same luminance patch by patch); repeats of one angle whose patches above black\n"
        "differ by more than " + Percent(RepeatTolerance) + " in the median (a chosen bound, twice the order of a per cent to\n"
        "which a colorimeter repeats); white (R, G and B at 255 together) brighter at one angle than at\n"
        "the angle before, named as the two angles that look swapped; readings normalised to a white of\n"
        "Y = 100 without that white's luminance (LUMINANCE_XYZ_CDM2), which lose the dimming with the\n"
        "angle. Then an angle without readings, a missing patch, readings at 0 degrees that do not rise\n"
        "with the level, readings held to 0 or 255. Writing a file, a last line says what was written.\n"
        "Refused, writing nothing: normalised readings without their white beside absolute ones, and a\n"
        "file that is no readings (a picture, a binary file).\n"
        "The file begins with comment lines the program passes over: '; Display: NAME', '; Note: TEXT'\n"
        "for each note, and the readings' file names by angle.\n"
        "Exit status: 0 done, 1 done with warnings, 2 usage error or a file that cannot be read or written.");
    line.AddOption({.Name = "reading", .Short = 0, .ValueName = "ANGLE=FILE",
                    .Description = "The readings at an angle of " + AngleSeries() + " degrees; once for each angle measured, 0 always. "
                                   "Readings of one angle given more than once are averaged.",
                    .Default = ""});
    line.AddOption({.Name = "display", .Short = 0, .ValueName = "NAME",
                    .Description = "The display measured, written as '; Display: NAME' at the head of the file.", .Default = ""});
    line.AddOption({.Name = "note", .Short = 0, .ValueName = "TEXT",
                    .Description = "A note, one paragraph, written as '; Note: TEXT' at the head of the file; as many as given, in order.",
                    .Default = ""});
    line.AddOption({.Name = "output", .Short = 'o', .ValueName = "file",
                    .Description = "Write the measurement file to <file>, a new one unless --force, never one of the readings; "
                                   "- is standard output, the default.",
                    .Default = ""});
    line.AddOption({.Name = "force", .Short = 0, .ValueName = "", .Description = "Replace an existing file, whole or not at all.", .Default = ""});
    if (const auto done = ParseOrFinish(line, arguments)) return *done;
    if (!line.Arguments().empty()) return UsageError(line.Command(), "unexpected argument " + line.Arguments().front());

    std::vector<std::pair<int, std::string>> files;
    for (const std::string& reading : line.Values("reading")) {
        const std::size_t equals = reading.find('=');
        const auto angle = ParseAngle(reading.substr(0, equals));
        if (equals == std::string::npos || !angle || equals + 1 == reading.size())
            return UsageError(line.Command(), "--reading wants ANGLE=FILE with ANGLE " + AngleList() + ", not " + reading);
        files.emplace_back(AngleDegrees[static_cast<std::size_t>(*angle)], reading.substr(equals + 1));
    }
    if (std::none_of(files.begin(), files.end(), [](const auto& file) { return file.first == 0; }))
        return UsageError(line.Command(), "--reading 0=FILE is needed: the readings straight on are the reference");
    if (line.IsSet("output") && line.Value("output").empty()) return UsageError(line.Command(), "-o needs a file name");
    if (line.IsSet("display") && line.Value("display").empty()) return UsageError(line.Command(), "--display needs a name");
    const std::vector<std::string> notes = line.Values("note");
    if (std::ranges::any_of(notes, [](const std::string& note) { return note.empty(); })) return UsageError(line.Command(), "--note needs a text");
    const TProvenance provenance{.Display = line.Value("display"), .Notes = notes, .Comments = {}};
    TOutput output{.Path = OutputPath(line.Value("output")), .Force = line.IsSet("force"), .Inputs = {}};
    for (const auto& file : files) output.Inputs.push_back(file.second);

    std::vector<TAngleReadings> angles;
    for (const auto& [degrees, path] : files) {
        std::string text;
        if (const auto error = ReadText(path, text)) return FileError(line.Command(), path, *error);
        TReadingsResult readings = ReadingsFromText(text);
        if (!readings.Readings) return FileError(line.Command(), path, readings.Error);
        angles.push_back({degrees, path, std::move(*readings.Readings), readings.Scale == TLuminanceScale::WhiteIs100});
    }
    if (const auto mixed = MixedScales(angles)) {
        PrintMessage(line.Command(), *mixed);
        return ExitFailure;
    }

    const TMeasurementFill fill = FillMeasurement(angles);
    if (const auto error = WriteOutput(FilledFileText(fill, angles, provenance), output)) return FileError(line.Command(), OutputName(output), *error);
    for (const std::string& warning : fill.Warnings) PrintMessage(line.Command(), warning);
    if (!output.Path.empty()) PrintMessage(line.Command(), FillSummary(output.Path, fill));
    return fill.Warnings.empty() ? ExitClean : ExitFindings;
}
