// The render subcommand's option values: picture size, colour pair and viewing angle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TPictureSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TPictureSize&, const TPictureSize&) = default;
};

// The main window's picture as designed.
inline constexpr TPictureSize DefaultPictureSize{443, 435};
inline constexpr int LargestPictureSide = 8192;

// "WxH" with both sides from 1 to LargestPictureSide.
std::optional<TPictureSize> ParsePictureSize(std::string_view text);

// The pair selector's index 0..5, or an item's text with or without its leading blank, in any
// letter case ("yellow-green", " Yellow-Green").
std::optional<int> ParsePair(std::string_view text);

// The pairs' names as the selector spells them, without the leading blank, in its order:
// "yellow-green, green-cian, ... or red-yellow".
std::string PairNameList();

// The angle selector's index for a viewing angle in degrees ("30").
std::optional<int> ParseAngle(std::string_view text);
