// The Win32 backend's one door for code that must meet the system itself: the test driver that
// sends real messages to the windows and reads their pixels, and the canvas's bitmaps as GDI holds
// them. Each function is declared with the concept it belongs to.
#pragma once

#include "vcl/win32/Graphics.h"    // Win32Bitmap
#include "vcl/win32/MessageLoop.h" // Win32HandleMessage
#include "vcl/win32/RadioGroup.h"  // Win32ItemHandle
#include "vcl/win32/Win32Peer.h"   // Win32Handle
