#include "vcl/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

struct TFileReader::THandle {
    explicit THandle(int descriptor) : fd(descriptor) {}
    ~THandle() { ::close(fd); }
    int fd;
};

TFileReader::TFileReader(const std::string& fileName)
{
    // O_NONBLOCK keeps the open itself from waiting on a FIFO or device before fstat refuses it.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        systemError_ = errno;
        return;
    }
    handle_ = std::make_unique<THandle>(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        systemError_ = errno;
        return;
    }
    openResult_ = S_ISREG(status.st_mode) ? TOpenResult::Opened : TOpenResult::NotARegularFile;
}

TFileReader::~TFileReader() = default;

std::optional<std::size_t> TFileReader::Read(char* buffer, std::size_t size)
{
    if (openResult_ != TOpenResult::Opened) return std::nullopt;
    for (;;) {
        const ssize_t count = ::read(handle_->fd, buffer, size);
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) {
            systemError_ = errno;
            return std::nullopt;
        }
    }
}
