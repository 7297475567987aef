#include "vcl/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

std::FILE* CreateNewFile(const std::filesystem::path& path)
{
    // O_EXCL also refuses a link, wherever it leads.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file) ::close(descriptor);
    return file;
}
