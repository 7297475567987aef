#include "tools/vastrel-tool/imagefile/PhotoDecoders.h"

std::optional<std::string> UnacceptableSize(std::uint64_t width, std::uint64_t height, std::uint64_t largestPixels)
{
    if (width == 0 || height == 0) return std::string("the image has no pixels");
    if (width * height > largestPixels)
        return std::to_string(width) + " x " + std::to_string(height) + " pixels is more than " + std::to_string(largestPixels) + " pixels";
    return std::nullopt;
}
