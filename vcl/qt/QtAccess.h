// The Qt backend's one door for code that must meet the toolkit itself: tests that look at the
// widget a control is shown by, or at a bitmap's pixels as Qt holds them, and the tools that
// save pictures. Each function is declared with the concept it belongs to.
#pragma once

#include "vcl/qt/Graphics.h" // QtImage, QtBitmap
#include "vcl/qt/Keys.h"     // QtKeyOf
#include "vcl/qt/QtPeer.h"   // QtWidget
