// TIFF as raw converters write it, through libtiff, into memory.
#include "PhotoEncoders.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <tiffio.h>

namespace {

// The file in memory, shared by the callbacks below through the handle libtiff passes back.
// Position is the one place for both reading and writing, and Error keeps the first message for
// EncodeTiff to throw.
struct TTiffSink {
    std::string Bytes;
    toff_t Position = 0;
    std::string Error;
};

// Gives fewer bytes than asked near the end and 0 at or beyond it. A file being written needs
// reading too, as libtiff goes back to directories it has already written.
tmsize_t TiffRead(thandle_t handle, void* into, tmsize_t size)
{
    auto& sink = *static_cast<TTiffSink*>(handle);
    if (sink.Position >= sink.Bytes.size()) return 0;
    const auto length = std::min<toff_t>(static_cast<toff_t>(size), sink.Bytes.size() - sink.Position);
    std::memcpy(into, sink.Bytes.data() + sink.Position, length);
    sink.Position += length;
    return static_cast<tmsize_t>(length);
}

tmsize_t TiffWrite(thandle_t handle, void* from, tmsize_t size)
{
    auto& sink = *static_cast<TTiffSink*>(handle);
    const auto length = static_cast<std::size_t>(size);
    // The string grows only when the write passes its end, so going back to patch an offset
    // overwrites in place. If Position lies beyond the end, resize fills the space between with
    // zeros.
    if (sink.Bytes.size() < sink.Position + length) sink.Bytes.resize(sink.Position + length);
    std::memcpy(sink.Bytes.data() + sink.Position, from, length);
    sink.Position += length;
    return size;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto& sink = *static_cast<TTiffSink*>(handle);
    // toff_t is unsigned, so a negative offset arrives as a huge number, and the sum wraps round
    // to the right place. The place may lie beyond the end, as TiffWrite makes room for it.
    const toff_t base = whence == SEEK_CUR ? sink.Position : whence == SEEK_END ? sink.Bytes.size() : 0;
    sink.Position = base + offset;
    return sink.Position;
}

// There is nothing to close: the sink belongs to EncodeTiff and is still read after TIFFClose.
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t handle) { return static_cast<TTiffSink*>(handle)->Bytes.size(); }
// Returning 0 says the file cannot be mapped, so libtiff reads through TiffRead.
int TiffMapNothing(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmapNothing(thandle_t, void*, toff_t) {}

// Keeps the first message, since later ones may be mere consequences of it. Returning 1 tells
// libtiff the error is dealt with, so its global handler does not print it. Longer text is cut to
// fit the buffer.
int TiffKeepError(TIFF*, void* handle, const char*, const char* format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    auto& sink = *static_cast<TTiffSink*>(handle);
    if (sink.Error.empty()) sink.Error = text;
    return 1;
}

int TiffSilent(TIFF*, void*, const char*, const char*, va_list) { return 1; }

std::uint16_t TiffCompression(TTiffCompression compression)
{
    switch (compression) {
    case TTiffCompression::None: return COMPRESSION_NONE;
    case TTiffCompression::Deflate: return COMPRESSION_ADOBE_DEFLATE;
    case TTiffCompression::Lzw: return COMPRESSION_LZW;
    case TTiffCompression::Jpeg: return COMPRESSION_JPEG;
    }
    return COMPRESSION_NONE;
}

// The samples of a block of the image (`width` x `rows` from column x0, row y0; all channels or one
// plane), in the bits the file has, zero beyond the image's edge.
std::vector<std::uint8_t> Block(const TTestImage& image, int bits, int x0, int y0, int width, int rows, int plane)
{
    // A negative plane means interleaved samples with all channels; otherwise the block holds that
    // one channel.
    const int channels = plane < 0 ? image.Channels : 1;
    const int bytes = bits / 8;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(width) * rows * channels * bytes, 0);
    // The loops stop at the image's edge, and the zeros set above remain beyond it. With tiles of
    // 16 and a width of 21, the tile at x0 = 16 has 5 columns of samples and 11 of zeros.
    for (int r = 0; r < rows && y0 + r < image.Height; ++r)
        for (int x = 0; x < width && x0 + x < image.Width; ++x)
            for (int c = 0; c < channels; ++c) {
                const std::size_t from = (static_cast<std::size_t>(y0 + r) * image.Width + x0 + x) * image.Channels + (plane < 0 ? c : plane);
                const std::uint16_t sample = bits == 16 ? image.Samples[from] : static_cast<std::uint16_t>(image.Samples[from] & 0xFF);
                // The bytes go in the machine's own order, also for a big-endian file: libtiff
                // expects that and swaps them itself where the file's order differs.
                std::memcpy(block.data() + ((static_cast<std::size_t>(r) * width + x) * channels + c) * bytes, &sample, bytes);
            }
    return block;
}

