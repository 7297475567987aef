#include "tools/vastrel-tool/cli/MeasurementValues.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/Wording.h"
#include "vcl/IniScan.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

template <std::size_t Size>
std::vector<std::string> Spelt(const std::array<int, Size>& figures)
{
    std::vector<std::string> texts;
    for (const int figure : figures) texts.push_back(std::to_string(figure));
    return texts;
}

// The angles' step, which the angle list keeps even.
constexpr int AngleStep = AngleDegrees[1] - AngleDegrees[0];
static_assert([] {
    for (std::size_t i = 1; i < AngleDegrees.size(); ++i)
        if (AngleDegrees[i] - AngleDegrees[i - 1] != AngleStep) return false;
    return true;
}(), "the angles are evenly spaced");

} // namespace

std::optional<int> ParseWholeNumber(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<TWidthByHeight> ParseWidthByHeight(std::string_view text, int smallest, int largest)
{
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseWholeNumber(text.substr(0, x));
    const auto height = ParseWholeNumber(text.substr(x + 1));
    const auto fits = [smallest, largest](const std::optional<int>& side) { return side && *side >= smallest && *side <= largest; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return TWidthByHeight{*width, *height};
}

std::optional<int> ParsePair(std::string_view text)
{
    if (const auto index = ParseWholeNumber(text)) {
        if (*index < PairCount) return index;
        return std::nullopt;
    }
    for (int pair = 0; pair < PairCount; ++pair)
        if (ini_scan::SameFolded(WithoutLeadingBlanks(text), PairLabel(pair))) return pair;
    return std::nullopt;
}

std::optional<int> ParseAngle(std::string_view text)
{
    const auto degrees = ParseWholeNumber(text);
    return degrees ? AngleIndexOf(*degrees) : std::nullopt;
}

std::optional<TAngleFile> ParseAngleFile(std::string_view text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals + 1 == text.size()) return std::nullopt;
    const auto angle = ParseAngle(text.substr(0, equals));
    if (!angle) return std::nullopt;
    return TAngleFile{AngleDegrees[static_cast<std::size_t>(*angle)], std::string(text.substr(equals + 1))};
}

std::string PairLabel(int pairIndex)
{
    return std::string(WithoutLeadingBlanks(ColorPairs.at(static_cast<std::size_t>(pairIndex)).Name));
}

std::string PairNameList()
{
    std::vector<std::string> names;
    for (int pair = 0; pair < PairCount; ++pair) names.push_back(PairLabel(pair));
    return SpokenList(names, "or");
}

std::string AngleList()
{
    return SpokenList(Spelt(AngleDegrees), "or");
}

std::string AngleListOf(const std::vector<int>& angleIndices, const std::string& unit)
{
    std::vector<std::string> angles;
    for (const int index : angleIndices) angles.push_back(std::to_string(AngleDegrees.at(static_cast<std::size_t>(index))) + unit);
    return SpokenList(angles, "and");
}

std::string AngleSpanOf(const std::vector<int>& angleIndices, const std::string& unit)
{
    if (angleIndices.empty()) return "no angle";
    const auto spelt = [&](int index) { return std::to_string(AngleDegrees.at(static_cast<std::size_t>(index))) + unit; };
    return spelt(angleIndices.front()) + (angleIndices.size() > 1 ? " to " + spelt(angleIndices.back()) : "");
}

std::string AngleSeries()
{
    return std::to_string(AngleDegrees[0]) + ", " + std::to_string(AngleDegrees[1]) + ", ... " + std::to_string(AngleDegrees.back());
}

std::string AngleRange()
{
    return std::to_string(AngleDegrees.front()) + " to " + std::to_string(AngleDegrees.back()) + " degrees in steps of " +
           std::to_string(AngleStep);
}

std::string NominalLevelList()
{
    return SpokenList(Spelt(NominalLevels), "and");
}
