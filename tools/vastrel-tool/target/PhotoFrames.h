// The photo target: one frame for each patch of the measuring target, in the same order, so that a
// frame's number is its patch's place and the photos of a frame are readings of that patch.
#pragma once

#include "tools/vastrel-tool/target/PhotoFrameDrawing.h"

#include <vector>

// Every frame's content, numbered from 0.
std::vector<photo_frame::TFrameContent> PhotoTargetFrames();
