// The radio group's items as the system's radio buttons.
#pragma once

#include <windows.h>

class TRadioGroup;

// The radio button showing the item; nullptr for an index outside the items or before the group has
// a window.
HWND Win32ItemHandle(const TRadioGroup& group, int index);
