// The photo target's frames as PNG files in a folder, one file a frame in the order the measuring
// screen shows them, each exactly the pixels the screen shows at that size.
#pragma once

#include <optional>
#include <string>

namespace photo_frame {

// The commonest screen's size, what `target --frames` draws for unless told otherwise.
inline constexpr int DefaultFilesWidth = 1920;
inline constexpr int DefaultFilesHeight = 1080;
// Beyond the largest screens made (7680 x 4320).
inline constexpr int LargestSide = 8192;

// "frame-01.png": the frame's number (from 0 here) as the user counts, from 1, with as many digits
// as the last one's, so that the names sort in the order shown.
std::string FrameFileName(int frame, int frameCount);

// Writes every frame at width x height into the folder, made when missing. Frame files already
// there are replaced only when forced, and are looked for before anything is written, so that
// either all are written or none. Returns why they could not be written, or nothing.
std::optional<std::string> WriteFrameFiles(const std::string& folder, int width, int height, bool force);

} // namespace photo_frame
