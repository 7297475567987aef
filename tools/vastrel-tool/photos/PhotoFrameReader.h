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
