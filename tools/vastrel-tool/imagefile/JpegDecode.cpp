// JPEG through libjpeg-turbo. Its errors leave through error_exit, which must not return: it jumps
// back here with the message kept. Its warnings (corrupt or missing data, which libjpeg fills in
// and goes on) refuse the picture too, since its pixels would not be the photo's.
#include "tools/vastrel-tool/imagefile/PhotoDecoders.h"

#include <csetjmp>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include <jpeglib.h>

#include <jerror.h>

namespace {

struct TJpegErrors {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    std::string Message;
};

TJpegErrors& ErrorsOf(j_common_ptr info)
{
    return *reinterpret_cast<TJpegErrors*>(info->err);
}

std::string MessageOf(j_common_ptr info)
{
    if (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JERR_INPUT_EOF) return "the JPEG data ends early";
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    return std::string("JPEG: ") + text;
}

// The first problem is the cause: data that ends early then shows as a missing image, too.
[[noreturn]] void LeaveWithError(j_common_ptr info)
{
    if (ErrorsOf(info).Message.empty()) ErrorsOf(info).Message = MessageOf(info);
    std::longjmp(ErrorsOf(info).Jump, 1);
}

// Level -1 is a warning about the data; higher levels are traces, which stay silent.
void KeepWarning(j_common_ptr info, int level)
{
    if (level < 0 && ErrorsOf(info).Message.empty()) ErrorsOf(info).Message = MessageOf(info);
}

void PrintNothing(j_common_ptr) {}

constexpr char ExifSignature[] = "Exif\0";
constexpr std::size_t ExifSignatureLength = 6;

// The EXIF fields from the first "Exif" APP1 segment.
TPhotoExif ExifOf(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->data_length > ExifSignatureLength && std::memcmp(marker->data, ExifSignature, ExifSignatureLength) == 0)
            return ReadExifFromTiffStructure(std::string_view(reinterpret_cast<const char*>(marker->data) + ExifSignatureLength,
                                                              marker->data_length - ExifSignatureLength));
    }
    return {};
}

// The steps between setjmp and the end of decoding, in a frame of their own: when libjpeg jumps out,
// it skips only this frame, whose objects own nothing; what it fills belongs to the caller.
void Decode(jpeg_decompress_struct& info, std::string_view bytes, TDecodedPhoto& photo, std::vector<JSAMPLE>& row, std::string& refusal)
{
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        refusal = "CMYK JPEG is not supported";
        return;
    }
    if (auto problem = UnacceptableSize(info.image_width, info.image_height)) {
        refusal = std::move(*problem);
        return;
    }
    photo.Exif = ExifOf(info);
    // The accurate integer transform and smooth upsampling: the same arithmetic in every build.
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);

    photo.Image.Width = static_cast<int>(info.output_width);
    photo.Image.Height = static_cast<int>(info.output_height);
    photo.Image.Channels = 3;
    photo.Image.Samples.resize(std::size_t{info.output_width} * info.output_height * 3);
    photo.BitsPerChannel = 8;
    row.resize(std::size_t{info.output_width} * 3);
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        std::copy(row.begin(), row.end(), photo.Image.Samples.begin() + static_cast<std::ptrdiff_t>(y * row.size()));
    }
    jpeg_finish_decompress(&info);
}

} // namespace

std::optional<std::string> DecodeJpeg(std::string_view bytes, TDecodedPhoto& photo)
{
    jpeg_decompress_struct info{};
    TJpegErrors errors{};
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = LeaveWithError;
    errors.Manager.emit_message = KeepWarning;
    errors.Manager.output_message = PrintNothing;
    std::vector<JSAMPLE> row;
    std::string refusal;
    if (setjmp(errors.Jump) == 0) {
        jpeg_create_decompress(&info);
        Decode(info, bytes, photo, row, refusal);
    }
    jpeg_destroy_decompress(&info);
    if (!refusal.empty()) return refusal;
    if (!errors.Message.empty()) return errors.Message;
    return std::nullopt;
}
