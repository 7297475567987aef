// A photo of a frame as a camera of many megapixels takes it: a simulated photo of 800 x 600 pixels
// enlarged a whole number of times, straight between its pixels, as a soft lens records it; and
// the same as a JPEG file's bytes.
#pragma once

#include "tests/tool/photos/simulator/PhotoSimulator.h"

#include <string>

// 800 x 600 times `scale` on each side: 5 gives 4000 x 3000, 12 megapixels.
TSimulatedPhoto CameraPhoto(int scale);

// At quality 90, as a camera saves it.
std::string CameraJpeg(const TSimulatedPhoto& photo);
