#include "tools/vastrel-tool/render/PictureSize.h"

#include "tools/vastrel-tool/cli/MeasurementValues.h"

std::optional<TPictureSize> ParsePictureSize(std::string_view text)
{
    const auto size = ParseWidthByHeight(text, 1, LargestPictureSide);
    if (!size) return std::nullopt;
    return TPictureSize{size->Width, size->Height};
}

std::string SizeText(TPictureSize size)
{
    return std::to_string(size.Width) + "x" + std::to_string(size.Height);
}
