// The least any reader of a file pays for it: open, read to the end, close. The baseline of the
// measurement file's reading, alone and within a redraw.
#pragma once

#include <string>

void ReadFileOnce(const std::string& path);
