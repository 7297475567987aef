// vastrel-tool: checks, reports, draws and fills a measurement file outside the program.
#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/check/CheckCommand.h"
#include "tools/vastrel-tool/cli/ToolMessages.h"
#include "tools/vastrel-tool/fill/FillCommand.h"
#include "tools/vastrel-tool/render/RenderCommand.h"
#include "tools/vastrel-tool/report/ReportCommand.h"
#include "tools/vastrel-tool/target/TargetCommand.h"
#include "vcl/ConsoleProgram.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {

// Put together at start-up instead of being one literal, because KeyCount goes in as text and the
// help then follows the real number of keys.
const std::string Usage =
    "Usage: vastrel-tool COMMAND [OPTIONS]\n"
    "\n"
    "Checks, reports and draws the measurement file of LCD Vastrel, and fills it from readings.\n"
    "\n"
    "Commands:\n"
    "  check [FILE]                    what the program reads from each of the " + std::to_string(KeyCount) + " keys, and what it never reads\n"
    "  report [FILE...] [--summary] [--csv] [--max-de00 X] [--max-duv Y] [--png OUT.png] [--html OUT.html] [--force]\n"
    "                                  nominal and measured colour of every pair at every angle, with ΔE00 and Δu'v',\n"
    "                                  how far each pair can be looked at within the limits, several displays side by side\n"
    "  render [--size WxH] [--pair N|NAME] [--angle DEG] [--ini FILE] [-o OUT.png] [--force]\n"
    "                                  the main window's picture for a size and selection\n"
    "  target [OUT.ti1] [--force]      the measuring target for ArgyllCMS's dispread\n"
    "  target --frames DIR [--size WxH] [--force]\n"
    "                                  the same patches as the photo target's frames, the PNG pictures vastrel-screen shows\n"
    "  fill --reading ANGLE=FILE ... [-o OUT] [--force]\n"
    "                                  the measurement file from readings at 0 degrees and the other angles\n"
    "\n"
    "FILE defaults to Vastrel.ini beside the program. No command writes over an existing file\n"
    "without --force, nor ever over a file it reads; a file is written whole or not at all. An\n"
    "output named - is standard output. 'vastrel-tool COMMAND --help' tells more.\n"
    "Exit status: 0 done, 1 check found something, report missed a value or fill warned, 2 usage error or a file\n"
    "that cannot be read or written.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help\n"
    "  -v, --version  show the version\n";

} // namespace

// Picks the command by the first argument and returns that command's result as the exit status.
// Each command parses its own options.
int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = StartConsoleProgram(argc, argv);
    // Element 0 is the program's name, so the command is element 1, or empty when none was given.
    const std::string command = arguments.size() > 1 ? arguments[1] : std::string();
    // The start is held to the size, so that with no command the range is empty rather than
    // beginning past the end. For "vastrel-tool check a.ini" the command receives just "a.ini".
    const std::vector<std::string> commandArguments(arguments.begin() + std::min<std::size_t>(arguments.size(), 2), arguments.end());

    if (command == "check") return RunCheck(commandArguments);
    if (command == "report") return RunReport(commandArguments);
    if (command == "render") return RunRender(commandArguments);
    if (command == "target") return RunTarget(commandArguments);
    if (command == "fill") return RunFill(commandArguments);
    // Only a help option in first place arrives here; "check --help" has already gone to RunCheck
    // with "--help" among its arguments. Help that was asked for is a success and goes to standard
    // output.
    if (command == "-h" || command == "--help" || command == "help") {
        std::cout << Usage;
        return ExitClean;
    }
    if (command == "-v" || command == "--version") {
        std::cout << "vastrel-tool " << VASTREL_VERSION << "\n";
        return ExitClean;
    }
    // The count is tested, not whether the command is empty, so an empty string given as the
    // command is reported as unknown below. Without a command the same text goes to standard
    // error, which keeps it out of redirected output, and the status is a failure.
    if (arguments.size() < 2) {
        std::cerr << Usage;
        return ExitFailure;
    }
    return UsageError("", "unknown command '" + command + "'");
}
