// Photos of the photo target's frames as the models of PhotoModels.h make them.
#pragma once

#include "tests/tool/photos/simulator/PhotoModels.h"
#include "tools/vastrel-tool/photos/PhotoView.h"
#include "tools/vastrel-tool/target/PhotoFrameDrawing.h"

#include <array>
#include <cstdint>
#include <vector>

struct TSimulatedPhoto {
    int Width = 0, Height = 0;
    std::uint16_t LargestValue = 255;
    std::vector<std::uint16_t> Rgb;
    std::array<TPhotoPoint, 4> RingCorners{}; // where the ring's outer corners truly lie: top left, top right, bottom right, bottom left

    TPhotoView View() const { return {Rgb.data(), Width, Height, LargestValue}; }
};

TSimulatedPhoto PhotographFrame(const photo_frame::TFrameContent& frame, const TDisplayModel& display, const TCameraModel& camera, const TShot& shot);

// What the camera records at a place of the ring's fractions (PhotoFrameLayout.h), without blur or
// noise and before rounding, in the photo's units: the value a reader's sample there should match.
std::array<double, 3> NoiselessCameraValue(const photo_frame::TFrameContent& frame, const TDisplayModel& display, const TCameraModel& camera,
                                           const TShot& shot, double fx, double fy);

// The same match as the camera makes it: the level whose camera value straight on, in the channel's
// own camera channel at the area's middle, equals the nominal level's at the shot's view. Where
// the other channels' black glows at the angle and the camera's channels mix the display's, it
// sees some of that glow, as a colorimeter's Y sees all of it; MatchedLevel sees none.
double CameraMatchedLevel(const TDisplayModel& display, const TCameraModel& camera, int channel, int nominal, const TShot& shot);

// The level whose light straight on equals the light of `nominal` seen from a direction given by the
// sines of its horizontal and vertical angle (sh, sv): what a
// measurement file should hold there. 0 where it is darker than the black straight on, 255 where
// brighter than white.
double MatchedLevel(const TDisplayModel& display, int channel, int nominal, double sh, double sv);
