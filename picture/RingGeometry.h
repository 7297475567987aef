// The hue ring's geometry as a pure function of the picture's size.
#pragma once

#include "vcl/Types.h"

#include <array>
#include <cstdint>

struct TRingGeometry {
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;
    std::int32_t RingRadius = 0;
    std::int32_t DiscRadius = 0;
    std::int32_t SwatchSize = 0;
    friend bool operator==(const TRingGeometry&, const TRingGeometry&) = default;
};

// One reference swatch of the ring, in drawing order: index 0 lies to the right of the
// centre, the others follow counter-clockwise in steps of 30 degrees.
struct TSwatchStyle {
    TColor Color;
    bool Framed; // the six mixtures (the colour pairs' nominal colours) carry a black frame
};

inline constexpr int SwatchCount = 12;
extern const std::array<TSwatchStyle, SwatchCount> SwatchTable;

struct TSwatchPlace {
    std::int32_t dx = 0; // offset of the swatch's middle from the centre, x to the right
    std::int32_t dy = 0; // offset of the swatch's middle from the centre, y upwards
    TRect Rect;          // left, top, right, bottom of the drawn rectangle
};

TRingGeometry RingGeometryFor(std::int32_t width, std::int32_t height);
TSwatchPlace SwatchPlace(const TRingGeometry& geometry, int index);
