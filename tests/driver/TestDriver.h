// Acting on the program's windows as a user does, and looking at what they show, through whichever
// backend the build uses (tests/driver/<backend>/). Tests written against this run on every backend.
#pragma once

#include "vcl/Graphics.h"
#include "vcl/Types.h"

#include <functional>

class TControl;
class TForm;
class TRadioGroup;

// Shows the form and returns once it is on the screen; false if it never got there.
[[nodiscard]] bool ShowAndWait(TForm& form);

// Clicks the item of the group with the mouse.
void ClickItem(TRadioGroup& group, int index);
// Gives the item the keyboard focus and presses the key there.
void PressKeyOnItem(TRadioGroup& group, int index, TKey key);
// The item that has the keyboard focus, -1 when none of the group's has.
int FocusedItem(const TRadioGroup& group);

// Makes the form the active window and presses the key with its modifiers (a shortcut).
void PressKey(TForm& form, TShortCut key);

// Gives the form's window this outer size, as the user does by dragging its frame.
void ResizeWindow(TForm& form, int width, int height);
void Maximise(TForm& form);
void Restore(TForm& form);

// Handles what is pending, waiting at least this long for more.
void ProcessEvents(int milliseconds = 0);
// Handles events until done() holds, at most this long; whether it came to hold.
[[nodiscard]] bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds);

// Where the backend shows the control within its parent: left, top, right, bottom.
TRect ShownBounds(const TControl& control);
// Where the item of the group is shown within the group's parent.
TRect ShownItemBounds(const TRadioGroup& group, int index);
// What the control shows on the screen, in screen pixels.
TBitmap Snapshot(const TControl& control);
// Whether the user can move the keyboard focus onto the control with Tab.
bool TakesFocus(const TControl& control);
