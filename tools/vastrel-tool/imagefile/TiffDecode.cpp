// TIFF through libtiff, read from memory. Its errors and warnings go to handlers of this file alone
// (never the process-wide ones, which print): the first error becomes the message, warnings (a
// private tag it does not know) are passed over. The EXIF fields come from the same structure as a
// JPEG file's (ReadExifFromTiffStructure); the compressions are those the Windows build's libtiff
// has, so both builds accept the same files.
#include "tools/vastrel-tool/imagefile/PhotoDecoders.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <tiffio.h>

namespace {

// The state behind libtiff's handle, shared by the callbacks and the error handler. Bytes is only
// a view, so the caller's data must outlive the open TIFF, as must this object.
struct TTiffSource {
    std::string_view Bytes;
    toff_t Position = 0;
    std::string Message;
};

tmsize_t ReadFromMemory(thandle_t handle, void* into, tmsize_t size)
{
    auto& source = *static_cast<TTiffSource*>(handle);
    // SeekInMemory lets the position go past the end, so this test must come before the
    // subtraction, which is unsigned and would wrap. A read across the end gives what is left: 4
    // bytes asked for at position 8 of 10 return 2.
    if (source.Position >= source.Bytes.size() || size < 0) return 0;
    const auto length = std::min<toff_t>(static_cast<toff_t>(size), source.Bytes.size() - source.Position);
    std::memcpy(into, source.Bytes.data() + source.Position, length);
    source.Position += length;
    return static_cast<tmsize_t>(length);
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t) { return 0; }

toff_t SeekInMemory(thandle_t handle, toff_t offset, int whence)
{
    auto& source = *static_cast<TTiffSource*>(handle);
    // toff_t is unsigned: a negative offset from the current position or the end arrives wrapped,
    // and the addition wraps it back to the right place.
    const toff_t base = whence == SEEK_CUR ? source.Position : whence == SEEK_END ? source.Bytes.size() : 0;
    source.Position = base + offset;
    return source.Position;
}

int CloseNothing(thandle_t) { return 0; }

toff_t SizeOfMemory(thandle_t handle) { return static_cast<TTiffSource*>(handle)->Bytes.size(); }

int MapMemory(thandle_t handle, void** base, toff_t* size)
{
    auto& source = *static_cast<TTiffSource*>(handle);
    *base = const_cast<char*>(source.Bytes.data());
    *size = source.Bytes.size();
    return 1;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

// The name libtiff puts before some of its messages, which are about the one file read anyway.
constexpr std::string_view HandleName = "photo";

// Later errors are dropped. A kept message is never empty because of its "TIFF: " prefix, so
// DecodeTiff can take an empty Message to mean that no error came. Returning 1 tells libtiff not
// to go on to the process-wide handler.
int KeepFirstError(TIFF*, void* handle, const char*, const char* format, va_list arguments)
{
    auto& source = *static_cast<TTiffSource*>(handle);
    if (source.Message.empty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, arguments);
        std::string_view message = text;
        // The prefix is the name with a colon and a space, 7 characters: "photo: Bad data" is kept
        // as "TIFF: Bad data".
        if (message.substr(0, HandleName.size() + 2) == std::string(HandleName) + ": ") message.remove_prefix(HandleName.size() + 2);
        source.Message = "TIFF: " + std::string(message);
    }
    return 1;
}

int PassOverWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TCloseTiff {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// What ReadLayout found and the later steps rely on. SamplesPerPixel counts extra channels such as
// alpha too, and Photometric is what the decoded samples hold, which for JPEG's YCbCr is not what
// the file's tag says.
struct TLayout {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint16_t Bits = 0;
    std::uint16_t SamplesPerPixel = 0;
    std::uint16_t Photometric = 0;
    bool Planar = false;
};

// Deflate has two codes in TIFF, the registered one and an older one, for the same zlib data.
bool AcceptedCompression(std::uint16_t compression)
{
    return compression == COMPRESSION_NONE || compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE ||
           compression == COMPRESSION_DEFLATE || compression == COMPRESSION_JPEG;
}

// The layout, or why it is refused.
std::optional<std::string> ReadLayout(TIFF* tiff, TLayout& layout)
{
    std::uint16_t compression = COMPRESSION_NONE;
    std::uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.Width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.Height);
    // The defaulted calls fill in TIFF's own default where a tag is absent. A missing bit depth
    // thus becomes 1 and is refused below, and missing samples per pixel become 1.
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.Bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.SamplesPerPixel);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.Photometric)) return "TIFF: no photometric interpretation";
    layout.Planar = planar == PLANARCONFIG_SEPARATE;

    // The size is judged before any buffer is sized from it.
    if (auto problem = UnacceptableSize(layout.Width, layout.Height)) return problem;
    if (!AcceptedCompression(compression)) return "TIFF: compression " + std::to_string(compression) + " is not supported";
    if (layout.Bits != 8 && layout.Bits != 16) return "TIFF: " + std::to_string(layout.Bits) + " bits a sample are not supported";
    if (sampleFormat != SAMPLEFORMAT_UINT) return std::string("TIFF: only unsigned integer samples are supported");
    // This must be set before ReadSamples asks for the strip or tile size, since it changes the
    // decoded size from subsampled YCbCr to full RGB. YCbCr under another compression keeps its
    // photometric value and is refused below.
    if (layout.Photometric == PHOTOMETRIC_YCBCR && compression == COMPRESSION_JPEG) {
        // JPEG's own YCbCr, which libjpeg turns into RGB.
        TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        layout.Photometric = PHOTOMETRIC_RGB;
    }
    // Extra samples are let through here, so grey with alpha (2) and RGB with alpha (4) pass;
    // DecodeTiff leaves the extras out when it copies.
    const bool grey = layout.Photometric == PHOTOMETRIC_MINISBLACK && layout.SamplesPerPixel >= 1;
    const bool rgb = layout.Photometric == PHOTOMETRIC_RGB && layout.SamplesPerPixel >= 3;
    if (!grey && !rgb) return "TIFF: photometric interpretation " + std::to_string(layout.Photometric) + " with " +
                              std::to_string(layout.SamplesPerPixel) + " samples a pixel is not supported";
    return std::nullopt;
}

