// The door from the Win32 backend's peers to the GDI objects behind the neutral classes.
#pragma once

#include "vcl/Graphics.h"

#include <windows.h>

// The DIB section holding the bitmap's pixels; nullptr for an empty bitmap.
HBITMAP Win32Bitmap(const TBitmap& bitmap);
