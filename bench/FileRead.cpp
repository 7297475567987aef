#include "FileRead.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>

void ReadFileOnce(const std::string& path)
{
    static std::array<char, 64 * 1024> buffer;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    while (::read(fd, buffer.data(), buffer.size()) > 0) {}
    ::close(fd);
    benchmark::DoNotOptimize(buffer.data());
}
