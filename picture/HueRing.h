// The first half of every redraw: a fresh white picture with the twelve reference swatches.
#pragma once

#include "picture/RingGeometry.h"

class TImage;

// Replaces the picture of image with the ring for its current size in screen pixels and
// returns the geometry, in those pixels.
// Leaves the canvas with a solid brush, a pen that draws no line and the numbers' font, which
// the disc relies on.
TRingGeometry DrawHueRing(TImage& image);
