// Where the running program lies, and the folder part of a path.
#pragma once

#include <string>
#include <string_view>

// The full path of the running executable as the system knew it when the program started (not as
// the program was called); empty if the system cannot tell.
std::string ExeFileName();

// The characters that end a folder's name in a path on this platform.
extern const std::string_view PathDelimiters;
// The one the platform itself writes.
extern const char PathDelim;

// The path up to and including its last delimiter; empty if it has none.
std::string ExtractFilePath(const std::string& fileName);
