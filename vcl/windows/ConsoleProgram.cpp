#include "vcl/ConsoleProgram.h"

#include "vcl/windows/CommandLine.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool IsConsole(DWORD standardHandle)
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(standardHandle), &mode) != 0;
}

UINT consoleCodePage = 0;

// The console's code page is the console's, not the program's: the shell it was started from gets
// its own back.
void RestoreConsoleCodePage()
{
    ::SetConsoleOutputCP(consoleCodePage);
}

} // namespace

// Output goes out byte for byte (no carriage return added before a line end, a PNG through a
// pipe whole), so a file written through standard output is the same as on every other system, and
// a console shows it as UTF-8.
std::vector<std::string> StartConsoleProgram(int argc, char** argv)
{
    std::fflush(stdout);
    std::fflush(stderr);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    if (IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) {
        consoleCodePage = ::GetConsoleOutputCP();
        if (consoleCodePage != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) std::atexit(RestoreConsoleCodePage);
    }
    return Utf8Arguments(argc, argv);
}
