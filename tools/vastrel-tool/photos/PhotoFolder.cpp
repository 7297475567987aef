/*
 * Resolves a path to a sorted list of photos, returning a message for the user on failure. A
 * single file must pass the format check itself, while a folder is scanned one level deep and its
 * other files are skipped. The list is emptied first, but may be partly filled when a message
 * comes back.
 */
#include "tools/vastrel-tool/photos/PhotoFolder.h"

#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/imagefile/PhotoFormat.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace

std::optional<std::string> ListPhotos(const std::string& path, TPhotoList& list)
{
    list = {};
    const std::filesystem::path folder = Utf8Path(path);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        if (!std::filesystem::exists(folder, error)) return "no such file or folder";
        if (!PhotoFormatOfFile(path)) return "not a JPEG, PNG or TIFF file";
        list.Photos.push_back(path);
        return std::nullopt;
    }
    // Uses the error-code forms, so a failure ends the loop instead of throwing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        const std::string file = Utf8(entry->path());
        if (PhotoFormatOfFile(file)) list.Photos.push_back(file);
    }
    // Checked before the empty list, or an unreadable folder would be reported as one without
    // photos.
    if (error) return "the folder cannot be read: " + error.message();
    if (list.Photos.empty()) return "a folder without a JPEG, PNG or TIFF file";
    std::sort(list.Photos.begin(), list.Photos.end());
    return std::nullopt;
}
