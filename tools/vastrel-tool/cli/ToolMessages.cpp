#include "tools/vastrel-tool/cli/ToolMessages.h"

#include "tools/vastrel-tool/cli/TextContent.h"

#include <iostream>

void PrintMessage(std::string_view command, std::string_view text)
{
    std::cerr << "vastrel-tool" << (command.empty() ? "" : " ") << command << ": " << Printable(text) << "\n";
}

int UsageError(std::string_view command, std::string_view problem)
{
    PrintMessage(command, problem);
    const std::string help = command.empty() ? "vastrel-tool --help" : "vastrel-tool " + std::string(command) + " --help";
    PrintMessage(command, "try '" + help + "'");
    return ExitFailure;
}

int FileError(std::string_view command, const std::string& path, std::string_view problem)
{
    PrintMessage(command, path + ": " + std::string(problem));
    return ExitFailure;
}

std::optional<int> ParseOrFinish(TCommandLine& line, const std::vector<std::string>& arguments)
{
    switch (line.Parse(arguments)) {
    case TCommandLine::TOutcome::Parsed: return std::nullopt;
    case TCommandLine::TOutcome::HelpWanted:
        std::cout << line.HelpText();
        std::cout.flush();
        return ExitClean;
    case TCommandLine::TOutcome::UsageError: break;
    }
    return UsageError(line.Command(), line.Error());
}
