// The perspective map from the finder ring's fractions (PhotoFrameLayout.h) to a photo: a flat
// screen photographed through a lens without distortion maps its rectangle so.
#pragma once

#include "tools/vastrel-tool/photos/PhotoView.h"

#include <array>

class THomography {
public:
    // The map that takes the ring's corners (0, 0), (1, 0), (1, 1), (0, 1) to these.
    explicit THomography(const std::array<TPhotoPoint, 4>& corners);

    TPhotoPoint operator()(double fx, double fy) const;

private:
    std::array<double, 9> m_{};
};
