// Writing an 8-bit RGB image as PNG: the target's frames and the photo reader's marked pictures.
// The same image gives the same bytes on every platform: the same libpng and zlib on both, one
// compression level and filter choice, no time or text chunk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TRgb8Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb; // Width * Height * 3 samples, top row first
};

// The PNG file's bytes.
std::string PngBytes(const TRgb8Image& image);

// Writes the image as a PNG file at `path` (UTF-8), whole or not at all (WriteFileWhole: an
// existing file only with `replace`). Returns why it could not, or nothing.
std::optional<std::string> WritePngFile(const std::string& path, const TRgb8Image& image, bool replace);
