#include "tools/vastrel-tool/RenderOptions.h"

#include "picture/GradationLevels.h"

#include <algorithm>
#include <charconv>

namespace {

// The whole text as a decimal number without sign.
std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

} // namespace

std::optional<TPictureSize> ParsePictureSize(std::string_view text)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = WholeNumber(text.substr(0, x));
    const auto height = WholeNumber(text.substr(x + 1));
    const auto fits = [](const std::optional<int>& side) { return side && *side >= 1 && *side <= LargestPictureSide; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return TPictureSize{*width, *height};
}

std::optional<int> ParsePair(std::string_view text)
{
    if (const auto index = WholeNumber(text)) {
        if (*index < PairCount) return index;
        return std::nullopt;
    }
    for (int pair = 0; pair < PairCount; ++pair)
        if (SameIgnoringCase(WithoutLeadingBlanks(text), WithoutLeadingBlanks(ColorPairs[static_cast<std::size_t>(pair)].Name)))
            return pair;
    return std::nullopt;
}

std::string PairNameList()
{
    std::string list;
    for (int pair = 0; pair < PairCount; ++pair) {
        if (pair > 0) list += pair + 1 == PairCount ? " or " : ", ";
        list += WithoutLeadingBlanks(ColorPairs[static_cast<std::size_t>(pair)].Name);
    }
    return list;
}

std::optional<int> ParseAngle(std::string_view text)
{
    const auto degrees = WholeNumber(text);
    if (!degrees) return std::nullopt;
    const auto found = std::find(AngleDegrees.begin(), AngleDegrees.end(), *degrees);
    if (found == AngleDegrees.end()) return std::nullopt;
    return static_cast<int>(found - AngleDegrees.begin());
}
