// One photo of a frame of the photo target, read: where the frame lies, which frame it is, and what
// the camera saw of its colour area and its reference bar. A chain of steps, each its own file: a
// reduced copy to find the ring on (RingCandidates.h), its corners on the full photo
// (CornerRefinement.h), the code through them (FrameCodeReading.h), the regions sampled
// (RegionSampling.h).
#pragma once

#include "tools/vastrel-tool/photos/PhotoView.h"
#include "tools/vastrel-tool/target/PhotoFrameCode.h"

#include <array>
#include <optional>
#include <string>

struct TFoundFrame {
    photo_frame::TFrameCode Code;
    std::array<TPhotoPoint, 4> Corners{};        // the ring's outer corners: top left, top right, bottom right, bottom left as drawn
    std::array<TPhotoPoint, 4> SampledOutline{}; // the part of the colour area sampled, in the same order
    std::array<double, 3> Area{};                // the colour area per camera channel R, G, B, in the photo's units
    std::array<double, 3> ReferenceBar{};        // the reference bar the same way
    int SampledPixels = 0;                       // of the colour area
    int ClippedPixels = 0;                       // of those, with a channel at the photo's largest value
};

struct TPhotoFrameReading {
    std::optional<TFoundFrame> Frame; // also for a frame of another target, with Problem saying so
    std::string Problem;              // why the photo gives no reading, for the user; empty when it does
};

TPhotoFrameReading ReadPhotoFrame(const TPhotoView& photo);

// The regions of the frame sampled: each region well inside its drawn edges (RegionSampling.h).
inline constexpr double SampledInset = 0.25;
// Of the colour area, only the middle of its width, this share of it. Straight on the area spans
// much of the photo and at a steep angle little, so the lens's vignetting weighs on the two
// unequally, and every point of the area is seen at its own angle; the narrower the sample, the
// less of either reaches the reading. In the simulated photos, halving the width took the largest
// error of 16-bit photos from 1.9 to 1.1 levels, while JPEG's, whose blocks' rounding averages out
// over more of them, stayed within 1.2.
inline constexpr double SampledShareOfAreaWidth = 0.5;
