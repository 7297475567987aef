#include "vcl/FileReader.h"

#include <windows.h>

#include <algorithm>

struct TFileReader::THandle {
    explicit THandle(HANDLE handle) : file(handle) {}
    ~THandle() { ::CloseHandle(file); }
    HANDLE file;
};

TFileReader::TFileReader(const std::string& fileName)
{
    // Shared with writers, so that an editor holding the file open does not stop a redraw.
    const HANDLE file = ::CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        systemError_ = static_cast<int>(::GetLastError());
        return;
    }
    handle_ = std::make_unique<THandle>(file);
    // A pipe or a device (CON, COM1) is refused before anything waits on it.
    openResult_ = ::GetFileType(file) == FILE_TYPE_DISK ? TOpenResult::Opened : TOpenResult::NotARegularFile;
}

TFileReader::~TFileReader() = default;

std::optional<std::size_t> TFileReader::Read(char* buffer, std::size_t size)
{
    if (openResult_ != TOpenResult::Opened) return std::nullopt;
    DWORD count = 0;
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!::ReadFile(handle_->file, buffer, wanted, &count, nullptr)) {
        systemError_ = static_cast<int>(::GetLastError());
        return std::nullopt;
    }
    return count;
}
