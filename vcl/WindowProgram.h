// What a program of windows gets from the system at its start and how it speaks before or instead of
// opening a window (its help, its version, a usage error), each platform its own way
// (vcl/<platform>/WindowProgram.cpp).
#pragma once

#include <string>
#include <vector>

// The program's arguments as UTF-8 (argv[0] first).
std::vector<std::string> StartWindowProgram(int argc, char** argv);

enum class TProgramTextKind { Information, Error };

// Information goes to standard output, an error to standard error, UTF-8, when the program has
// them: always on POSIX systems; on Windows, where a program of the desktop gets them only when
// they are redirected to a file or a pipe, a message box under the title shows the text instead.
void ShowProgramText(const std::string& title, const std::string& text, TProgramTextKind kind);
