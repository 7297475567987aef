#include "vcl/Paths.h"

#include <windows.h>

#include <vector>

// Either slash separates folders, and the colon ends a drive ("C:vastrel").
const std::string_view PathDelimiters = "\\/:";

std::string ExeFileName()
{
    // A path cut short fills the whole buffer, so grow the buffer until it did not.
    for (DWORD size = MAX_PATH; size <= 65536; size *= 4) {
        std::vector<char> buffer(size);
        const DWORD length = ::GetModuleFileNameA(nullptr, buffer.data(), size);
        if (length == 0) return {};
        if (length < size) return std::string(buffer.data(), length);
    }
    return {};
}
