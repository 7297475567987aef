// Which kind of image file a file is, told by its first bytes alone (never by its name), so a scan
// of a folder can pass over what is not a photo before decoding anything.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class TPhotoFormat { Jpeg, Png, Tiff };

// How many of a file's first bytes PhotoFormatOf needs to tell the format.
inline constexpr std::size_t PhotoSignatureLength = 8;

// The format the bytes begin with: JPEG's start-of-image marker, PNG's signature, or TIFF's byte
// order mark with its number 42 (either byte order). Nothing for any other beginning.
std::optional<TPhotoFormat> PhotoFormatOf(std::string_view firstBytes);

// The format of the file at `path` (UTF-8), from its first bytes; nothing when it is none of these
// or cannot be read.
std::optional<TPhotoFormat> PhotoFormatOfFile(const std::string& path);

// "JPEG", "PNG", "TIFF": how messages name a format.
std::string_view PhotoFormatName(TPhotoFormat format);
