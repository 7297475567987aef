// A region of the frame sampled in the photo: every pixel whose centre lies inside it, each camera
// channel summed up by the mean of its middle half (the interquartile mean). The middle half leaves
// out a speck of dust, a dead pixel or a reflection's edge as a median would, and, unlike a median,
// it is not held to the whole values JPEG's 8 bits give: it averages over their spread.
#pragma once

#include "tools/vastrel-tool/photos/Homography.h"
#include "tools/vastrel-tool/target/PhotoFrameLayout.h"

#include <array>

struct TRegionSample {
    std::array<double, 3> Values{};      // R, G, B, in the photo's units
    int Pixels = 0;                      // sampled
    int ClippedPixels = 0;               // of them, those with a channel at the photo's largest value
    std::array<TPhotoPoint, 4> Outline{}; // the region's corners in the photo, clockwise from top left
};

// The part of `place` at least `inset` (as a share of its smaller extent) inside each of its edges,
// so that blur and an error of a pixel or two in the corners do not reach the sample.
photo_frame::TPlace InsetPlace(const photo_frame::TPlace& place, double inset);

TRegionSample SampleRegion(const TPhotoView& photo, const THomography& map, const photo_frame::TPlace& place);
