// Where the running benchmark lies, so that it finds the programs built beside it.
#pragma once

#include <unistd.h>

#include <string>

// The folder of /proc/self/exe with its trailing '/', or "./" where it cannot be read.
inline std::string ExecutableFolder()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "./";
    const std::string exe(path, static_cast<std::size_t>(length));
    return exe.substr(0, exe.rfind('/') + 1);
}