// Why the strips or tiles do not all lie within the file, or nothing.
std::optional<std::string> DataOutsideFile(TIFF* tiff, std::uint64_t fileSize)
{
    const std::uint32_t count = TIFFNumberOfStrips(tiff) ? TIFFNumberOfStrips(tiff) : TIFFNumberOfTiles(tiff);
    for (std::uint32_t i = 0; i < count; ++i) {
        int failed = 0;
        const std::uint64_t offset = TIFFGetStrileOffsetWithErr(tiff, i, &failed);
        const std::uint64_t length = TIFFGetStrileByteCountWithErr(tiff, i, &failed);
        // Comparing the length with what remains after the offset avoids a sum that could wrap. In
        // a file of 1000 bytes, 200 bytes at offset 900 are refused, as only 100 remain.
        if (failed || offset > fileSize || length > fileSize - offset) return std::string("the TIFF data ends early");
    }
    return std::nullopt;
}

// Places a decoded strip or tile (`blockWidth` pixels a row, `rows` rows, all channels or only
// `plane`) at column x0, row y0 of the image, which holds every channel interleaved.
void Place(const TLayout& layout, const std::vector<std::uint8_t>& block, std::uint32_t blockWidth, std::uint32_t rows, std::uint32_t x0,
           std::uint32_t y0, std::optional<std::uint16_t> plane, std::vector<std::uint16_t>& image)
{
    const std::size_t channels = layout.SamplesPerPixel;
    const std::size_t blockChannels = plane ? 1 : channels;
    // Tiles at the right and bottom edges are padded to full size, and the padding is cut off
    // here: in an image 100 wide, the 64-wide tile at x0 = 64 gives 36 columns. x0 and y0 must lie
    // inside the image, or the unsigned subtraction wraps.
    const std::uint32_t columns = std::min(blockWidth, layout.Width - x0);
    rows = std::min(rows, layout.Height - y0);
    for (std::uint32_t r = 0; r < rows; ++r) {
        for (std::uint32_t x = 0; x < columns; ++x) {
            for (std::size_t c = 0; c < blockChannels; ++c) {
                // The step from row to row is the full blockWidth, not the clipped columns,
                // because the padding is still in the block.
                const std::size_t from = (std::size_t{r} * blockWidth + x) * blockChannels + c;
                std::uint16_t sample = 0;
                // libtiff has already put 16-bit samples into the machine's byte order, so the two
                // bytes are copied as they are.
                if (layout.Bits == 16) std::memcpy(&sample, block.data() + from * 2, 2);
                else sample = block[from];
                // A single plane still lands at the interleaved step: with 3 channels and a width
                // of 100, plane 2 at row 1, column 5 goes to (100 + 5) * 3 + 2 = 317.
                const std::size_t to = ((std::size_t{y0} + r) * layout.Width + x0 + x) * channels + (plane ? *plane : c);
                image[to] = sample;
            }
        }
    }
}

