#include "tools/vastrel-tool/imagefile/PngWrite.h"

#include "tools/vastrel-tool/cli/ToolFiles.h"

#include <csetjmp>
#include <stdexcept>
#include <string>

#include <png.h>
#include <zlib.h>

namespace {

void AppendToString(png_structp png, png_bytep data, std::size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void FlushNothing(png_structp) {}

[[noreturn]] void LeaveWithError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PassOverWarning(png_structp, png_const_charp) {}

// The steps between setjmp and the end of writing, in a frame of their own that owns nothing.
void Write(png_structp png, png_infop info, const TRgb8Image& image, std::string& bytes)
{
    png_set_write_fn(png, &bytes, AppendToString, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width), static_cast<png_uint_32>(image.Height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // zlib's default level, and libpng's choice among all five filters row by row, named here so
    // that neither library's defaults can change the bytes.
    png_set_compression_level(png, Z_DEFAULT_COMPRESSION);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_write_info(png, info);
    const auto rowBytes = static_cast<std::size_t>(image.Width) * 3;
    for (int y = 0; y < image.Height; ++y)
        png_write_row(png, image.Rgb.data() + static_cast<std::size_t>(y) * rowBytes);
    png_write_end(png, info);
}

} // namespace

std::string PngBytes(const TRgb8Image& image)
{
    if (image.Width <= 0 || image.Height <= 0 || image.Rgb.size() != static_cast<std::size_t>(image.Width) * image.Height * 3)
        throw std::logic_error("PngBytes: the samples do not fill the image");
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, LeaveWithError, PassOverWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool written = false; // set after setjmp, read after a jump
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        Write(png, info, image, bytes);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("PngBytes: libpng could not write the image");
    return bytes;
}

std::optional<std::string> WritePngFile(const std::string& path, const TRgb8Image& image, bool replace)
{
    const std::string bytes = PngBytes(image);
    return WriteFileWhole(Utf8Path(path), replace, [&](std::FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}
