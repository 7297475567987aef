// A file's bytes as text the commands can read and show. The rules:
//  - A known picture, document or archive signature, or a NUL byte among the first few KB, is a
//    binary file; its bytes are never shown, only what it seems to be.
//  - A byte-order mark FF FE or FE FF (what a spreadsheet saves as "Unicode text"), or, without
//    one, NUL bytes on one side of each pair only, is UTF-16, converted to UTF-8 without the mark.
//  - Anything else is kept as it is, UTF-8 or not.
// What a message quotes from a file goes through Printable, so that no byte of it can move the
// cursor, ring a bell, change the terminal's colours or break the message into lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TTextContent {
    std::optional<std::string> Text; // the text, UTF-8 where the bytes were UTF-16
    std::string Binary;              // when there is no text: "a binary file (PNG picture?)"
};

TTextContent TextContentOf(std::string bytes);

// The text with every control byte (tab and line ends among them), every C1 control character and
// every byte that is no part of a well-formed UTF-8 character written as \xNN; the rest, the
// backslash too, as it is.
std::string Printable(std::string_view text);
