#include "vcl/WindowProgram.h"

#include <iostream>

// A program started from a desktop has its streams too, which its session keeps or drops.
std::vector<std::string> StartWindowProgram(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

void ShowProgramText(const std::string&, const std::string& text, TProgramTextKind kind)
{
    (kind == TProgramTextKind::Error ? std::cerr : std::cout) << text << std::flush;
}
