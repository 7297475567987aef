// What a backend implements for the controls: one peer per control that creates the toolkit's
// widget, places and shows it, paints it from the control's state and reports back to the control
// the user's input and what happened to the window (a new size or pixel density, a paint, a close),
// for the neutral class to apply its rules to. The controls reach the toolkit through these
// operations only; each backend defines the CreatePeer functions (vcl/<backend>/<Concept>.cpp).
// The other seams a backend supplies (the canvas and its bitmaps, the file watch, the shell...) are
// listed in docs/window-layer.md.
#pragma once

#include "vcl/Types.h"

#include <memory>
#include <string>
#include <vector>

class TApplication;
enum class TApplicationUse;
class TForm;
class TGroupBox;
class TImage;
class TLabel;
class TPanel;
class TRadioGroup;
struct TPictureResource;
class TWinControl;

class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    // Shows the widget within the parent's (a form's client area), or nowhere.
    virtual void SetParent(TWinControl* parent) = 0;
    // Left, top, right and bottom within the parent.
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    // The control's own font was set (a control that takes its parent's font gets it from there).
    virtual void FontChanged() = 0;
    // Something the widget shows changed (colour, caption, bevels, items...): paint it again.
    // A graphic control (see TControl::Windowed) is painted again where it lies in its window.
    virtual void Invalidate() = 0;
    // A graphic container came to hold a control with a window: from now on it has a window of its
    // own, within its parent's (whose window is made first). Its graphic children are painted by it.
    virtual void WindowNeeded() {}
    // The places of the graphic controls after it that lie over the control's window, in its
    // parent's layout pixels (see TWinControl::CoveredParts); only a control with a window is told.
    virtual void SetCoveredParts(const std::vector<TRect>&) {}
};

class TFormPeer : public TControlPeer {
public:
    // Places the window where designed with the designed client size below its menu bar, fixed
    // or as the smallest size by the border style; builds the menu bar.
    virtual void PlaceAsDesigned() = 0;
    // The client area's size: the window's inside below the menu bar.
    virtual TSize ClientSize() const = 0;
    // The outer window's place and size on the screen.
    virtual TRect WindowBounds() const = 0;
    // The pixel density of the window's screen: its pixels per pixel of a screen at 96 per inch.
    virtual double Density() const = 0;
    virtual bool Showing() const = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    // Shows the window and returns when it is closed; other windows take no input meanwhile.
    virtual void ShowModal() = 0;
    // The form is being destroyed, its controls next. A backend whose windows are cheaper to take
    // down all at once than control by control does so here; its control peers then let go of
    // windows that are gone already.
    virtual void Destroying() {}
};

class TRadioGroupPeer : public TControlPeer {
public:
    virtual void ItemsChanged() = 0;
    // The selected item was set by the program (not by the user); this reports nothing back.
    virtual void ItemIndexChanged() = 0;
};

class TLabelPeer : public TControlPeer {
public:
    // The size of the text in the label's font, accelerator marks taken out, one line high.
    virtual TSize TextExtent(const std::string& text) const = 0;
};

class TImagePeer : public TControlPeer {
public:
    // Screen pixels per layout pixel where the widget is shown.
    virtual double PixelRatio() const = 0;
    // Decodes the designed picture for the paints to come, or lets the decoded one go (nullptr).
    virtual void DecodePicture(const TPictureResource* picture) = 0;
};

class TApplicationPeer {
public:
    virtual ~TApplicationPeer() = default;
    // Font fallbacks for the names the descriptions use, and the program's icon for every window.
    virtual void Initialize() = 0;
    // Shows the main form through TForm::Show (which works out its controls' due sizes first) and
    // dispatches events until it closes; returns the exit code.
    virtual int Run(TForm& mainForm) = 0;
    // Ends the event loop Run dispatches in, once the event under way is handled.
    virtual void Quit() = 0;
    // Ends the event loop once the paint under way is done and the rest of the form is painted.
    virtual void QuitAfterPaint(const TForm& form) = 0;
    // The platform's standard error box.
    virtual void ShowErrorBox(const std::string& title, const std::string& text) = 0;
};

std::unique_ptr<TApplicationPeer> CreateApplicationPeer(TApplicationUse use);
std::unique_ptr<TFormPeer> CreatePeer(TForm& form);
std::unique_ptr<TControlPeer> CreatePeer(TPanel& panel);
std::unique_ptr<TControlPeer> CreatePeer(TGroupBox& groupBox);
std::unique_ptr<TRadioGroupPeer> CreatePeer(TRadioGroup& radioGroup);
std::unique_ptr<TLabelPeer> CreatePeer(TLabel& label);
std::unique_ptr<TImagePeer> CreatePeer(TImage& image);
