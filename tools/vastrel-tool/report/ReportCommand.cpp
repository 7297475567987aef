// vastrel-tool report [FILE...] [--reading ANGLE=FILE...] [--csv] [--summary] [--max-de00 X] [--max-duv Y] [--png OUT.png] [--html OUT.html] [--force]
#include "tools/vastrel-tool/report/ReportCommand.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/check/MeasurementCheck.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/cli/ToolMessages.h"
#include "tools/vastrel-tool/cli/Wording.h"
#include "tools/vastrel-tool/render/DrawingApplication.h"
#include "tools/vastrel-tool/report/ColorShifts.h"
#include "tools/vastrel-tool/report/DisplayFigures.h"
#include "tools/vastrel-tool/report/DisplayFiguresCsv.h"
#include "tools/vastrel-tool/report/DisplayFiguresTable.h"
#include "tools/vastrel-tool/report/ReadingsFigures.h"
#include "tools/vastrel-tool/report/ReportForms.h"

#include <algorithm>
#include <iostream>

namespace {

// Why the file forms cannot go to standard output as given: one output at a time goes there, and
// nothing a terminal cannot show. Nothing when they can.
std::optional<std::string> StandardOutputProblem(const TCommandLine& line)
{
    const auto toStandardOutput = [&](const TFileForm& form) { return line.IsSet(form.Option) && OutputPath(line.Value(form.Option)).empty(); };
    const auto sent = std::ranges::find_if(FileForms(), toStandardOutput);
    if (sent == FileForms().end()) return std::nullopt;
    const std::string option = "--" + sent->Option + " " + std::string(StandardOutputName);
    if (std::ranges::count_if(FileForms(), toStandardOutput) > 1) return std::string("one output at a time goes to standard output");
    if (std::ranges::any_of(TextFormFlags(), [&](const TFormFlag& flag) { return line.IsSet(flag.Name); }))
        return option + " takes standard output; --csv and --summary choose what goes there otherwise";
    if (StandardOutputIsTerminal()) return option + ": standard output is a terminal; name a file";
    return std::nullopt;
}

// A limit is a number not below 0.
std::optional<double> NotBelowZero(std::optional<double> number)
{
    return number && *number >= 0 ? number : std::nullopt;
}

// What the command reads, and so never writes: the measurement files and the readings.
std::vector<std::string> InputsOf(const std::vector<std::string>& paths, const std::vector<TAngleFile>& readings)
{
    std::vector<std::string> inputs = paths;
    for (const TAngleFile& reading : readings) inputs.push_back(reading.Path);
    return inputs;
}

} // namespace

