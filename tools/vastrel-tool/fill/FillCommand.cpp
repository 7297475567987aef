// vastrel-tool fill --reading ANGLE=FILE ... --photos ANGLE=PATH ... [--marked DIR] [--display NAME] [--note TEXT ...] [-o OUT] [--force]
#include "tools/vastrel-tool/fill/FillCommand.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/cli/ToolMessages.h"
#include "tools/vastrel-tool/cli/Wording.h"
#include "tools/vastrel-tool/fill/FillSummary.h"
#include "tools/vastrel-tool/fill/FilledFileText.h"
#include "tools/vastrel-tool/fill/InstrumentFill.h"
#include "tools/vastrel-tool/fill/MeasurementFill.h"
#include "tools/vastrel-tool/fill/PhotoReadings.h"
#include "tools/vastrel-tool/fill/ReadingsMixUps.h"
#include "tools/vastrel-tool/photos/PhotoConsistency.h"

#include <algorithm>
#include <cstdio>

namespace {

// ANGLE=VALUE as --reading and --photos take it: the angle's degrees and the value, or nothing.
std::optional<std::pair<int, std::string>> AngleAndValue(const std::string& given)
{
    const std::size_t equals = given.find('=');
    if (equals == std::string::npos || equals + 1 == given.size()) return std::nullopt;
    const auto angle = ParseAngle(given.substr(0, equals));
    if (!angle) return std::nullopt;
    return std::pair{AngleDegrees[static_cast<std::size_t>(*angle)], given.substr(equals + 1)};
}

// "photos read: 120 of 800", rewritten in place, only where standard error is a terminal.
TPhotoProgress ProgressOnTerminal(std::string_view command)
{
    if (!StandardErrorIsTerminal()) return {};
    return [prefix = "vastrel-tool " + std::string(command) + ": photos read: "](std::size_t done, std::size_t total) {
        std::fprintf(stderr, "\r%s%zu of %zu%s", prefix.c_str(), done, total, done == total ? "\n" : "");
        std::fflush(stderr);
    };
}

} // namespace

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
        "Photos of the measuring screen (vastrel-screen) stand for readings with --photos: each photo's\n"
        "frame code says which area it shows, and the camera channel of the area's own channel is its\n"
        "reading (the camera is only compared with itself, so its tone curve cancels out). Refused,\n"
        "writing nothing: a photo whose sampled area reads the camera's largest value (over-exposed).\n"
        "Passed over with a line: a photo that cannot be decoded, shows no frame or another target's.\n"
        "Warned: an angle's photos whose reference bar reads more than " + Percent(DriftTolerance) + " apart (the exposure\n"
        "drifted), and photos whose EXIF records differing exposure times, apertures, sensitivities or\n"
        "white balances, or an automatic white balance. Progress on standard error where it is a terminal.\n"
        "The file begins with comment lines the program passes over: '; Display: NAME', '; Note: TEXT'\n"
        "for each note, and the readings' file names (or the photos' folders) by angle.\n"
        "Exit status: 0 done, 1 done with warnings, 2 usage error or a file that cannot be read or written.");
    line.AddOption({.Name = "reading", .Short = 0, .ValueName = "ANGLE=FILE",
                    .Description = "The readings at an angle of " + AngleSeries() + " degrees; once for each angle measured, 0 always (here or with --photos). "
                                   "Readings of one angle given more than once are averaged.",
                    .Default = ""});
    line.AddOption({.Name = "photos", .Short = 0, .ValueName = "ANGLE=PATH",
                    .Description = "Photos of the measuring screen (vastrel-screen) at an angle of " + AngleSeries() +
                                   " degrees: one photo, or a folder of the angle's photos in any order and under any names. "
                                   "Photos of one frame are averaged. Mixes with --reading, each matched only against its own "
                                   "kind straight on (0 degrees needed of both); an angle measured both ways gets the mean level.",
                    .Default = ""});
    line.AddOption({.Name = "marked", .Short = 0, .ValueName = "DIR",
                    .Description = "Write each photo reduced into DIR, with the screen's outline (green) and the part of the colour "
                                   "area sampled (magenta) drawn on it.",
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
        const auto file = AngleAndValue(reading);
        if (!file) return UsageError(line.Command(), "--reading wants ANGLE=FILE with ANGLE " + AngleList() + ", not " + reading);
        files.push_back(*file);
    }
    std::vector<TPhotoSet> photoSets;
    for (const std::string& photos : line.Values("photos")) {
        const auto set = AngleAndValue(photos);
        if (!set) return UsageError(line.Command(), "--photos wants ANGLE=PATH with ANGLE " + AngleList() + ", not " + photos);
        photoSets.push_back({set->first, set->second});
    }
    const auto straightOn = [](const auto& given) { return given.first == 0; };
    if (std::none_of(files.begin(), files.end(), straightOn) &&
        std::none_of(photoSets.begin(), photoSets.end(), [](const TPhotoSet& set) { return set.Degrees == 0; }))
        return UsageError(line.Command(), "--reading 0=FILE or --photos 0=PATH is needed: the readings straight on are the reference");
    if (line.IsSet("marked") && line.Value("marked").empty()) return UsageError(line.Command(), "--marked needs a folder");
    if (line.IsSet("marked") && photoSets.empty()) return UsageError(line.Command(), "--marked marks photos: give them with --photos");
    if (line.IsSet("output") && line.Value("output").empty()) return UsageError(line.Command(), "-o needs a file name");
    if (line.IsSet("display") && line.Value("display").empty()) return UsageError(line.Command(), "--display needs a name");
    const std::vector<std::string> notes = line.Values("note");
    if (std::ranges::any_of(notes, [](const std::string& note) { return note.empty(); })) return UsageError(line.Command(), "--note needs a text");
    const TProvenance provenance{.Display = line.Value("display"), .Notes = notes, .Comments = {}};
    TOutput output{.Path = OutputPath(line.Value("output")), .Force = line.IsSet("force"), .Inputs = {}};
    for (const auto& file : files) output.Inputs.push_back(file.second);
    for (const TPhotoSet& set : photoSets) output.Inputs.push_back(set.Path);

    std::vector<TAngleReadings> angles;
    for (const auto& [degrees, path] : files) {
        std::string text;
        if (const auto error = ReadText(path, text)) return FileError(line.Command(), path, *error);
        TReadingsResult readings = ReadingsFromText(text);
        if (!readings.Readings) return FileError(line.Command(), path, readings.Error);
        angles.push_back({degrees, path, std::move(*readings.Readings), readings.Scale == TLuminanceScale::WhiteIs100});
    }
    std::vector<std::string> photoWarnings;
    if (!photoSets.empty()) {
        // Before the photos, which take a while, rather than after.
        if (const auto problem = OutputProblem(output)) return FileError(line.Command(), OutputName(output), *problem);
        TPhotoReadings photos = ReadingsFromPhotos(
            photoSets, line.Value("marked"), {.ReplaceMarked = line.IsSet("force"), .Progress = ProgressOnTerminal(line.Command()), .Threads = 0});
        if (!photos.Error.empty()) {
            PrintMessage(line.Command(), photos.Error);
            return ExitFailure;
        }
        for (const std::string& warning : photos.Warnings) PrintMessage(line.Command(), warning);
        if (!photos.Refusals.empty()) {
            for (const std::string& refusal : photos.Refusals) PrintMessage(line.Command(), refusal);
            PrintMessage(line.Command(), "nothing written: the photos above would make the levels wrong");
            return ExitFailure;
        }
        photoWarnings = std::move(photos.Warnings);
        for (TAngleReadings& angle : photos.Angles) angles.push_back(std::move(angle));
    }
    if (const auto unmatched = UnmatchedInstruments(angles)) {
        PrintMessage(line.Command(), *unmatched);
        return ExitFailure;
    }
    if (const auto mixed = MixedScales(angles)) {
        PrintMessage(line.Command(), *mixed);
        return ExitFailure;
    }

    const TMeasurementFill fill = FillByInstrument(angles);
    if (const auto error = WriteOutput(FilledFileText(fill, angles, provenance), output)) return FileError(line.Command(), OutputName(output), *error);
    for (const std::string& warning : fill.Warnings) PrintMessage(line.Command(), warning);
    if (!output.Path.empty()) PrintMessage(line.Command(), FillSummary(output.Path, fill));
    return fill.Warnings.empty() && photoWarnings.empty() ? ExitClean : ExitFindings;
}
