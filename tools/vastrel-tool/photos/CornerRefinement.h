// The ring's corners to a fraction of a pixel on the full photo: along each side, where the
// brightness crosses half-way from the dark outside to the ring; a straight line through those
// points; the corners where neighbouring lines meet.
#pragma once

#include "tools/vastrel-tool/photos/PhotoView.h"

#include <array>
#include <optional>

struct TRefinedRing {
    std::array<TPhotoPoint, 4> Corners; // in the order given
    double RingBrightness = 0;          // the ring's brightness where its edges were read
    double OutsideBrightness = 0;       // the dark just outside it
};

// `rough` lies within `reach` pixels of the ring's outer edge, clockwise as the photo shows it.
// Nothing where a side shows no clear edge.
std::optional<TRefinedRing> RefineRingCorners(const TPhotoView& photo, const std::array<TPhotoPoint, 4>& rough, double reach);
