// vastrel-tool: checks, reports, draws and fills a measurement file outside the program.
#include "tools/vastrel-tool/CommandLine.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view Usage =
    "Usage: vastrel-tool COMMAND [OPTIONS]\n"
    "\n"
    "Checks, reports and draws the measurement file of LCD Vastrel, and fills it from readings.\n"
    "\n"
    "Commands:\n"
    "  check [FILE]                    what the program reads from each of the 72 keys, and what it never reads\n"
    "  report [FILE] [--csv] [--png OUT.png]\n"
    "                                  nominal and measured colour of every pair at every angle, with ΔE00 and Δu'v'\n"
    "  render [--size WxH] [--pair N|NAME] [--angle DEG] [--ini FILE] [-o OUT.png]\n"
    "                                  the main window's picture for a size and selection\n"
    "  target [OUT.ti1]                the measuring target for ArgyllCMS's dispread\n"
    "  fill --reading ANGLE=FILE ... [-o OUT] [--force]\n"
    "                                  the measurement file from readings at 0 degrees and the other angles\n"
    "\n"
    "FILE defaults to Vastrel.ini beside the program. 'vastrel-tool COMMAND --help' tells more.\n"
    "Exit status: 0 done, 1 check found something or fill warned, 2 usage error or a file that cannot be read.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help\n"
    "  -v, --version  show the version\n";

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList arguments = ArgumentsOf(argc, argv);
    const QString command = arguments.value(1);
    const QStringList commandArguments = arguments.mid(1);

    if (command == "check") return RunCheck(commandArguments);
    if (command == "report") return RunReport(commandArguments);
    if (command == "render") return RunRender(commandArguments);
    if (command == "target") return RunTarget(commandArguments);
    if (command == "fill") return RunFill(commandArguments);
    if (command == "-h" || command == "--help" || command == "help") {
        std::cout << Usage;
        return ExitClean;
    }
    if (command == "-v" || command == "--version") {
        std::cout << ToolName << " " << VASTREL_VERSION << "\n";
        return ExitClean;
    }
    if (command.isEmpty()) std::cerr << Usage;
    else std::cerr << ToolName << ": unknown command '" << command.toStdString() << "'\nTry '" << ToolName << " --help'.\n";
    return ExitFailure;
}
