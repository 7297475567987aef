// The program's arguments from the wide command line, which can hold every name (the C runtime's
// argv is in the ANSI code page, which cannot), as UTF-8.
#pragma once

#include <string>
#include <vector>

// argv[0] first; argv as given when the system cannot split the command line.
std::vector<std::string> Utf8Arguments(int argc, char** argv);
