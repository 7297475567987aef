// vastrel-screen's command line: which frame to start at and whether to advance by itself, or a
// text to show instead of the frames (the help, the version, what is wrong with the arguments).
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TScreenOptions {
    int FirstFrame = 0;                       // numbered from 0; the command line counts from 1
    std::optional<int> IntervalMilliseconds; // advance by itself this often
};

struct TScreenCommand {
    std::optional<TScreenOptions> Show; // the frames, as asked; nothing to show the text only
    std::string Text;                   // the help or the version, or what is wrong
    int ExitStatus = 0;                 // 2 for a usage error
};

// Reads the arguments after the program's name, for a target of frameCount frames.
TScreenCommand ParseScreenCommand(const std::vector<std::string>& arguments, int frameCount);
