/*
 * Encodes test images to JPEG, PNG and TIFF in memory through libjpeg, libpng and libtiff. Each
 * encoder sets up its library with callbacks, hands over the pixels and returns the collected
 * bytes, or throws std::runtime_error if the library reported a failure. The JPEG and PNG paths
 * leave the library by longjmp, so whatever needs a destructor lives in the outer function, which
 * calls setjmp, and the compressing function only borrows it. The TIFF path has no jumps: its
 * callbacks share one sink that holds the file, the position and the first error, which is looked
 * at after the file is closed.
 */
#include "PhotoEncoders.h"

#include "ExifWriter.h"

#include <algorithm>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

namespace {

// ---- JPEG

struct TJpegFailure {
    // First member by need: JpegLeave casts libjpeg's pointer to this manager to the whole struct.
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

// libjpeg must not get control back after a fatal error, so this jumps to the setjmp in
// EncodeJpeg.
[[noreturn]] void JpegLeave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<TJpegFailure*>(info->err)->Jump, 1);
}

// Keeps libjpeg's warnings and trace messages off stderr.
void JpegSilent(j_common_ptr, int) {}

J_COLOR_SPACE JpegSpace(TJpegColour colour)
{
    switch (colour) {
    case TJpegColour::Rgb: return JCS_RGB;
    case TJpegColour::Grey: return JCS_GRAYSCALE;
    case TJpegColour::Cmyk: return JCS_CMYK;
    }
    // Reached only by a value outside the enum.
    return JCS_UNKNOWN;
}

