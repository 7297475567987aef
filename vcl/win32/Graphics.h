// The canvas's bitmaps as GDI holds them.
#pragma once

#include "vcl/Graphics.h"

#include <windows.h>

// The DIB section holding the bitmap's pixels; nullptr for an empty bitmap.
HBITMAP Win32Bitmap(const TBitmap& bitmap);
