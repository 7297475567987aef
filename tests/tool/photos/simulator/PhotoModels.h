// The models behind the tests' photos, every parameter stated here, so that a reader can judge what
// the tests prove. A photo is: a frame as DrawPhotoFrame draws it, shown by a display model, seen
// by a camera model from a place on a circle around the screen's middle.
//
// The display. Each point of the screen is seen from its own direction; sh and sv are the sines of
// its horizontal angle (positive: the camera to the screen's right) and vertical angle (positive:
// the camera above). Channel c at level L (0 to 255) gives the light
//     Peak[c] * (Dim * (1 - Black) * (L / 255)^Gamma[c] + Black)
//     Gamma[c] = Gamma0[c] + GammaScale[c] * (GammaH * sh^2 + GammaV * sv^2 + GammaUp * sv)
//     Dim      = 1 - DimH * sh^2 - DimV * sv^2 - DimUp * sv
//     Black    = Black0 + BlackH * sh^2 + BlackV * sv^2
// and the channels' light adds up. The screen's surround is black.
//
// The camera. A pinhole at distance Distance (in screen widths) from the screen's middle, on a
// circle about the screen's vertical axis (horizontal angle) or horizontal axis (vertical angle),
// aimed at the middle, turned by Roll about its axis. Camera channel k sees
//     Exposure * Gains[k] * Vignetting * sum_c Matrix[k][c] * light_c
// with Vignetting = (1 / (1 + VignettingStrength * r^2 / f^2))^2 (r the distance from the photo's
// middle, f the focal length in pixels: the cos^4 law where the strength is 1); then Gaussian lens
// blur of BlurSigma pixels, sensor noise of variance ShotNoise * signal + ReadNoise^2 (the signal
// 0 to 1 full scale; near-normal, from a seeded generator), clipping at full scale, the tone curve (straight between its values at
// 4097 knots, as a camera's lookup table applies it), and rounding to 8 or 16 bits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TDisplayModel {
    std::string Name;
    std::array<double, 3> Peak{1, 1, 1};
    std::array<double, 3> Gamma0{2.2, 2.2, 2.2};
    std::array<double, 3> GammaScale{1, 1, 1};
    double GammaH = 0, GammaV = 0, GammaUp = 0;
    double DimH = 0, DimV = 0, DimUp = 0;
    double Black0 = 0, BlackH = 0, BlackV = 0;
};

// TN: the gamma and the light change strongly and unevenly with the vertical angle (darker and
// harder from below, washed out from above), less with the horizontal; the black rises.
inline const TDisplayModel TnLikeDisplay{.Name = "TN-like", .Peak = {0.9, 1.0, 0.85}, .Gamma0 = {2.3, 2.2, 2.1},
    .GammaScale = {1.0, 0.9, 1.15}, .GammaH = 0.3, .GammaV = 0.4, .GammaUp = -1.0, .DimH = 0.35, .DimV = 0.3, .DimUp = 0.2,
    .Black0 = 0.002, .BlackH = 0.01, .BlackV = 0.03};
// VA: deep black straight on; off-axis the gamma falls (mid-tones wash out), alike on both axes.
inline const TDisplayModel VaLikeDisplay{.Name = "VA-like", .Peak = {0.95, 1.0, 0.9}, .Gamma0 = {2.25, 2.2, 2.2},
    .GammaScale = {1.0, 1.1, 0.95}, .GammaH = -0.9, .GammaV = -0.9, .DimH = 0.3, .DimV = 0.3,
    .Black0 = 0.0005, .BlackH = 0.004, .BlackV = 0.004};
// IPS: little gamma change; the light dims off-axis and the black glows.
inline const TDisplayModel IpsLikeDisplay{.Name = "IPS-like", .Peak = {0.9, 1.0, 0.9}, .Gamma0 = {2.2, 2.2, 2.2},
    .GammaScale = {1.0, 0.8, 1.2}, .GammaH = 0.1, .GammaV = 0.1, .DimH = 0.25, .DimV = 0.25,
    .Black0 = 0.001, .BlackH = 0.025, .BlackV = 0.025};

enum class TToneCurve {
    Srgb,   // the sRGB curve of IEC 61966-2-1: 12.92 x up to 0.0031308, then 1.055 x^(1/2.4) - 0.055
    Filmic, // an S-curve x (2.5 x + 0.1) / (x (2.4 x + 0.6) + 0.15), scaled to reach 1 at 1
};

struct TCameraModel {
    std::string Name;
    TToneCurve Tone = TToneCurve::Srgb;
    double Exposure = 0.7;
    std::array<double, 3> Gains{1, 1, 1};                // white balance
    std::array<std::array<double, 3>, 3> Matrix{};        // camera channel by display channel
    double VignettingStrength = 1;
    double BlurSigma = 0.7;                               // pixels
    double ShotNoise = 0.0004, ReadNoise = 0.002;         // of full scale
};

inline const TCameraModel CameraA{.Name = "camera A", .Tone = TToneCurve::Srgb, .Exposure = 0.7, .Gains = {1.1, 1.0, 1.15},
    .Matrix = {{{0.85, 0.12, 0.03}, {0.08, 0.85, 0.07}, {0.02, 0.1, 0.88}}}, .VignettingStrength = 1, .BlurSigma = 0.7,
    .ShotNoise = 0.0004, .ReadNoise = 0.002};
inline const TCameraModel CameraB{.Name = "camera B", .Tone = TToneCurve::Filmic, .Exposure = 0.6, .Gains = {1.3, 1.0, 1.05},
    .Matrix = {{{0.75, 0.2, 0.05}, {0.12, 0.78, 0.1}, {0.05, 0.15, 0.8}}}, .VignettingStrength = 2, .BlurSigma = 1.2,
    .ShotNoise = 0.001, .ReadNoise = 0.003};

// Where the camera stands and what it makes of the scene.
struct TShot {
    int PhotoWidth = 640, PhotoHeight = 480;
    int ScreenWidth = 640, ScreenHeight = 360; // the frame's pixels, as DrawPhotoFrame draws them
    double ScreenShare = 0.6;                  // of the photo's width the screen spans seen straight on
    double Distance = 3;                       // screen widths from the screen's middle
    double HorizontalDegrees = 0, VerticalDegrees = 0, RollDegrees = 0;
    double ShiftX = 0, ShiftY = 0;             // the camera aimed this share of the photo's width off the middle
    int Bits = 8;
    std::uint64_t Seed = 1; // of the noise
};
