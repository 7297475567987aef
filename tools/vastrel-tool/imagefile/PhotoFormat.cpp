#include "tools/vastrel-tool/imagefile/PhotoFormat.h"

#include "tools/vastrel-tool/cli/ToolFiles.h"

#include <fstream>

namespace {

bool BeginsWith(std::string_view bytes, std::string_view signature)
{
    return bytes.substr(0, signature.size()) == signature;
}

} // namespace

std::optional<TPhotoFormat> PhotoFormatOf(std::string_view firstBytes)
{
    using namespace std::string_view_literals;
    if (BeginsWith(firstBytes, "\xFF\xD8\xFF"sv)) return TPhotoFormat::Jpeg;
    if (BeginsWith(firstBytes, "\x89PNG\r\n\x1A\n"sv)) return TPhotoFormat::Png;
    if (BeginsWith(firstBytes, "II*\0"sv) || BeginsWith(firstBytes, "MM\0*"sv)) return TPhotoFormat::Tiff;
    return std::nullopt;
}

std::optional<TPhotoFormat> PhotoFormatOfFile(const std::string& path)
{
    std::ifstream in(Utf8Path(path), std::ios::binary);
    std::string first(PhotoSignatureLength, '\0');
    in.read(first.data(), static_cast<std::streamsize>(first.size()));
    first.resize(static_cast<std::size_t>(in.gcount()));
    return PhotoFormatOf(first);
}

std::string_view PhotoFormatName(TPhotoFormat format)
{
    switch (format) {
    case TPhotoFormat::Jpeg: return "JPEG";
    case TPhotoFormat::Png: return "PNG";
    case TPhotoFormat::Tiff: return "TIFF";
    }
    return {};
}
