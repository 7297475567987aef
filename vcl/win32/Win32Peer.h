// What the Win32 peers share: each implements its control's peer operations on one window of a
// class registered here, or, for a graphic control (see TControl::Windowed), within the window it
// lies in, which paints it in its place and hands it the mouse. The peers work in the layout's pixels and the
// windows in the screen's; a scaled form multiplies by its monitor's pixels per inch over 96.
// A control's window asks its top-level window's peer, its form's, for what the form decides.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Peers.h"
#include "vcl/windows/AnsiText.h"

#include <windows.h>

#include <vector>

// The one window procedure of every class registered here: it hands each message to the peer.
LRESULT CALLBACK Win32WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class TWin32Control {
public:
    TWin32Control() = default;
    // Destroys the window unless it went with its form's (the children of a control destroyed alone
    // have been parked elsewhere by then).
    virtual ~TWin32Control();
    TWin32Control(const TWin32Control&) = delete;
    TWin32Control& operator=(const TWin32Control&) = delete;

    // The window; nullptr until it is made.
    HWND Handle() const { return handle_; }

    // What the window does with a message sent or dispatched to it.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Places the window at its control's bounds at its form's scale, after a change of scale too.
    virtual void Rescale() {}
    // Screen pixels per layout pixel where the window is shown: its form's scale, 1 before the
    // window is made and where there is no form.
    virtual double Scale() const;
    // The window, or one inside it, has been painted; the form hears of it.
    virtual void Painted();
    // A message taken from the queue for a window inside this top-level one: whether it was a
    // keyboard command of the window (an accelerator, a dialog key) and has been handled as one.
    virtual bool HandleKeys(MSG&) { return false; }
    // The font the window draws its text in, which it answers WM_GETFONT with.
    virtual HFONT ShownFont() const = 0;
    // The control shown.
    virtual const TControl& Shown() const = 0;
    // Paints the control's own look (not what it holds) into rect of the device context.
    virtual void PaintIn(HDC, const RECT&) {}
    // A graphic control hears where its window paints it, to paint that place again when it goes.
    virtual void PaintedAt(HWND, const RECT&) {}

protected:
    // Makes the window of the registered control class (or the form class), linked to this peer.
    void MakeWindow(bool form, DWORD style, DWORD extendedStyle, HWND parent, const RECT& bounds);
    // Paints the window's whole inside, then the graphic controls it holds; the device context has
    // the window's update region.
    void Paint(HDC dc, const RECT& exposed);

private:
    // Hands a press of the main button to the graphic control under it; whether there was one.
    bool PressGraphicControl(POINT where);
    // Whether the window has a frame, a caption or a menu bar around its inside.
    bool HasFrame() const;
    // The peer of the top-level window this one is inside, nullptr for none but itself.
    TWin32Control* TopLevel() const;
    friend LRESULT CALLBACK Win32WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND handle_ = nullptr;
};

// The peer of the control that owns the window, nullptr for a window of no peer.
TWin32Control* Win32Peer(HWND window);

// The control's window; for a form its top-level window. nullptr while a control that has never had
// a parent has no window yet, and for a graphic control.
HWND Win32Handle(const TControl& control);
// The peer of the window the control lies in (its own if it has one); nullptr without a parent.
TWin32Control* Win32Host(const TControl& control);
// Where the graphic control lies in its window's client area, in screen pixels: each control
// within a graphic container is placed within the container's scaled place, as child windows are.
RECT Win32PlaceInWindow(const TControl& control);

// The places of the window's graphic controls in its client area, in screen pixels, each with the
// part of it its containers let show; in the order of TWinControl::GraphicControls.
struct TWin32GraphicPlace {
    TControl* Control;
    RECT Rect;
    RECT Clip;
};
std::vector<TWin32GraphicPlace> Win32GraphicPlaces(const TWinControl& window, double scale);

// Shows nothing and takes no input in the parts graphic controls lie over (TWinControl::CoveredParts):
// a window region without them, or none when nothing lies over the window. cut holds the parts
// the region leaves out, in the window's pixels, so that an unchanged one is not set again.
void Win32Cover(HWND window, const TControl& control, double scale, std::vector<RECT>& cut);

int Scaled(int length, double scale);
RECT ScaledRect(const TRect& bounds, double scale);

