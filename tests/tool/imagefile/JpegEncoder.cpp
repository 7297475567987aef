// JPEG as a camera writes it, through libjpeg-turbo.
#include "PhotoEncoders.h"

#include "ExifWriter.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// Manager must stay the first member: libjpeg hands back only a pointer to it, and JpegLeave casts
// that to the whole struct to find Jump.
struct TJpegFailure {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

// libjpeg requires that error_exit does not return; this goes back to the setjmp in EncodeJpeg,
// skipping the frames between.
[[noreturn]] void JpegLeave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<TJpegFailure*>(info->err)->Jump, 1);
}

// Replaces the handler that would print warnings and trace messages to stderr.
void JpegSilent(j_common_ptr, int) {}

J_COLOR_SPACE JpegSpace(TJpegColour colour)
{
    switch (colour) {
    case TJpegColour::Rgb: return JCS_RGB;
    case TJpegColour::Grey: return JCS_GRAYSCALE;
    case TJpegColour::Cmyk: return JCS_CMYK;
    }
    return JCS_UNKNOWN;
}

// In a frame that owns nothing, for libjpeg's jump.
void CompressJpeg(jpeg_compress_struct& info, const TTestImage& image, const TJpegOptions& options, const std::string& exif,
                  std::vector<JSAMPLE>& samples, unsigned char*& buffer, unsigned long& size)
{
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.Width);
    info.image_height = static_cast<JDIMENSION>(image.Height);
    info.input_components = image.Channels;
    info.in_color_space = JpegSpace(options.Colour);
    // Needs in_color_space, and resets quality and sampling, so the settings below must come after
    // it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.Quality, TRUE);
    // The integer transform, so that the bytes do not hang on a machine's floating point.
    info.dct_method = JDCT_ISLOW;
    if (options.Colour == TJpegColour::Rgb) {
        // 4:2:0: luminance at full resolution, both chroma channels at half in each direction.
        info.comp_info[0].h_samp_factor = 2;
        info.comp_info[0].v_samp_factor = 2;
        for (int c = 1; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    if (options.Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // Markers go after jpeg_start_compress and before the first scanline.
    if (!exif.empty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()), static_cast<unsigned>(exif.size()));
    const std::size_t rowSamples = static_cast<std::size_t>(image.Width) * image.Channels;
    samples.resize(image.Samples.size());
    std::transform(image.Samples.begin(), image.Samples.end(), samples.begin(), [](std::uint16_t s) { return static_cast<JSAMPLE>(s & 0xFF); });
    // libjpeg advances next_scanline itself, and it serves as the row index: row 2 of an RGB image
    // 16 wide starts at sample 96.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row[1] = {samples.data() + info.next_scanline * rowSamples};
        jpeg_write_scanlines(&info, row, 1);
    }
    // Flushes the last data and sets `buffer` and `size` to the finished file.
    jpeg_finish_compress(&info);
}

} // namespace

std::string EncodeJpeg(const TTestImage& image, const TJpegOptions& options)
{
    jpeg_compress_struct info{};
    TJpegFailure failure{};
    // Fills in the default handlers, so the two replacements must follow.
    info.err = jpeg_std_error(&failure.Manager);
    failure.Manager.error_exit = JpegLeave;
    failure.Manager.emit_message = JpegSilent;
    // This and `samples` are made before setjmp, so that a jump skips no destructor.
    const std::string exif = ExifSegment(options.Exif);
    std::vector<JSAMPLE> samples;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool done = false;
    // Returns 0 at first and 1 after a jump; then `done` is still false, since it is set only once
    // compression has ended.
    if (setjmp(failure.Jump) == 0) {
        jpeg_create_compress(&info);
        CompressJpeg(info, image, options, exif, samples, buffer, size);
        done = true;
    }
    jpeg_destroy_compress(&info);
    std::string bytes = done ? std::string(reinterpret_cast<const char*>(buffer), size) : std::string();
    // jpeg_mem_dest allocated the buffer with malloc and leaves it to the caller; it is freed
    // before the throw so that failure does not leak it.
    std::free(buffer);
    if (!done) throw std::runtime_error("EncodeJpeg: libjpeg failed");
    return bytes;
}

std::string EncodeJpeg(const TRgb8Image& image, int quality, const TPhotoExif& exif)
{
    // Widens each 8-bit sample to 16 bits; CompressJpeg takes the low byte, so the values come
    // through unchanged.
    TTestImage samples{image.Width, image.Height, 3, std::vector<std::uint16_t>(image.Rgb.begin(), image.Rgb.end())};
    TJpegOptions options;
    options.Quality = quality;
    options.Exif = exif;
    return EncodeJpeg(samples, options);
}
