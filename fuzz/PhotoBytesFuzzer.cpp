// Fuzz target of the photo reader: any bytes must give either a message or a whole image, never
// both and never neither; an image's samples fill it exactly and lie within its largest value, and
// an EXIF orientation, when read, is one of the eight. The libraries' own error paths (each a jump
// out of libjpeg or libpng, libtiff's handlers) are taken here without a crash, a leak or a print.
#include "fuzz/FuzzCheck.h"
#include "tools/vastrel-tool/imagefile/PhotoFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A million pixels keeps each run quick and within libFuzzer's memory limit; a mutated header
// easily claims the reader's own limit.
constexpr std::uint64_t LargestFuzzedPixels = 1'000'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TPhoto photo;
    const auto message = ReadPhotoBytes(bytes, photo, LargestFuzzedPixels);
    if (message) {
        FuzzCheck(!message->empty(), "a refusal says why", bytes);
        FuzzCheck(photo.Rgb.empty(), "a refused photo leaves no image", bytes);
        return 0;
    }
    FuzzCheck(photo.Width > 0 && photo.Height > 0, "an image has pixels", bytes);
    FuzzCheck(photo.Rgb.size() == std::size_t(photo.Width) * std::size_t(photo.Height) * 3, "the samples fill the image", bytes);
    FuzzCheck((photo.BitsPerChannel == 8 && photo.LargestValue == 255) || (photo.BitsPerChannel == 16 && photo.LargestValue == 65535),
              "8 bits up to 255 or 16 bits up to 65535", bytes);
    FuzzCheck(std::all_of(photo.Rgb.begin(), photo.Rgb.end(), [&](std::uint16_t s) { return s <= photo.LargestValue; }),
              "no sample above the largest value", bytes);
    FuzzCheck(!photo.Exif.Orientation || (*photo.Exif.Orientation >= 1 && *photo.Exif.Orientation <= 8), "an orientation from 1 to 8", bytes);
    return 0;
}
