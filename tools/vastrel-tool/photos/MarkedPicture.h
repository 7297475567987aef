// A photo as the user checks what was measured where: reduced, with the ring the reader found
// outlined in green and the part of the colour area it sampled in magenta. A photo without a frame
// is reduced alone, so the user sees what the reader saw.
#pragma once

#include "tools/vastrel-tool/imagefile/PhotoFile.h"
#include "tools/vastrel-tool/imagefile/PngWrite.h"
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include <optional>

// No longer side than this, in pixels: enough to see the outlines against the screen's edges.
inline constexpr int MarkedLongerSide = 1200;

TRgb8Image MarkedPicture(const TPhoto& photo, const std::optional<TFoundFrame>& frame);
