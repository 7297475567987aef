// Text a Western Windows editor saved in its code page, Windows-1252, brought to UTF-8.
#pragma once

#include <string>
#include <string_view>

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view bytes);

// Each byte as Windows-1252 has it; the five bytes it leaves undefined become U+FFFD.
std::string Utf8FromWindows1252(std::string_view bytes);
