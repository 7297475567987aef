// How the commands end and what they say: exit statuses, and every message, on standard error,
// headed "vastrel-tool COMMAND: ".
#pragma once

#include "tools/vastrel-tool/cli/CommandLine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum TExitStatus {
    ExitClean = 0,    // done; for check: every key read as written
    ExitFindings = 1, // check: something substituted, wrapped or ignored; fill: done with warnings
    ExitFailure = 2,  // a usage error, or a file that cannot be read or written
};

// The one way a message reaches the user: "vastrel-tool COMMAND: text" on standard error, or
// "vastrel-tool: text" before a command is known (an empty command). The text is shown Printable,
// whatever a file name or a file's content put into it.
void PrintMessage(std::string_view command, std::string_view text);

// The problem, then where to find the right usage. Returns ExitFailure.
int UsageError(std::string_view command, std::string_view problem);

// "PATH: problem". Returns ExitFailure.
int FileError(std::string_view command, const std::string& path, std::string_view problem);

// Parses the command's arguments. Returns an exit status when the command is over already: the
// help was printed, or a usage error was reported.
std::optional<int> ParseOrFinish(TCommandLine& line, const std::vector<std::string>& arguments);