// Decodes every strip or tile into `image`; false when one cannot be.
bool ReadSamples(TIFF* tiff, const TLayout& layout, std::vector<std::uint16_t>& image)
{
    image.assign(std::size_t{layout.Width} * layout.Height * layout.SamplesPerPixel, 0);
    // With separate planes each channel has its own full set of strips or tiles, so the image is
    // walked once for each channel; otherwise one pass brings all of them.
    const std::uint16_t planes = layout.Planar ? layout.SamplesPerPixel : 1;
    const auto planeOf = [&](std::uint16_t p) { return layout.Planar ? std::optional<std::uint16_t>(p) : std::nullopt; };
    std::vector<std::uint8_t> block;
    if (TIFFIsTiled(tiff)) {
        std::uint32_t tileWidth = 0;
        std::uint32_t tileLength = 0;
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength);
        block.resize(static_cast<std::size_t>(TIFFTileSize(tiff)));
        for (std::uint16_t p = 0; p < planes; ++p)
            for (std::uint32_t y = 0; y < layout.Height; y += tileLength)
                for (std::uint32_t x = 0; x < layout.Width; x += tileWidth) {
                    // The size -1 asks for the whole tile, which the block was sized to hold; the
                    // one block is used again for each tile.
                    if (TIFFReadEncodedTile(tiff, TIFFComputeTile(tiff, x, y, 0, p), block.data(), -1) < 0) return false;
                    Place(layout, block, tileWidth, tileLength, x, y, planeOf(p), image);
                }
        return true;
    }
    std::uint32_t rowsPerStrip = layout.Height;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // TIFF's default is the largest 32-bit number, meaning one strip for everything. Cutting it to
    // the height also keeps the rounding up below from overflowing. The height must be at least 1
    // for the clamp's range to be valid.
    rowsPerStrip = std::clamp<std::uint32_t>(rowsPerStrip, 1, layout.Height);
    // 100 rows in strips of 32 make 131 / 32 = 4 strips; Place cuts the last to its 4 rows.
    const std::uint32_t stripsPerPlane = (layout.Height + rowsPerStrip - 1) / rowsPerStrip;
    block.resize(static_cast<std::size_t>(TIFFStripSize(tiff)));
    for (std::uint16_t p = 0; p < planes; ++p)
        for (std::uint32_t s = 0; s < stripsPerPlane; ++s) {
            // Strips are numbered plane after plane: with 4 to a plane, strip 2 of plane 1 is
            // number 6.
            if (TIFFReadEncodedStrip(tiff, p * stripsPerPlane + s, block.data(), -1) < 0) return false;
            Place(layout, block, layout.Width, rowsPerStrip, 0, s * rowsPerStrip, planeOf(p), image);
        }
    return true;
}

} // namespace

// Reads the first image of the file only. The photo is not touched until every check has passed
// and all samples are decoded, so a refusal leaves it as it was.
std::optional<std::string> DecodeTiff(std::string_view bytes, TDecodedPhoto& photo)
{
    TTiffSource source;
    source.Bytes = bytes;
    std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    // The handlers are set before opening, so that an error while the file is being opened is kept
    // as well.
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepFirstError, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), PassOverWarning, &source);
    // In the mode, "m" turns libtiff's memory mapping off, so the data come through ReadFromMemory
    // and SeekInMemory. The pointer is declared after source and so closes before source goes.
    std::unique_ptr<TIFF, TCloseTiff> tiff(TIFFClientOpenExt(std::string(HandleName).c_str(), "rm", &source, ReadFromMemory, WriteNothing, SeekInMemory, CloseNothing,
                                                            SizeOfMemory, MapMemory, UnmapNothing, options.get()));
    if (!tiff) return source.Message.empty() ? std::string("TIFF: the file cannot be opened") : source.Message;

    TLayout layout;
    if (auto problem = ReadLayout(tiff.get(), layout)) return problem;
    if (auto problem = DataOutsideFile(tiff.get(), bytes.size())) return problem;
    std::vector<std::uint16_t> samples;
    // A kept error refuses the photo even when every strip or tile was reported as read.
    if (!ReadSamples(tiff.get(), layout, samples) || !source.Message.empty())
        return source.Message.empty() ? std::string("TIFF: a strip or tile cannot be decoded") : source.Message;

    photo.Exif = ReadExifFromTiffStructure(bytes);
    // Samples are not rescaled: 8-bit ones stay 0 to 255 in their 16-bit places, and this field
    // tells the range.
    photo.BitsPerChannel = layout.Bits;
    photo.Image.Width = static_cast<int>(layout.Width);
    photo.Image.Height = static_cast<int>(layout.Height);
    photo.Image.Channels = 3;
    const std::size_t pixels = std::size_t{layout.Width} * layout.Height;
    photo.Image.Samples.resize(pixels * 3);
    const bool grey = layout.Photometric == PHOTOMETRIC_MINISBLACK;
    // Grey repeats its first sample three times; RGB takes the first three and skips the rest.
    // With alpha, the green of pixel 2 comes from samples[2 * 4 + 1] and goes to place 7.
    for (std::size_t i = 0; i < pixels; ++i)
        for (std::size_t c = 0; c < 3; ++c) photo.Image.Samples[i * 3 + c] = samples[i * layout.SamplesPerPixel + (grey ? 0 : c)];
    return std::nullopt;
}