void TiffFields(TIFF* tiff, const TTestImage& image, const TTiffOptions& options)
{
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(image.Width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(image.Height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, static_cast<std::uint16_t>(options.Bits));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, static_cast<std::uint16_t>(image.Channels));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, options.Planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    // The compression has to be set before the JPEG and predictor fields below, because libtiff
    // knows those only once their codec is chosen.
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, TiffCompression(options.Compression));
    const bool jpeg = options.Compression == TTiffCompression::Jpeg;
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, image.Channels == 1 ? PHOTOMETRIC_MINISBLACK : jpeg ? PHOTOMETRIC_YCBCR : PHOTOMETRIC_RGB);
    if (jpeg) {
        TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, 90);
        // Lets the caller hand over RGB samples, which libtiff converts to the YCbCr declared
        // above. Without it the samples would be taken as YCbCr already.
        if (image.Channels == 3) TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    }
    if (options.TileSize > 0) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, static_cast<std::uint32_t>(options.TileSize));
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, static_cast<std::uint32_t>(options.TileSize));
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(options.RowsPerStrip));
    }
    if (options.Predictor) TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    // Optional tags are written only when given, so a test can also make a file that lacks them.
    if (options.Orientation) TIFFSetField(tiff, TIFFTAG_ORIENTATION, static_cast<std::uint16_t>(*options.Orientation));
    if (options.Make) TIFFSetField(tiff, TIFFTAG_MAKE, options.Make->c_str());
    if (options.Model) TIFFSetField(tiff, TIFFTAG_MODEL, options.Model->c_str());
}

void TiffData(TIFF* tiff, const TTestImage& image, const TTiffOptions& options)
{
    // Planar files hold each channel as a full set of strips or tiles, one set after another;
    // interleaved files have a single set.
    const int planes = options.Planar ? image.Channels : 1;
    for (int p = 0; p < planes; ++p) {
        const int plane = options.Planar ? p : -1;
        if (options.TileSize > 0) {
            for (int y = 0; y < image.Height; y += options.TileSize)
                for (int x = 0; x < image.Width; x += options.TileSize) {
                    // A fresh block each time, because libtiff may swap bytes within the buffer it
                    // is given. Edge tiles are passed at full size, as TIFF stores them that way.
                    auto block = Block(image, options.Bits, x, y, options.TileSize, options.TileSize, plane);
                    TIFFWriteEncodedTile(tiff, TIFFComputeTile(tiff, x, y, 0, static_cast<std::uint16_t>(p)), block.data(),
                                         static_cast<tmsize_t>(block.size()));
                }
        } else {
            // Rounded up, so that leftover rows get a strip: 20 rows by 3 make 7 strips, and the
            // last has 20 - 18 = 2 rows. Unlike tiles, that strip is passed at its true height.
            const int strips = (image.Height + options.RowsPerStrip - 1) / options.RowsPerStrip;
            for (int s = 0; s < strips; ++s) {
                const int rows = std::min(options.RowsPerStrip, image.Height - s * options.RowsPerStrip);
                auto block = Block(image, options.Bits, 0, s * options.RowsPerStrip, image.Width, rows, plane);
                // Strips are numbered through the planes: with 6 strips per plane, plane 1 starts
                // at strip 6.
                TIFFWriteEncodedStrip(tiff, static_cast<std::uint32_t>(p * strips + s), block.data(), static_cast<tmsize_t>(block.size()));
            }
        }
    }
}

// The image's directory is written first, then the EXIF directory, whose place the image's
// directory then takes in, rewritten when the file closes.
void TiffExifDirectory(TIFF* tiff, const TTiffOptions& options)
{
    TIFFWriteDirectory(tiff);
    TIFFCreateEXIFDirectory(tiff);
    if (options.ExposureTime) TIFFSetField(tiff, EXIFTAG_EXPOSURETIME, *options.ExposureTime);
    if (options.FNumber) TIFFSetField(tiff, EXIFTAG_FNUMBER, *options.FNumber);
    if (options.Iso) {
        // This tag is a list, so libtiff takes a count and a pointer. It copies the values, so a
        // local variable will do.
        std::uint16_t iso = *options.Iso;
        TIFFSetField(tiff, EXIFTAG_ISOSPEEDRATINGS, 1, &iso);
    }
    std::uint64_t exifPlace = 0;
    TIFFWriteCustomDirectory(tiff, &exifPlace);
    // Makes the image's directory the current one again; otherwise the next field would not go to
    // it.
    TIFFSetDirectory(tiff, 0);
    TIFFSetField(tiff, TIFFTAG_EXIFIFD, exifPlace);
}

} // namespace

std::string EncodeTiff(const TTestImage& image, const TTiffOptions& options)
{
    TTiffSink sink;
    std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> openOptions(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(openOptions.get(), TiffKeepError, &sink);
    TIFFOpenOptionsSetWarningHandlerExtR(openOptions.get(), TiffSilent, &sink);
    // The letter after w picks the byte order, b for big-endian and l for little-endian, so the b
    // does not mean binary here. The handle &sink reaches each callback.
    TIFF* tiff = TIFFClientOpenExt("test", options.BigEndian ? "wb" : "wl", &sink, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMapNothing, TiffUnmapNothing,
                                   openOptions.get());
    if (!tiff) throw std::runtime_error("EncodeTiff: " + sink.Error);
    TiffFields(tiff, image, options);
    TiffData(tiff, image, options);
    if (options.ExposureTime || options.FNumber || options.Iso) TiffExifDirectory(tiff, options);
    // Closing writes what is still pending, so it must come before the bytes are used. The results
    // of the write calls are not looked at, so a failure in them or in closing shows through
    // sink.Error, which is why it is checked last.
    TIFFClose(tiff);
    if (!sink.Error.empty()) throw std::runtime_error("EncodeTiff: " + sink.Error);
    return sink.Bytes;
}
