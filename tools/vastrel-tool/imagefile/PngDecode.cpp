// PNG through libpng. Its errors leave through the error function, which must not return: it jumps
// back here with the message kept. Its warnings (an unknown or odd ancillary chunk) do not touch the
// pixels and are passed over.
#include "tools/vastrel-tool/imagefile/PhotoDecoders.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

namespace {

struct TPngSource {
    std::string_view Bytes;
    std::size_t Read = 0;
    std::string Message;
};

constexpr char EndsEarly[] = "the PNG data ends early";

void ReadFromMemory(png_structp png, png_bytep into, std::size_t length)
{
    auto& source = *static_cast<TPngSource*>(png_get_io_ptr(png));
    if (source.Bytes.size() - source.Read < length) png_error(png, EndsEarly);
    std::memcpy(into, source.Bytes.data() + source.Read, length);
    source.Read += length;
}

[[noreturn]] void LeaveWithError(png_structp png, png_const_charp message)
{
    auto& source = *static_cast<TPngSource*>(png_get_error_ptr(png));
    source.Message = std::strcmp(message, EndsEarly) == 0 ? std::string(EndsEarly) : std::string("PNG: ") + message;
    png_longjmp(png, 1);
}

void PassOverWarning(png_structp, png_const_charp) {}

// The steps between setjmp and the end of decoding, in a frame of their own: when libpng jumps out,
// it skips only this frame, whose objects own nothing; what it fills belongs to the caller.
void Decode(png_structp png, png_infop info, TDecodedPhoto& photo, std::vector<png_byte>& rows, std::vector<png_bytep>& rowPointers,
            std::string& refusal)
{
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (auto problem = UnacceptableSize(width, height)) {
        refusal = std::move(*problem);
        return;
    }
    const int bits = png_get_bit_depth(png, info);
    const int colour = png_get_color_type(png, info);
    // Every layout to RGB of 8 or 16 bits: palettes looked up, small grey depths spread over 8 bits,
    // grey repeated, alpha dropped.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && bits < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // A palette's or grey's transparent entry becomes alpha on the way, so alpha is always dropped.
    png_set_strip_alpha(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_channels(png, info) != 3) {
        refusal = "PNG: an unsupported layout of colour type " + std::to_string(colour);
        return;
    }

    const std::size_t rowBytes = png_get_rowbytes(png, info);
    rows.resize(rowBytes * height);
    rowPointers.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rowPointers[y] = rows.data() + y * rowBytes;
    png_read_image(png, rowPointers.data());
    png_read_end(png, info);

    png_uint_32 exifLength = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png, info, &exifLength, &exif) != 0)
        photo.Exif = ReadExifFromTiffStructure(std::string_view(reinterpret_cast<const char*>(exif), exifLength));

    photo.BitsPerChannel = bits == 16 ? 16 : 8;
    photo.Image.Width = static_cast<int>(width);
    photo.Image.Height = static_cast<int>(height);
    photo.Image.Channels = 3;
    const std::size_t samples = std::size_t{width} * height * 3;
    photo.Image.Samples.resize(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        // Sixteen-bit samples are stored most significant byte first.
        photo.Image.Samples[i] = bits == 16 ? static_cast<std::uint16_t>(rows[2 * i] << 8 | rows[2 * i + 1]) : rows[i];
    }
}

} // namespace

std::optional<std::string> DecodePng(std::string_view bytes, TDecodedPhoto& photo)
{
    TPngSource source;
    source.Bytes = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, LeaveWithError, PassOverWarning);
    if (!png) return std::string("PNG: out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::string("PNG: out of memory");
    }
    std::vector<png_byte> rows;
    std::vector<png_bytep> rowPointers;
    std::string refusal;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, ReadFromMemory);
        Decode(png, info, photo, rows, rowPointers, refusal);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!refusal.empty()) return refusal;
    if (!source.Message.empty()) return source.Message;
    return std::nullopt;
}
