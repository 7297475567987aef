/*
 * Turns the arguments into either options for the show or a text with an exit status. One parser
 * object, built afresh for each call, describes the options, reads the arguments and writes the
 * help. The checks run in order: help and usage errors, the version, stray arguments, --first,
 * then --interval. The first that applies returns at once, so a filled Show means that every check
 * passed.
 */
#include "screen/ScreenCommand.h"

#include "tools/vastrel-tool/cli/CommandLine.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/cli/ToolMessages.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string Program = "vastrel-screen";

// An hour between frames is far beyond any camera's interval timer; a longer one is a typing slip.
constexpr double LongestIntervalSeconds = 3600;

TScreenCommand UsageProblem(const std::string& problem)
{
    return {.Show = std::nullopt, .Text = Program + ": " + problem + "\nTry '" + Program + " --help'.\n", .ExitStatus = ExitFailure};
}

TCommandLine ScreenCommandLine(int frameCount)
{
    const std::string frames = std::to_string(frameCount);
    TCommandLine line("",
        "Shows the photo target full screen, one frame at a time, for a camera to photograph: the " + frames + "\n"
        "frames of 'vastrel-tool target --frames', in the same order, each in the screen's own pixels.\n"
        "Space, Right, Page Down or a click: the next frame (the last one stays). Left, Backspace or\n"
        "Page Up: the previous one (the first one stays). Esc: quit. The mouse pointer is hidden over the\n"
        "frames. Writes nothing.",
        Program);
    line.AddOption({.Name = "version", .Short = 'v', .ValueName = "", .Description = "Show the version.", .Default = ""});
    line.AddOption({.Name = "first", .Short = 0, .ValueName = "N",
                    .Description = "Start at frame N, counted from 1 as the file names of 'vastrel-tool target --frames' count (1 to " + frames + ").",
                    .Default = "1"});
    // The empty default means no timed advance, so the parser below asks IsSet before it reads the
    // value.
    line.AddOption({.Name = "interval", .Short = 0, .ValueName = "SECONDS",
                    .Description = "Advance by itself every SECONDS (a decimal number above 0), for a camera that shoots at intervals; the keys still work.",
                    .Default = ""});
    return line;
}

} // namespace

TScreenCommand ParseScreenCommand(const std::vector<std::string>& arguments, int frameCount)
{
    TCommandLine line = ScreenCommandLine(frameCount);
    switch (line.Parse(arguments)) {
    case TCommandLine::TOutcome::HelpWanted: return {.Show = std::nullopt, .Text = line.HelpText(), .ExitStatus = ExitClean};
    case TCommandLine::TOutcome::UsageError: return UsageProblem(line.Error());
    case TCommandLine::TOutcome::Parsed: break;
    }
    // Answered before the values are checked, so --version together with --first 0 still shows the
    // version.
    if (line.IsSet("version")) return {.Show = std::nullopt, .Text = Program + " " + VASTREL_VERSION + "\n", .ExitStatus = ExitClean};
    if (!line.Arguments().empty()) return UsageProblem("takes no arguments, found '" + line.Arguments().front() + "'");

    TScreenOptions options;
    const std::optional<int> first = ParseWholeNumber(line.Value("first"));
    // The test for an empty result must come first, since *first may only be read when the text
    // was a whole number.
    if (!first || *first < 1 || *first > frameCount)
        return UsageProblem("--first: '" + line.Value("first") + "' is no frame; the frames are 1 to " + std::to_string(frameCount));
    options.FirstFrame = *first - 1;

    if (line.IsSet("interval")) {
        const std::optional<double> seconds = ParseNumber(line.Value("interval"));
        // Written as !(x > 0) so that a NaN, for which every comparison is false, is refused too.
        // The upper limit keeps the milliseconds at 3600000 or less, well within an int. A value
        // such as 0.0004 passes, rounds to 0 milliseconds and is raised to 1.
        if (!seconds || !(*seconds > 0) || *seconds > LongestIntervalSeconds)
            return UsageProblem("--interval: '" + line.Value("interval") + "' is no number of seconds above 0 and up to " +
                                std::to_string(static_cast<int>(LongestIntervalSeconds)));
        // The timer counts whole milliseconds, at least one.
        options.IntervalMilliseconds = std::max(1, static_cast<int>(std::lround(*seconds * 1000)));
    }
    return {.Show = options, .Text = "", .ExitStatus = ExitClean};
}
