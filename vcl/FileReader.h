// Reading a file from start to end without ever writing, creating or locking it: the profile
// reader's only way to the disk. Each platform opens files its own way (vcl/<platform>/FileReader.cpp).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class TFileReader {
public:
    enum class TOpenResult { Opened, CannotOpen, NotARegularFile };

    // Opens fileName for reading in binary mode (bytes as they are, no line-end translation).
    // Only a regular file opens: a directory, a FIFO or a device is refused without waiting on it.
    explicit TFileReader(const std::string& fileName);
    ~TFileReader();
    TFileReader(const TFileReader&) = delete;
    TFileReader& operator=(const TFileReader&) = delete;

    TOpenResult OpenResult() const { return openResult_; }
    // The system's error code (errno, GetLastError) of a failed open or read; 0 when there was none.
    int SystemError() const { return systemError_; }

    // Reads up to size bytes into buffer; fewer only at the end of the file, 0 there.
    // std::nullopt on a read error.
    std::optional<std::size_t> Read(char* buffer, std::size_t size);

private:
    struct THandle;
    std::unique_ptr<THandle> handle_;
    TOpenResult openResult_ = TOpenResult::CannotOpen;
    int systemError_ = 0;
};
