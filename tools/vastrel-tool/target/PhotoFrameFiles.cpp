#include "tools/vastrel-tool/target/PhotoFrameFiles.h"

#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/imagefile/PngWrite.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace photo_frame {

std::string FrameFileName(int frame, int frameCount)
{
    const std::string number = std::to_string(frame + 1);
    const std::size_t digits = std::to_string(frameCount).size();
    return "frame-" + std::string(digits > number.size() ? digits - number.size() : 0, '0') + number + ".png";
}

std::optional<std::string> WriteFrameFiles(const std::string& folder, int width, int height, bool force)
{
    const std::vector<TFrameContent> frames = PhotoTargetFrames();
    const int count = static_cast<int>(frames.size());
    const std::filesystem::path root = Utf8Path(folder);
    std::error_code error;
    std::filesystem::create_directories(root, error);
    if (error) return folder + ": " + error.message();
    if (!std::filesystem::is_directory(root, error)) return folder + ": not a folder";

    std::vector<std::string> paths;
    int present = 0;
    std::string firstPresent;
    for (int frame = 0; frame < count; ++frame) {
        const std::filesystem::path path = root / FrameFileName(frame, count);
        const std::u8string name = path.u8string();
        paths.emplace_back(name.begin(), name.end());
        if (!std::filesystem::exists(path, error)) continue;
        if (present++ == 0) firstPresent = paths.back();
    }
    if (present > 0 && !force) {
        const std::string more = present > 1 ? " and " + std::to_string(present - 1) + " more frame files are" : " is";
        return firstPresent + more + " there already; --force replaces them";
    }

    for (int frame = 0; frame < count; ++frame) {
        TFramePicture picture = DrawPhotoFrame(frames[static_cast<std::size_t>(frame)], width, height);
        const TRgb8Image image{.Width = picture.Width, .Height = picture.Height, .Rgb = std::move(picture.Rgb)};
        if (const auto failure = WritePngFile(paths[static_cast<std::size_t>(frame)], image, force))
            return paths[static_cast<std::size_t>(frame)] + ": " + *failure;
    }
    return std::nullopt;
}

} // namespace photo_frame