int RunReport(const std::vector<std::string>& arguments)
{
    const std::string defaultDe00 = Printed("%g", DefaultVerdictLimits.DeltaE00);
    const std::string defaultDuv = Printed("%g", DefaultVerdictLimits.DeltaUV);
    const std::string defaultLoss = Printed("%g", DefaultVerdictLimits.WhiteLossPercent);
    const std::string normal = std::to_string(AngleDegrees.front());
    TCommandLine line("report",
        "For each colour pair and viewing angle: the nominal colour, the measured colour and how far\n"
        "they lie apart, computed by Little CMS from sRGB (IEC 61966-2-1):\n"
        "  colour shift  CIEDE2000 (ΔE00) once the measured colour is divided by the luminance of the\n"
        "                white at its angle: the colour change a viewer sees apart from dimming;\n"
        "  white loss    how much of the white's luminance straight on is lost at the angle, in %;\n"
        "  ΔE00          plain CIEDE2000 through CIELAB (D50), which counts dimming as a difference;\n"
        "  Δu'v'         the distance in the CIE 1976 u'v' plane, of the light as the display emits it\n"
        "                (D65 white, no adaptation).\n"
        "Under each pair, the widest angle up to which every angle keeps within the limits: two verdicts,\n"
        "colour (the colour shift within the ΔE00 limit) and brightness (the white loss within its limit),\n"
        "and the plain ΔE00 and Δu'v' verdicts beside them. Several files stand side by side.\n"
        "\n"
        "An angle at which the file holds none of its " + CountWord(static_cast<int>(Channels.size() * NominalLevels.size())) +
        " keys was not measured: the report shows no\n"
        "colour there, and the verdicts rest on the angles measured, passing over the others. Without\n" +
        normal + " degrees there is no verdict.\n"
        "\n"
        "The default limits: ΔE00 " + defaultDe00 + " is the tolerance ISO 12647-2:2013 sets for printed cyan, magenta\n"
        "and yellow solids against their aims; no display standard we could trace states a ΔE00 limit\n"
        "for the viewing angle. Δu'v' " + defaultDuv + " is the radius within which ISO 12646 (displays for colour\n"
        "proofing) keeps the chromaticity of a neutral image anywhere on the screen from that at its centre.\n"
        "A white loss of " + defaultLoss + " % is the half-luminance angle by which makers of projection screens and LED\n"
        "displays state a viewing angle.\n"
        "\n"
        "--reading takes the readings fill takes and prints, per angle, what they measure: white and\n"
        "black (the patches 255 255 255 and 0 0 0; without a white patch, red, green and blue at 255\n"
        "less twice black, as a display whose channels add gives it, marked *), the white's loss and\n"
        "the black's rise from " + normal + " degrees where both are on one scale, the contrast, each channel's\n"
        "gamma (and the grey patches'), the CIE 1976 u'v' of the primaries and white straight from the\n"
        "measured XYZ, and the white's shift from " + normal + " degrees. Gamma is the least-squares slope\n"
        "through the origin of log((Y(L) - Y0) / (Y(255) - Y0)) against log(L / 255) over the levels\n"
        "from " + Printed("%.0f", GammaFitFrom * 100) + " % to " + Printed("%.0f", GammaFitTo * 100) +
        " % of 255. What was not measured reads —. The figures follow the table (after a\n"
        "blank line, as CSV with --csv), or stand alone without a measurement file; the page shows\n"
        "them in a section of their own, with a diagram of the u'v' measured.\n"
        "\n"
        "The table, or what --csv and --summary choose, goes to standard output; --png - or --html -\n"
        "sends the picture or the page there in its place.\n"
        "\n"
        "Exit status: 0 done, 1 done but a colour at a measured angle lacks a value it needs or " + normal + " degrees\n"
        "was not measured, 2 usage error or a file that cannot be read or written.");
    for (const TFormFlag& flag : TextFormFlags()) line.AddOption({.Name = flag.Name, .Short = 0, .ValueName = "", .Description = flag.Description, .Default = ""});
    line.AddOption({.Name = "max-de00", .Short = 0, .ValueName = "X", .Description = "The ΔE00 limit of the verdicts (default " + defaultDe00 + ").",
                    .Default = defaultDe00});
    line.AddOption({.Name = "max-duv", .Short = 0, .ValueName = "Y", .Description = "The Δu'v' limit of the verdicts (default " + defaultDuv + ").",
                    .Default = defaultDuv});
    line.AddOption({.Name = "max-loss", .Short = 0, .ValueName = "PERCENT",
                    .Description = "The white loss limit of the brightness verdict, in % (default " + defaultLoss + ").", .Default = defaultLoss});
    for (const TFileForm& form : FileForms())
        line.AddOption({.Name = form.Option, .Short = 0, .ValueName = "file", .Description = form.Description, .Default = ""});
    line.AddOption({.Name = "force", .Short = 0, .ValueName = "", .Description = "Replace an existing picture or page, whole or not at all.",
                    .Default = ""});
    line.AddOption({.Name = "reading", .Short = 0, .ValueName = "ANGLE=FILE",
                    .Description = "Readings of the display at an angle of " + AngleSeries() + " degrees, as fill takes them; once for each "
                                   "angle measured, " + normal + " always. Readings of one angle given more than once are averaged.",
                    .Default = ""});
    line.AddArgument({"FILE", "The measurement files (default: Vastrel.ini beside the program).", "[FILE...]"});
    if (const auto done = ParseOrFinish(line, arguments)) return *done;
    const std::string& command = line.Command();
    for (const TFileForm& form : FileForms())
        if (line.IsSet(form.Option) && line.Value(form.Option).empty()) return UsageError(command, "--" + form.Option + " needs a file name");
    if (const auto problem = StandardOutputProblem(line)) return UsageError(command, *problem);
    const auto maxDe00 = NotBelowZero(ParseNumber(line.Value("max-de00")));
    if (!maxDe00) return UsageError(command, "--max-de00 wants a number not below 0, such as 2 or " + defaultDe00);
    const auto maxDuv = NotBelowZero(ParseNumber(line.Value("max-duv")));
    if (!maxDuv) return UsageError(command, "--max-duv wants a number not below 0, such as " + defaultDuv);
    const auto maxLoss = NotBelowZero(ParseNumber(line.Value("max-loss")));
    if (!maxLoss || *maxLoss > 100) return UsageError(command, "--max-loss wants a per cent from 0 to 100, such as " + defaultLoss);

    std::vector<TAngleFile> readings;
    for (const std::string& reading : line.Values("reading")) {
        const auto file = ParseAngleFile(reading);
        if (!file) return UsageError(command, "--reading wants ANGLE=FILE with ANGLE " + AngleList() + ", not " + reading);
        readings.push_back(*file);
    }
    if (!readings.empty() && std::ranges::none_of(readings, [](const TAngleFile& file) { return file.Degrees == AngleDegrees.front(); }))
        return UsageError(command, "--reading " + normal + "=FILE is needed: the readings straight on are the reference");
    const bool figuresAlone = !readings.empty() && line.Arguments().empty();
    if (figuresAlone && std::ranges::any_of(FileForms(), [&](const TFileForm& form) { return line.IsSet(form.Option); }))
        return UsageError(command, "the picture and the page show measurement files; --reading without one prints the figures alone");

    const std::vector<std::string> paths = line.Arguments().empty() && !figuresAlone ? std::vector<std::string>{MeasurementFilePath()} : line.Arguments();
    const TSrgbColorimetry colorimetry;
    TReport report{.Files = {}, .Limits = {*maxDe00, *maxDuv, *maxLoss}};
    bool clean = true;
    for (const std::string& path : paths) {
        // The report says whether the file is clean, not where it is not: that is check's listing.
        const TCheckResult check = CheckWhetherClean(path);
        if (check.Status.Code != TIniFileStatus::TCode::Read) return FileError(command, path, DescribeFailure(check.Status));
        report.Files.push_back({path, MeasureColorShifts(check.Check, colorimetry)});
        if (!check.Check.Clean())
            PrintMessage(command, path + ": some values are missing, invalid, wrapped or ignored; 'vastrel-tool check' lists them");
        const std::vector<TColorShift>& shifts = report.Files.back().Shifts;
        clean = clean && std::ranges::none_of(shifts, &TColorShift::LacksAValue) && JudgeViewingAngles(shifts, report.Limits).front().Judged;
    }

    if (!readings.empty()) {
        TReadingsFiguresResult read = FiguresFromReadings(readings);
        if (!read.Figures) return FileError(command, read.Path, read.Error);
        report.Figures = std::move(*read.Figures);
    }

    // Every output is looked at before any is written, so that none is written when one cannot be.
    std::vector<std::pair<const TFileForm*, TOutput>> outputs;
    for (const TFileForm& form : FileForms())
        if (line.IsSet(form.Option)) outputs.push_back({&form, {.Path = OutputPath(line.Value(form.Option)), .Force = line.IsSet("force"), .Inputs = InputsOf(paths, readings)}});
    for (const auto& [form, output] : outputs)
        if (const auto problem = OutputProblem(output)) return FileError(command, OutputName(output), *problem);
    if (!outputs.empty()) {
        const TDrawingApplication application(command);
        for (const auto& [form, output] : outputs) {
            const std::optional<std::string> bytes = form->Make(report);
            if (!bytes) return FileError(command, OutputName(output), form->Failure);
            if (const auto error = WriteOutput(*bytes, output)) return FileError(command, OutputName(output), *error);
        }
    }

    if (std::ranges::none_of(outputs, [](const auto& output) { return output.second.Path.empty(); })) {
        if (!figuresAlone) ChosenTextForm([&](const std::string& flag) { return line.IsSet(flag); }).Write(std::cout, report);
        // The figures follow in the form chosen, after a blank line, so that what the report printed before stays as it was.
        if (!readings.empty()) {
            if (!figuresAlone) std::cout << "\n";
            if (line.IsSet("csv")) WriteDisplayFiguresCsv(std::cout, report.Figures);
            else WriteDisplayFigures(std::cout, report.Figures);
        }
        std::cout.flush();
    }
    return clean ? ExitClean : ExitFindings;
}
