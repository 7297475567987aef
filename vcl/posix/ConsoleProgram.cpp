#include "vcl/ConsoleProgram.h"

// The arguments and the standard streams carry bytes as they are, and UTF-8 is what the system's
// names and terminals hold.
std::vector<std::string> StartConsoleProgram(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}