// A colour of the system's scheme is the system's current one.
COLORREF Win32Color(TColor color);
// One font per name, height, weight and character set, made once and kept for the program's life.
HFONT Win32Font(const TFont& font, double scale, BYTE charset = DEFAULT_CHARSET);
void FillWith(HDC dc, const RECT& rect, TColor color);

// A control's peer on a child window, made when the control first gets a parent.
template <class Peer>
class TWin32Peer : public Peer, public TWin32Control {
public:
    explicit TWin32Peer(TControl& control, DWORD style = 0, DWORD extendedStyle = 0)
        : control_(control), style_(style), extendedStyle_(extendedStyle)
    {
    }

    const TControl& Shown() const override { return control_; }

    void SetParent(TWinControl* parent) override
    {
        if (!control_.Windowed()) return Repaint();
        if (!parent) {
            // Parked among the message-only windows, so that the parent's end does not take it along.
            if (Handle()) {
                ::ShowWindow(Handle(), SW_HIDE);
                ::SetParent(Handle(), HWND_MESSAGE);
            }
            return;
        }
        const TWin32Control& parentPeer = dynamic_cast<TWin32Control&>(parent->Peer());
        const HWND parentWindow = parentPeer.Handle();
        if (!parentWindow) return; // made when the parent gets its window
        if (!Handle()) {
            const DWORD visible = control_.Visible() ? WS_VISIBLE : 0;
            MakeWindow(false, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | style_ | visible, extendedStyle_, parentWindow,
                       ScaledRect(control_.BoundsRect(), parentPeer.Scale()));
            Made();
            // Children given to the control before it had a window get theirs now.
            if (auto* container = dynamic_cast<TWinControl*>(&control_))
                for (TControl* child : container->Controls()) child->Peer().SetParent(container);
        } else {
            ::SetParent(Handle(), parentWindow);
            Rescale();
            ::ShowWindow(Handle(), control_.Visible() ? SW_SHOWNA : SW_HIDE);
        }
        // A control made later lies above the earlier ones, as designed.
        ::SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    void SetBounds(const TRect&) override { Rescale(); }

    void SetVisible(bool visible) override
    {
        if (!control_.Windowed()) return Repaint();
        if (Handle() && ::GetParent(Handle())) ::ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    }

    void FontChanged() override { Invalidate(); }
    void Invalidate() override
    {
        if (!control_.Windowed()) return Repaint();
        // A window not on the screen is painted whole when it is shown.
        if (Handle() && ::IsWindowVisible(Handle())) ::InvalidateRect(Handle(), nullptr, FALSE);
    }

    void WindowNeeded() override
    {
        Repaint(); // the old place in the parent's window
        SetParent(control_.Parent());
    }

    void SetCoveredParts(const std::vector<TRect>&) override
    {
        if (Handle()) Win32Cover(Handle(), control_, Scale(), cut_);
    }

    HFONT ShownFont() const override { return Win32Font(control_.Font(), Scale()); }

    void PaintedAt(HWND window, const RECT& place) override
    {
        shownIn_ = window;
        shownAt_ = place;
    }

    double Scale() const override
    {
        if (Handle() || control_.Windowed()) return TWin32Control::Scale();
        const TWin32Control* host = Win32Host(control_);
        return host ? host->Scale() : 1;
    }

    void Rescale() override
    {
        if (!control_.Windowed()) return Repaint();
        if (!Handle()) return;
        const double scale = Scale();
        const RECT r = ScaledRect(control_.BoundsRect(), scale);
        ::SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        Win32Cover(Handle(), control_, scale, cut_);
    }

protected:
    // The window has just been made.
    virtual void Made() {}

    TControl& control_;

private:
    // Paints the graphic control again where it lay and where it lies now. A window not on the
    // screen is painted whole when it shows; the place is not worked out before (a label's size
    // may be due).
    void Repaint()
    {
        if (shownIn_ && ::IsWindow(shownIn_)) ::InvalidateRect(shownIn_, &shownAt_, FALSE);
        shownIn_ = nullptr;
        if (!control_.Showing()) return;
        const TWin32Control* host = Win32Host(control_);
        if (!host || !host->Handle()) return;
        shownIn_ = host->Handle();
        shownAt_ = Win32PlaceInWindow(control_);
        ::InvalidateRect(shownIn_, &shownAt_, FALSE);
    }

    DWORD style_;
    DWORD extendedStyle_;
    HWND shownIn_ = nullptr; // the window that last painted the graphic control, and where
    RECT shownAt_{};
    std::vector<RECT> cut_; // what the window's region leaves out
};
