// The Windows Cyrillic code page (1251), in which the About window's single-byte lines are written,
// converted to and from UTF-8 through the code page's table of its upper 128 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code page 1251 bytes of a UTF-8 text; std::nullopt when the text is not valid UTF-8 or holds
// a character the code page lacks.
std::optional<std::string> Utf8ToCodePage1251(std::string_view utf8);

// The UTF-8 form of code page 1251 bytes, zero bytes included. The one byte the code page leaves
// undefined (0x98) becomes U+FFFD, so every text converts.
std::string CodePage1251ToUtf8(std::string_view bytes);
