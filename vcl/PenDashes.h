// The dashes and gaps of a line's pen, written once for both backends so that a dashed series looks
// the same on every platform.
#pragma once

#include "vcl/Graphics.h"

#include <array>
#include <span>

// Lengths in pen widths, a dash first and then a gap, repeated along the line; empty for a solid
// or clear pen.
inline std::span<const int> PenDashes(TPenStyle style)
{
    static constexpr std::array<int, 2> dash{4, 2};
    static constexpr std::array<int, 2> dot{1, 1};
    switch (style) {
    case TPenStyle::psDash: return dash;
    case TPenStyle::psDot: return dot;
    case TPenStyle::psSolid:
    case TPenStyle::psClear: break;
    }
    return {};
}
