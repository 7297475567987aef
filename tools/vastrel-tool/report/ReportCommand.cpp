// vastrel-tool report [FILE...] [--csv] [--summary] [--max-de00 X] [--max-duv Y] [--png OUT.png] [--html OUT.html] [--force]
#include "tools/vastrel-tool/report/ReportCommand.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/check/MeasurementCheck.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/cli/ToolMessages.h"
#include "tools/vastrel-tool/cli/Wording.h"
#include "tools/vastrel-tool/render/DrawingApplication.h"
#include "tools/vastrel-tool/report/ColorShifts.h"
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

} // namespace

int RunReport(const std::vector<std::string>& arguments)
{
    const std::string defaultDe00 = Printed("%g", DefaultVerdictLimits.DeltaE00);
    const std::string defaultDuv = Printed("%g", DefaultVerdictLimits.DeltaUV);
    const std::string normal = std::to_string(AngleDegrees.front());
    TCommandLine line("report",
        "For each colour pair and viewing angle: the nominal colour, the measured colour and how far\n"
        "they lie apart, as CIEDE2000 (ΔE00) and as the distance in the CIE 1976 u'v' plane, computed\n"
        "by Little CMS from sRGB through CIELAB and XYZ (D50); under each pair the widest angle up to\n"
        "which every angle keeps the colour within the limits. Several files stand side by side.\n"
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
    for (const TFileForm& form : FileForms())
        line.AddOption({.Name = form.Option, .Short = 0, .ValueName = "file", .Description = form.Description, .Default = ""});
    line.AddOption({.Name = "force", .Short = 0, .ValueName = "", .Description = "Replace an existing picture or page, whole or not at all.",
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

    const std::vector<std::string> paths = line.Arguments().empty() ? std::vector<std::string>{MeasurementFilePath()} : line.Arguments();
    const TSrgbColorimetry colorimetry;
    TReport report{.Files = {}, .Limits = {*maxDe00, *maxDuv}};
    bool clean = true;
    for (const std::string& path : paths) {
        const TCheckResult check = CheckMeasurementFile(path);
        if (check.Status.Code != TIniFileStatus::TCode::Read) return FileError(command, path, DescribeFailure(check.Status));
        report.Files.push_back({path, MeasureColorShifts(check.Check, colorimetry)});
        if (!check.Check.Clean())
            PrintMessage(command, path + ": some values are missing, invalid, wrapped or ignored; 'vastrel-tool check' lists them");
        const std::vector<TColorShift>& shifts = report.Files.back().Shifts;
        clean = clean && std::ranges::none_of(shifts, &TColorShift::LacksAValue) && JudgeViewingAngles(shifts, report.Limits).front().Judged;
    }

    // Every output is looked at before any is written, so that none is written when one cannot be.
    std::vector<std::pair<const TFileForm*, TOutput>> outputs;
    for (const TFileForm& form : FileForms())
        if (line.IsSet(form.Option)) outputs.push_back({&form, {.Path = OutputPath(line.Value(form.Option)), .Force = line.IsSet("force"), .Inputs = paths}});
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
        ChosenTextForm([&](const std::string& flag) { return line.IsSet(flag); }).Write(std::cout, report);
        std::cout.flush();
    }
    return clean ? ExitClean : ExitFindings;
}
