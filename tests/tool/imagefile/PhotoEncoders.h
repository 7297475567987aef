// Encoders for the tests' photos: what a camera, a raw converter or a drawing program would write,
// made in the test from a known image so that what the decoder gives back can be compared with it.
// Every encoder gives the same bytes on every platform for the same input; a library's failure
// throws, since it is the test's own mistake.
#pragma once

#include "tools/vastrel-tool/imagefile/PhotoExif.h"
#include "tools/vastrel-tool/imagefile/PngWrite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An image of 1 (grey), 3 (RGB) or 4 (CMYK or RGBA) channels, interleaved, top row first; 8-bit
// encodings take the low byte of each sample.
struct TTestImage {
    int Width = 0;
    int Height = 0;
    int Channels = 3;
    std::vector<std::uint16_t> Samples;
};

enum class TJpegColour { Rgb, Grey, Cmyk };

struct TJpegOptions {
    int Quality = 90;
    bool Progressive = false;
    TJpegColour Colour = TJpegColour::Rgb; // the image's channels: 3, 1 or 4
    // Written into an "Exif" APP1 segment when any is set: exposure time (below a second as 1/n
    // seconds, as cameras write it, else in tenths), f-number in tenths, ISO, white balance, make,
    // model, orientation, date and time taken.
    TPhotoExif Exif;
};

// JPEG with chroma subsampled 4:2:0, as cameras write it.
std::string EncodeJpeg(const TTestImage& image, const TJpegOptions& options);
std::string EncodeJpeg(const TRgb8Image& image, int quality, const TPhotoExif& exif = {});

enum class TPngColour { Grey, GreyAlpha, Rgb, Rgba, Palette };

// PNG of 8 or 16 bits a sample (Palette: 8-bit indices into `palette`, RGB triples of 8 bits).
std::string EncodePng(const TTestImage& image, TPngColour colour, int bits, const std::vector<std::uint8_t>& palette = {});

enum class TTiffCompression { None, Deflate, Lzw, Jpeg };

struct TTiffOptions {
    int Bits = 16;                 // 8 or 16 (Jpeg: 8)
    TTiffCompression Compression = TTiffCompression::Deflate;
    bool Planar = false;           // one plane a channel, else interleaved
    int TileSize = 0;              // tiles of this many pixels a side (a multiple of 16), else strips
    int RowsPerStrip = 8;
    bool Predictor = false;        // horizontal differencing before deflate or LZW, as raw converters write
    bool BigEndian = false;        // Motorola byte order, else Intel
    std::optional<int> Orientation;
    std::optional<std::string> Make;  // in the image's own directory, where raw converters copy them
    std::optional<std::string> Model;
    // In an EXIF directory that the image's directory points to, as raw converters write them.
    std::optional<double> ExposureTime; // seconds
    std::optional<double> FNumber;
    std::optional<std::uint16_t> Iso;
};

// TIFF of the image's 1 or 3 channels, as a raw converter writes it (Jpeg: YCbCr subsampled 2 by 2).
std::string EncodeTiff(const TTestImage& image, const TTiffOptions& options);
