// The six colour pairs the user chooses from, each a mixture of two neighbouring hues.
#pragma once

#include "vcl/Types.h"

#include <array>

// The colour pairs, by the pair selector's index: the selector's text and the pair's nominal
// colour, whose channels are each one of the nominal levels 50, 150 and 255.
struct TColorPair {
    const char* Name;
    TColor Nominal;
};
inline constexpr int PairCount = 6;
inline constexpr std::array<TColorPair, PairCount> ColorPairs{{
    {" yellow-green", RGB(150, 255, 50)},
    {" green-cian", RGB(50, 255, 150)},
    {" cian-blue", RGB(50, 150, 255)},
    {" blue-purple", RGB(150, 50, 255)},
    {" purple-red", RGB(255, 50, 150)},
    {" red-yellow", RGB(255, 150, 50)},
}};
