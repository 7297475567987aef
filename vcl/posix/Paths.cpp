#include "vcl/Paths.h"

#include <unistd.h>

#include <vector>

const std::string_view PathDelimiters = "/";
const char PathDelim = '/';

namespace {

std::string ReadExecutableLink()
{
    // readlink does not say whether it cut the path short, so grow the buffer until it did not.
    for (std::size_t size = 256; size <= 65536; size *= 4) {
        std::vector<char> buffer(size);
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    return {};
}

} // namespace

std::string ExeFileName()
{
    // The path the program was started from, read once and kept, as Windows' loader keeps a
    // module's name: the picture asks at every redraw, and a system call there would slow the
    // drawing after it.
    static const std::string path = ReadExecutableLink();
    return path;
}
