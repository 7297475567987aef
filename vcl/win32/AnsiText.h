// The program's narrow text on Windows is in the process's ANSI code page, as the system's A
// functions and the C runtime take it; the W functions are reached through these conversions.
#pragma once

#include <string>
#include <string_view>

std::wstring WideFromAnsi(std::string_view text);
std::string AnsiFromWide(std::wstring_view text);
// Text the window layer holds in UTF-8 (a label's text converted from code page 1251).
std::wstring WideFromUtf8(std::string_view text);
// Text for those who take UTF-8 whatever the code page (a console program's arguments).
std::string Utf8FromWide(std::wstring_view text);
