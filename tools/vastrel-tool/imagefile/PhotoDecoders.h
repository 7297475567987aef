// One decoder a format, each from the file's bytes to RGB as stored (not yet turned) with the EXIF
// fields the file holds. ReadPhotoBytes picks one by the first bytes and turns the result.
#pragma once

#include "tools/vastrel-tool/imagefile/PhotoExif.h"
#include "tools/vastrel-tool/imagefile/PhotoOrientation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TDecodedPhoto {
    TInterleavedImage Image; // RGB, in stored orientation
    int BitsPerChannel = 8;
    TPhotoExif Exif;
};

// Why an image of these dimensions is refused, or nothing.
std::optional<std::string> UnacceptableSize(std::uint64_t width, std::uint64_t height);

std::optional<std::string> DecodeJpeg(std::string_view bytes, TDecodedPhoto& photo);
std::optional<std::string> DecodePng(std::string_view bytes, TDecodedPhoto& photo);
std::optional<std::string> DecodeTiff(std::string_view bytes, TDecodedPhoto& photo);
