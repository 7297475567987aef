// The frame's code read through the ring's corners. The ring looks the same turned a quarter, so each
// of its four turns is tried: in the right one every pair of cells differs clearly and the check bits
// agree; in the others the cells fall on the uniform reference bar or colour area.
#pragma once

#include "tools/vastrel-tool/photos/PhotoView.h"
#include "tools/vastrel-tool/target/PhotoFrameCode.h"

#include <array>
#include <optional>

struct TReadCode {
    photo_frame::TFrameCode Code;
    std::array<TPhotoPoint, 4> Corners; // turned into the frame's order: top left, top right, bottom right, bottom left
};

// `corners` clockwise as the photo shows them, starting anywhere; `dark` the brightness of the
// screen's black near the ring.
std::optional<TReadCode> ReadFrameCode(const TPhotoView& photo, const std::array<TPhotoPoint, 4>& corners, double dark);
