// What a command-line program gets from the system at its start, each platform its own way
// (vcl/<platform>/ConsoleProgram.cpp).
#pragma once

#include <string>
#include <vector>

// The program's arguments as UTF-8 (argv[0] first), with standard output and standard error
// made ready to carry UTF-8 text whether they go to a console, a file or a pipe.
std::vector<std::string> StartConsoleProgram(int argc, char** argv);
