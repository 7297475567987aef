#include "tools/vastrel-tool/imagefile/PhotoFile.h"

#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/imagefile/PhotoDecoders.h"

std::optional<std::string> ReadPhotoBytes(std::string_view bytes, TPhoto& photo, std::uint64_t largestPixels)
{
    const auto format = PhotoFormatOf(bytes);
    if (!format) return std::string("not a JPEG, PNG or TIFF file");
    TDecodedPhoto decoded;
    decoded.Image.Samples = std::move(photo.Rgb); // every decoder writes each sample it sizes
    std::optional<std::string> problem;
    switch (*format) {
    case TPhotoFormat::Jpeg: problem = DecodeJpeg(bytes, largestPixels, decoded); break;
    case TPhotoFormat::Png: problem = DecodePng(bytes, largestPixels, decoded); break;
    case TPhotoFormat::Tiff: problem = DecodeTiff(bytes, largestPixels, decoded); break;
    }
    if (problem) return problem;

    TInterleavedImage held = OrientAsHeld(std::move(decoded.Image), decoded.Exif.Orientation.value_or(1));
    photo.Format = *format;
    photo.Width = held.Width;
    photo.Height = held.Height;
    photo.BitsPerChannel = decoded.BitsPerChannel;
    photo.LargestValue = decoded.BitsPerChannel == 16 ? 65535 : 255;
    photo.Rgb = std::move(held.Samples);
    photo.Exif = std::move(decoded.Exif);
    return std::nullopt;
}

std::optional<std::string> ReadPhoto(const std::string& path, TPhoto& photo)
{
    std::string bytes;
    if (auto problem = ReadText(path, bytes)) return problem;
    return ReadPhotoBytes(bytes, photo);
}
