// The finder ring's rough outline on a reduced copy of the photo: the bright blobs, told from the
// dark by a threshold from the copy's own histogram, each a set of connected pixels; a ring is one whose
// outline is a quadrilateral and which holds a hole.
#pragma once

#include "tools/vastrel-tool/photos/PhotoBrightness.h"

#include <array>
#include <vector>

struct TRingCandidate {
    std::array<TPhotoPoint, 4> Corners; // in the photo's pixels, clockwise as the photo shows them
};

struct TRingCandidates {
    std::vector<TRingCandidate> Rings; // largest first
    bool CutOff = false;               // a blob shaped like a ring runs off the photo's edge
};

// The thresholds to try: Otsu's split of the histogram first, then splits nearer the bright end
// and nearer the dark, for a black surround that Otsu lumps with the screen's own black.
std::vector<float> RingThresholds(const TReducedBrightness& reduced);

TRingCandidates FindRingCandidates(const TReducedBrightness& reduced, float threshold);
