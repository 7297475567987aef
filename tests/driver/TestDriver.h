// Acting on the program's windows as a user does, and looking at what they show, through whichever
// backend the build uses (tests/driver/<backend>/). Tests written against this run on every backend.
#pragma once

#include "vcl/Graphics.h"
#include "vcl/Types.h"

#include <functional>
#include <string>
#include <vector>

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

// Clicks with the main mouse button at the point of the form's client area (in layout pixels), on
// whatever lies there for the user.
void ClickAt(TForm& form, TPoint point);
// The controls inside the form's client area, at any depth, that have a surface of their own: a
// window of the system, a widget.
int ControlWindowCount(const TForm& form);

// Makes the form the active window and presses the key with its modifiers (a shortcut).
void PressKey(TForm& form, TShortCut key);
// Clicks the middle of the control with the left mouse button.
void ClickControl(TControl& control);
// Whether the mouse pointer shows over the control.
bool ShowsPointer(const TControl& control);

// Gives the form's window this outer size, as the user does by dragging its frame.
void ResizeWindow(TForm& form, int width, int height);
void Maximise(TForm& form);
void Restore(TForm& form);
// Puts the form's window with its top-left corner here on the screen, as the user does by
// dragging its title bar.
void MoveWindowTo(TForm& form, int left, int top);

// Runs what as soon as the next modal window is on the screen, from within its modal loop, then
// closes that window as the user does with its close button.
void WhileModal(const std::function<void()>& what);
// Whether the form's window takes the user's input: not while another window is modal.
bool TakesInput(const TForm& form);

// Handles what is pending, waiting at least this long for more.
void ProcessEvents(int milliseconds = 0);
// Handles events until done() holds, at most this long; whether it came to hold.
[[nodiscard]] bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds);

// Where the backend shows the control within its parent: left, top, right, bottom.
TRect ShownBounds(const TControl& control);
// Where the item of the group is shown within the group's parent.
TRect ShownItemBounds(const TRadioGroup& group, int index);
// What the control shows on the screen, in screen pixels; for a form, its client area below the
// menu bar.
TBitmap Snapshot(const TControl& control);
// Whether the user can move the keyboard focus onto the control with Tab.
bool TakesFocus(const TControl& control);

// The title the form's window shows (UTF-8).
std::string ShownCaption(const TForm& form);
// The texts of the form's menu as the toolkit holds them (UTF-8, access key marks included, the
// shortcut left out), depth first: each item of the bar followed by the items of its submenu.
// Separators are left out.
std::vector<std::string> ShownMenuTexts(const TForm& form);
// The text the radio button of the item shows (UTF-8).
std::string ShownItemText(const TRadioGroup& group, int index);

// What the form's frame offers the user.
struct TShownFrame {
    bool TitleBar = false;
    bool SystemMenu = false;
    bool CloseButton = false;
    bool MinimiseButton = false;
    bool MaximiseButton = false;
    bool Sizeable = false; // the user can change the window's size
    bool AboveOthers = false; // stays above other windows
};
TShownFrame ShownFrame(const TForm& form);

// The font the backend shows the control's text in, as the toolkit reports it.
struct TShownFont {
    std::string Name;
    int PixelHeight = 0; // the characters' height
    int LineHeight = 0;  // from one line's top to the next's
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};
TShownFont ShownFont(const TControl& control);
// The width of the (UTF-8) text in the control's shown font, in whole pixels, a partly covered
// last one included.
int TextWidth(const TControl& control, const std::string& text);

// The pixels of a picture file (PNG), read by the toolkit; empty if it cannot be read.
TBitmap ReadPictureFile(const std::string& path);
