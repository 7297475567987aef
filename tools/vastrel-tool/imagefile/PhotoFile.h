// Photos read from JPEG, PNG and TIFF files into one form: interleaved RGB, 16 bits a sample, top
// row first, turned as the photographer held the camera (EXIF orientation), with the bits each
// sample had in the file so a reader can tell clipping. What a library reports goes into the
// message; none of them prints, and none ends the process.
//
// JPEG: baseline and progressive, greyscale repeated into RGB; CMYK and YCCK are refused. Decoded
// with the accurate integer DCT and smooth upsampling, the same code on every platform, so the same
// file gives the same pixels on each. PNG: 8 and 16 bits, grey, palette, with or without alpha
// (dropped). TIFF: 8 and 16 bits a channel, RGB or grey, contiguous or planar, strips or tiles,
// uncompressed, deflate, LZW or JPEG.
#pragma once

#include "tools/vastrel-tool/imagefile/PhotoExif.h"
#include "tools/vastrel-tool/imagefile/PhotoFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Larger images are refused before their pixels are allocated: far more than a photo of a screen
// needs, and what a damaged header claims more often than a real file.
inline constexpr std::uint64_t LargestPhotoPixels = 250'000'000;

struct TPhoto {
    TPhotoFormat Format = TPhotoFormat::Jpeg;
    int Width = 0;  // as held
    int Height = 0; // as held
    int BitsPerChannel = 8;        // as stored: 8 or 16
    std::uint16_t LargestValue = 255; // 255 or 65535: the value a clipped sample reads
    std::vector<std::uint16_t> Rgb;   // Width * Height * 3 samples, top row first
    TPhotoExif Exif;
};

// Decodes the file at `path` (UTF-8). Returns why it could not ("not a JPEG, PNG or TIFF file",
// "the JPEG data ends early", "CMYK JPEG is not supported", ...), or nothing; `photo` then holds
// nothing of use. The pixels go into the memory `photo` already holds where it is large enough: a
// run that reads photo after photo into one TPhoto asks the system for fresh pages only once,
// where each 12-megapixel photo would otherwise cost 18,000 page faults to fill.
std::optional<std::string> ReadPhoto(const std::string& path, TPhoto& photo);

// The same from a file's bytes already in memory, refusing images of more than `largestPixels`.
std::optional<std::string> ReadPhotoBytes(std::string_view bytes, TPhoto& photo, std::uint64_t largestPixels = LargestPhotoPixels);
