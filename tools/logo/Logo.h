// The About window's logo: three slanted bars, red, green and blue from left to right, casting soft
// grey shadows on the window's grey.
#pragma once

#include <QImage>

// Width and height of the logo in device-independent pixels.
constexpr int LogoWidth = 65;
constexpr int LogoHeight = 51;

// The logo drawn for scale device pixels per pixel (1, or 2 for high-density screens), as a
// 24-bit picture of LogoWidth x LogoHeight times scale.
QImage DrawLogo(int scale);
