// PNG of every colour type, through libpng.
#include "PhotoEncoders.h"

#include <csetjmp>
#include <stdexcept>

#include <png.h>

namespace {

// libpng requires that its error handler does not return. The jump lands at the setjmp in
// EncodePng, and the message is dropped.
[[noreturn]] void PngLeave(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngSilent(png_structp, png_const_charp) {}

// The pointer libpng hands back is the string that CompressPng registered with png_set_write_fn,
// so the file grows in memory piece by piece.
void PngAppend(png_structp png, png_bytep data, std::size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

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
    return -1;
}

// Holds the libpng calls that may jump out. The vectors and the string belong to EncodePng,
// because a jump skips the destructors of this function and a container declared here would not be
// freed.
void CompressPng(png_structp png, png_infop info, const TTestImage& image, TPngColour colour, int bits, const std::vector<std::uint8_t>& palette,
                 std::vector<png_color>& entries, std::vector<png_byte>& row, std::string& bytes)
{
    png_set_write_fn(png, &bytes, PngAppend, PngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width), static_cast<png_uint_32>(image.Height), bits, PngColourType(colour),
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (colour == TPngColour::Palette) {
        // Three bytes make one entry, and the bound leaves out an incomplete last one: 9 bytes
        // give 3 entries, and so would 10.
        for (std::size_t i = 0; i + 2 < palette.size(); i += 3) entries.push_back({palette[i], palette[i + 1], palette[i + 2]});
        png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));
    }
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    const std::size_t rowSamples = static_cast<std::size_t>(image.Width) * image.Channels;
    row.resize(rowSamples * (bits == 16 ? 2 : 1));
    for (int y = 0; y < image.Height; ++y) {
        for (std::size_t i = 0; i < rowSamples; ++i) {
            const std::uint16_t sample = image.Samples[y * rowSamples + i];
            if (bits == 16) {
                // PNG stores 16-bit samples with the most significant byte first, so 0x1234 is
                // written as 0x12, 0x34 on each platform.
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

} // namespace

std::string EncodePng(const TTestImage& image, TPngColour colour, int bits, const std::vector<std::uint8_t>& palette)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngLeave, PngSilent);
    png_infop info = png_create_info_struct(png);
    std::vector<png_color> entries;
    std::vector<png_byte> row;
    std::string bytes;
    bool done = false;
    // setjmp returns 0 at first and nonzero after a jump from PngLeave. In that case done is still
    // false, and both paths meet at the clean-up before the exception is thrown.
    if (setjmp(png_jmpbuf(png)) == 0) {
        CompressPng(png, info, image, colour, bits, palette, entries, row, bytes);
        done = true;
    }
    png_destroy_write_struct(&png, &info);
    if (!done) throw std::runtime_error("EncodePng: libpng failed");
    return bytes;
}