// In a frame that owns nothing, for libjpeg's jump.
void CompressJpeg(jpeg_compress_struct& info, const TTestImage& image, const TJpegOptions& options, const std::string& exif,
                  std::vector<JSAMPLE>& samples, unsigned char*& buffer, unsigned long& size)
{
    // With a null buffer and size 0, libjpeg allocates the memory itself and enlarges it as
    // needed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.Width);
    info.image_height = static_cast<JDIMENSION>(image.Height);
    info.input_components = image.Channels;
    info.in_color_space = JpegSpace(options.Colour);
    // Chooses the file's colour space and sampling from in_color_space; called later, it would
    // undo the settings below.
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation values to 255, as baseline JPEG requires.
    jpeg_set_quality(&info, options.Quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    if (options.Colour == TJpegColour::Rgb) {
        // 4:2:0: luminance at full resolution, both chroma channels at half in each direction.
        info.comp_info[0].h_samp_factor = 2;
        info.comp_info[0].v_samp_factor = 2;
        // Only RGB input is turned into luminance and chroma; grey has one component and CMYK is
        // stored as it is.
        for (int c = 1; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    // The scan script depends on the number of components, which jpeg_set_defaults has set by now.
    if (options.Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // The marker has to stand between the start of compression and the first row.
    if (!exif.empty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()), static_cast<unsigned>(exif.size()));
    const std::size_t rowSamples = static_cast<std::size_t>(image.Width) * image.Channels;
    // libjpeg takes 8-bit samples, so the image is narrowed into the caller's vector, which a jump
    // out of this frame leaves intact.
    samples.resize(image.Samples.size());
    std::transform(image.Samples.begin(), image.Samples.end(), samples.begin(), [](std::uint16_t s) { return static_cast<JSAMPLE>(s & 0xFF); });
    while (info.next_scanline < info.image_height) {
        JSAMPROW row[1] = {samples.data() + info.next_scanline * rowSamples};
        jpeg_write_scanlines(&info, row, 1);
    }
    // Writes what is still pending and stores the final address and length in `buffer` and `size`.
    jpeg_finish_compress(&info);
}

// ---- PNG

[[noreturn]] void PngLeave(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngSilent(png_structp, png_const_charp) {}

// libpng calls this for each piece of output; the io pointer is the string given to
// png_set_write_fn.
void PngAppend(png_structp png, png_bytep data, std::size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Does nothing but must be passed: without a flush function libpng falls back on its own, which
// takes the io pointer for a FILE.
void PngFlush(png_structp) {}

int PngColourType(TPngColour colour)
{
    switch (colour) {
    case TPngColour::Grey: return PNG_COLOR_TYPE_GRAY;
    case TPngColour::GreyAlpha: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case TPngColour::Rgb: return PNG_COLOR_TYPE_RGB;
    case TPngColour::Rgba: return PNG_COLOR_TYPE_RGB_ALPHA;
    case TPngColour::Palette: return PNG_COLOR_TYPE_PALETTE;
    }
    // Not a PNG colour type, so png_set_IHDR fails on it.
    return -1;
}

void CompressPng(png_structp png, png_infop info, const TTestImage& image, TPngColour colour, int bits, const std::vector<std::uint8_t>& palette,
                 std::vector<png_color>& entries, std::vector<png_byte>& row, std::string& bytes)
{
    png_set_write_fn(png, &bytes, PngAppend, PngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width), static_cast<png_uint_32>(image.Height), bits, PngColourType(colour),
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colour == TPngColour::Palette) {
        // Takes whole triples only: 7 bytes give 2 entries and the last byte is dropped.
        for (std::size_t i = 0; i + 2 < palette.size(); i += 3) entries.push_back({palette[i], palette[i + 1], palette[i + 2]});
        png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
    }
    png_set_compression_level(png, 6);
    // Writes the header and palette, so everything set on `info` must come before it.
    png_write_info(png, info);
    const std::size_t rowSamples = static_cast<std::size_t>(image.Width) * image.Channels;
    row.resize(rowSamples * (bits == 16 ? 2 : 1));
    for (int y = 0; y < image.Height; ++y) {
        for (std::size_t i = 0; i < rowSamples; ++i) {
            const std::uint16_t sample = image.Samples[y * rowSamples + i];
            // PNG stores 16-bit samples high byte first: 0x1234 becomes 12 34 on any machine.
            if (bits == 16) {
                row[2 * i] = static_cast<png_byte>(sample >> 8);
                row[2 * i + 1] = static_cast<png_byte>(sample & 0xFF);
            } else {
                row[i] = static_cast<png_byte>(sample & 0xFF);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
}

// ---- TIFF

struct TTiffSink {
    std::string Bytes;
    toff_t Position = 0;
    std::string Error;
};

tmsize_t TiffRead(thandle_t handle, void* into, tmsize_t size)
{
    auto& sink = *static_cast<TTiffSink*>(handle);
    // At or past the end nothing is read; this also keeps the subtraction below from wrapping
    // round.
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
    // Overwrites in place where bytes exist and grows only for the rest, with zeros in any gap: 4
    // bytes written at 10 into an 8-byte file make 14, with bytes 8 and 9 zero.
    if (sink.Bytes.size() < sink.Position + length) sink.Bytes.resize(sink.Position + length);
    std::memcpy(sink.Bytes.data() + sink.Position, from, length);
    sink.Position += length;
    return size;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto& sink = *static_cast<TTiffSink*>(handle);
    const toff_t base = whence == SEEK_CUR ? sink.Position : whence == SEEK_END ? sink.Bytes.size() : 0;
    // toff_t is unsigned, so a negative offset arrives as a huge number and the sum wraps to the
    // right place. Seeking does not grow the file.
    sink.Position = base + offset;
    return sink.Position;
}

// The sink belongs to EncodeTiff, so there is nothing to release.
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t handle) { return static_cast<TTiffSink*>(handle)->Bytes.size(); }
// 0 tells libtiff that the file cannot be mapped, so that it uses TiffRead instead.
int TiffMapNothing(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmapNothing(thandle_t, void*, toff_t) {}

int TiffKeepError(TIFF*, void* handle, const char*, const char* format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    auto& sink = *static_cast<TTiffSink*>(handle);
    // Later errors are often consequences of the first, so only that one is kept, cut to 511
    // characters.
    if (sink.Error.empty()) sink.Error = text;
    // Non-zero marks the message as handled and keeps it from libtiff's global handler, which
    // would print it.
    return 1;
}

int TiffSilent(TIFF*, void*, const char*, const char*, va_list) { return 1; }

std::uint16_t TiffCompression(TTiffCompression compression)
{
    switch (compression) {
    case TTiffCompression::None: return COMPRESSION_NONE;
    // The registered Deflate code, not the older COMPRESSION_DEFLATE.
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
    // A negative plane means all channels interleaved, otherwise that channel alone.
    const int channels = plane < 0 ? image.Channels : 1;
    const int bytes = bits / 8;
    // Starts as zeros, and the loops stop at the image's edge: a 16-wide tile at column 16 of a
    // 20-wide image gets 4 columns of samples and 12 of zeros.
    std::vector<std::uint8_t> block(static_cast<std::size_t>(width) * rows * channels * bytes, 0);
    for (int r = 0; r < rows && y0 + r < image.Height; ++r)
        for (int x = 0; x < width && x0 + x < image.Width; ++x)
            for (int c = 0; c < channels; ++c) {
                // The image is always interleaved, so a single plane is picked out by stepping
                // over Channels samples a pixel.
                const std::size_t from = (static_cast<std::size_t>(y0 + r) * image.Width + x0 + x) * image.Channels + (plane < 0 ? c : plane);
                const std::uint16_t sample = bits == 16 ? image.Samples[from] : static_cast<std::uint16_t>(image.Samples[from] & 0xFF);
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
    // Must come before the JPEG settings below, which libtiff knows only once the JPEG codec is
    // chosen.
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, TiffCompression(options.Compression));
    const bool jpeg = options.Compression == TTiffCompression::Jpeg;
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, image.Channels == 1 ? PHOTOMETRIC_MINISBLACK : jpeg ? PHOTOMETRIC_YCBCR : PHOTOMETRIC_RGB);
    if (jpeg) {
        TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, 90);
        // Lets libtiff take RGB samples and do the conversion to YCbCr itself; without it the
        // blocks would have to be YCbCr already.
        if (image.Channels == 3) TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    }
    // Tiles and strips exclude each other; TiffData makes the same choice by the same test.
    if (options.TileSize > 0) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, static_cast<std::uint32_t>(options.TileSize));
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, static_cast<std::uint32_t>(options.TileSize));
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(options.RowsPerStrip));
    }
    if (options.Orientation) TIFFSetField(tiff, TIFFTAG_ORIENTATION, static_cast<std::uint16_t>(*options.Orientation));
    if (options.Make) TIFFSetField(tiff, TIFFTAG_MAKE, options.Make->c_str());
    if (options.Model) TIFFSetField(tiff, TIFFTAG_MODEL, options.Model->c_str());
}

// Writes the blocks plane by plane. The results of the write calls are not looked at here: libtiff
// reports errors to TiffKeepError, and EncodeTiff checks the sink.
void TiffData(TIFF* tiff, const TTestImage& image, const TTiffOptions& options)
{
    const int planes = options.Planar ? image.Channels : 1;
    for (int p = 0; p < planes; ++p) {
        const int plane = options.Planar ? p : -1;
        if (options.TileSize > 0) {
            for (int y = 0; y < image.Height; y += options.TileSize)
                for (int x = 0; x < image.Width; x += options.TileSize) {
                    // Tiles at the right and bottom edge keep their full size, as TIFF requires,
                    // with zeros beyond the image.
                    auto block = Block(image, options.Bits, x, y, options.TileSize, options.TileSize, plane);
                    TIFFWriteEncodedTile(tiff, TIFFComputeTile(tiff, x, y, 0, static_cast<std::uint16_t>(p)), block.data(),
                                         static_cast<tmsize_t>(block.size()));
                }
        } else {
            // Rounds up, and needs RowsPerStrip above 0: 20 rows in strips of 8 make 3 strips of
            // 8, 8 and 4 rows.
            const int strips = (image.Height + options.RowsPerStrip - 1) / options.RowsPerStrip;
            for (int s = 0; s < strips; ++s) {
                const int rows = std::min(options.RowsPerStrip, image.Height - s * options.RowsPerStrip);
                auto block = Block(image, options.Bits, 0, s * options.RowsPerStrip, image.Width, rows, plane);
                // Separate planes number their strips one plane after another: with 3 strips a
                // plane, strip 1 of plane 2 is number 7.
                TIFFWriteEncodedStrip(tiff, static_cast<std::uint32_t>(p * strips + s), block.data(), static_cast<tmsize_t>(block.size()));
            }
        }
    }
}

} // namespace

std::string EncodeJpeg(const TTestImage& image, const TJpegOptions& options)
{
    jpeg_compress_struct info{};
    TJpegFailure failure{};
    // The defaults come first, since they would overwrite the two handlers set next.
    info.err = jpeg_std_error(&failure.Manager);
    failure.Manager.error_exit = JpegLeave;
    failure.Manager.emit_message = JpegSilent;
    // Built before setjmp, like `samples`, so that no jump passes over a live destructor.
    const std::string exif = ExifSegment(options.Exif);
    std::vector<JSAMPLE> samples;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool done = false;
    if (setjmp(failure.Jump) == 0) {
        jpeg_create_compress(&info);
        CompressJpeg(info, image, options, exif, samples, buffer, size);
        done = true;
    }
    // Runs after success and failure alike; the output buffer is not libjpeg's to free and is
    // copied before it is released below.
    jpeg_destroy_compress(&info);
    std::string bytes = done ? std::string(reinterpret_cast<const char*>(buffer), size) : std::string();
    std::free(buffer);
    if (!done) throw std::runtime_error("EncodeJpeg: libjpeg failed");
    return bytes;
}

std::string EncodeJpeg(const TRgb8Image& image, int quality, const TPhotoExif& exif)
{
    // Each byte becomes a 16-bit sample and is narrowed back unchanged when compressed.
    TTestImage samples{image.Width, image.Height, 3, std::vector<std::uint16_t>(image.Rgb.begin(), image.Rgb.end())};
    TJpegOptions options;
    options.Quality = quality;
    options.Exif = exif;
    return EncodeJpeg(samples, options);
}

std::string EncodePng(const TTestImage& image, TPngColour colour, int bits, const std::vector<std::uint8_t>& palette)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngLeave, PngSilent);
    png_infop info = png_create_info_struct(png);
    // The vectors and the string are made before setjmp and lent to CompressPng, so they are
    // destroyed normally after a jump.
    std::vector<png_color> entries;
    std::vector<png_byte> row;
    std::string bytes;
    bool done = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        CompressPng(png, info, image, colour, bits, palette, entries, row, bytes);
        done = true;
    }
    // Frees both structures on either path, before the throw.
    png_destroy_write_struct(&png, &info);
    if (!done) throw std::runtime_error("EncodePng: libpng failed");
    return bytes;
}

std::string EncodeTiff(const TTestImage& image, const TTiffOptions& options)
{
    // Must outlive the TIFF handle, whose callbacks all write to it.
    TTiffSink sink;
    std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> openOptions(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    // Handlers set for this one handle leave libtiff's global ones alone and tie each message to
    // this sink.
    TIFFOpenOptionsSetErrorHandlerExtR(openOptions.get(), TiffKeepError, &sink);
    TIFFOpenOptionsSetWarningHandlerExtR(openOptions.get(), TiffSilent, &sink);
    TIFF* tiff = TIFFClientOpenExt("test", "wl", &sink, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMapNothing, TiffUnmapNothing,
                                   openOptions.get());
    if (!tiff) throw std::runtime_error("EncodeTiff: " + sink.Error);
    TiffFields(tiff, image, options);
    TiffData(tiff, image, options);
    // Closing writes the image's directory through the sink, so the error check and the bytes must
    // wait until after it.
    TIFFClose(tiff);
    if (!sink.Error.empty()) throw std::runtime_error("EncodeTiff: " + sink.Error);
    return sink.Bytes;
}
