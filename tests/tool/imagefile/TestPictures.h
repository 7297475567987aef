// Small known images for the image file tests, and a checksum of bytes that is the same on every
// platform (FNV-1a, 64 bits) for comparing what the two builds write and decode.
#pragma once

#include "PhotoEncoders.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every sample different from its neighbours and every pixel from the others: a turned or mirrored
// image never equals the original. Samples up to `largest`.
inline TTestImage DistinctImage(int width, int height, int channels, std::uint16_t largest)
{
    TTestImage image{width, height, channels, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                image.Samples.push_back(static_cast<std::uint16_t>((1 + x * 7 + y * 131 + c * 53) * 4099u % (largest + 1u)));
    return image;
}

// A smooth picture of 8-bit RGB, as a lens draws a scene: what JPEG keeps well.
inline TRgb8Image SmoothImage(int width, int height)
{
    TRgb8Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            image.Rgb.push_back(static_cast<std::uint8_t>(40 + 3 * x));
            image.Rgb.push_back(static_cast<std::uint8_t>(60 + 4 * y));
            image.Rgb.push_back(static_cast<std::uint8_t>(200 - x - y));
        }
    return image;
}

inline TTestImage AsTestImage(const TRgb8Image& image)
{
    return {image.Width, image.Height, 3, std::vector<std::uint16_t>(image.Rgb.begin(), image.Rgb.end())};
}

inline std::uint64_t Checksum(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 1099511628211ull;
    return hash;
}

// Samples as their bytes, least significant first.
inline std::uint64_t Checksum(const std::vector<std::uint16_t>& samples)
{
    std::string bytes;
    for (const std::uint16_t sample : samples) {
        bytes += static_cast<char>(sample & 0xFF);
        bytes += static_cast<char>(sample >> 8);
    }
    return Checksum(bytes);
}
