// UTF-8 to the Windows Cyrillic code page, the character set the About window shows its lines in.
#pragma once

#include <optional>
#include <string>

// The code page 1251 bytes of a UTF-8 text; std::nullopt when the text is not valid UTF-8 or holds
// a character the code page lacks.
std::optional<std::string> Utf8ToCodePage1251(const std::string& utf8);
