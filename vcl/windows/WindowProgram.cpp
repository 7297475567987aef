#include "vcl/WindowProgram.h"

#include "vcl/windows/AnsiText.h"
#include "vcl/windows/CommandLine.h"

#include <windows.h>

std::vector<std::string> StartWindowProgram(int argc, char** argv)
{
    return Utf8Arguments(argc, argv);
}

// A program of the desktop started from a console gets no handle of it: the console's prompt is
// back before the program speaks, so a message box is what its user sees. A redirected stream is a
// handle the program was given, and the text goes there byte for byte.
void ShowProgramText(const std::string& title, const std::string& text, TProgramTextKind kind)
{
    const HANDLE stream = ::GetStdHandle(kind == TProgramTextKind::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD written = 0;
    if (stream && stream != INVALID_HANDLE_VALUE && ::GetFileType(stream) != FILE_TYPE_UNKNOWN
        && ::WriteFile(stream, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
        return;
    const UINT icon = kind == TProgramTextKind::Error ? MB_ICONERROR : MB_ICONINFORMATION;
    ::MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(title).c_str(), MB_OK | icon);
}
