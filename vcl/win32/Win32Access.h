// The Win32 backend's one door for code that must meet the system itself: the peers among
// themselves, the test driver that sends real messages to the windows and reads their pixels, and
// the canvas's bitmaps as GDI holds them.
#pragma once

#include "vcl/Graphics.h"

#include <windows.h>

class TControl;
class TRadioGroup;

// The DIB section holding the bitmap's pixels; nullptr for an empty bitmap.
HBITMAP Win32Bitmap(const TBitmap& bitmap);

// The control's window; for a form its top-level window. nullptr while a control that has never had
// a parent has no window yet.
HWND Win32Handle(const TControl& control);
// The radio button showing the item; nullptr for an index outside the items or before the group has
// a window.
HWND Win32ItemHandle(const TRadioGroup& group, int index);

// The application's handling of one message taken from the queue: accelerators of the form it is
// for, dialog keys (Tab, arrows), then translation and dispatch.
void Win32HandleMessage(MSG& message);
