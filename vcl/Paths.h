// Where the running program lies, and the folder part of a path.
#pragma once

#include <string>

// The full path of the running executable as the system knows it (not as the program was called);
// empty if the system cannot tell.
std::string ExeFileName();

// The path up to and including its last '/'; empty if it has none.
std::string ExtractFilePath(const std::string& fileName);
