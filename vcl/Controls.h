// What every control of the layer shares: place within the parent, alignment, visibility,
// colour and font, and the backend peer that shows it.
#pragma once

#include "vcl/Classes.h"
#include "vcl/Graphics.h"
#include "vcl/Types.h"

#include <memory>
#include <optional>
#include <vector>

class TControlPeer;
class TWinControl;

// How a control follows its parent's size: not at all, as the left column at full height,
// or filling what the other aligned controls leave.
enum class TAlign { alNone, alLeft, alClient };

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    // Leaves the parent first, so that the backend never frees a control's peer with its parent's.
    ~TControl() override;

    // The control it shows on, none to show nowhere; on a form that is the client area.
    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    // Left, Top, Width and Height in pixels within the parent. A size that follows the content
    // and is due (see ContentChanged) is worked out first.
    int Left() const { return BoundsRect().Left; }
    int Top() const { return BoundsRect().Top; }
    int Width() const { return BoundsRect().Width(); }
    int Height() const { return BoundsRect().Height(); }
    const TRect& BoundsRect() const
    {
        if (sizeDue_) ApplyDueSize();
        return bounds_;
    }
    // An explicit size wins over one the content asked for before.
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Whether the control is on the screen: visible, on a parent that is.
    virtual bool Showing() const;

    // The background; the system's button face until one is set (or the parent's colour while
    // ParentColor holds).
    TColor Color() const;
    void SetColor(TColor color);

    // The parent's font until one is set.
    const TFont& Font() const;
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }

    // A control that takes the keyboard focus has a window of its own (a widget with its own
    // surface), and so does a control that holds one, from the time it first does (its window is
    // where the other's goes). Every other control is a graphic control: the window it lies in
    // paints it in its place and hands it the mouse (see TWinControl::GraphicControls).
    bool Windowed() const { return windowed_; }
    // Where the control lies in the nearest window it lies in, and that window's control (itself
    // if it has a window); no host while it has no parent.
    struct TWindowPlace {
        TWinControl* Host = nullptr;
        TRect Rect;
    };
    TWindowPlace PlaceInWindow() const;

    // The backend reports that the user pressed the main mouse button on the control.
    void MouseDown(TPoint where);
    // Raised with the place within the control.
    TEvent<TObject*, TPoint> OnMouseDown;

    // The backend's side of the control.
    TControlPeer& Peer() const { return *peer_; }

protected:
    // For the controls that take the keyboard focus, from their constructors.
    void SetWindowed() { windowed_ = true; }
    // Each kind of control hands over its peer from its constructor.
    void SetPeer(std::unique_ptr<TControlPeer> peer);
    void SetParentColor(bool parentColor) { parentColor_ = parentColor; }
    // The font in use changed: an own one was set, or the parent's changed while ParentFont holds.
    virtual void FontChanged();

    // What the control shows changed in a way that may change the size it needs (a label's text
    // or font). Measuring text loads fonts, so the size is worked out only when it is needed:
    // when it is asked for, when the window lays its controls out or is shown, and at once if
    // the control is on the screen already.
    void ContentChanged();
    // The size the content needs, or none to keep the size as it is.
    virtual std::optional<TSize> ContentSize() const { return std::nullopt; }

private:
    friend class TWinControl;

    // Logically const: the size was only waiting to be worked out.
    void ApplyDueSize() const;
    // The graphic siblings' place changed, or this control's: the windows among them hear which
    // parts of them the graphic ones lie over.
    void SiblingsMoved() const;

    std::unique_ptr<TControlPeer> peer_;
    TWinControl* parent_ = nullptr;
    mutable TRect bounds_;
    mutable bool sizeDue_ = false;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    bool windowed_ = false;
};

// A control that holds others.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    // The children leave before the peer goes (see ~TControl).
    ~TWinControl() override;

    const std::vector<TControl*>& Controls() const { return controls_; }

    // The part of the control that aligned children share (inside borders and bevels).
    virtual TRect AlignRect() const { return {0, 0, Width(), Height()}; }
    // Places the aligned children inside AlignRect, left columns first, then the client, and
    // does the same inside every child.
    void AlignControls();
    // Works out the due sizes of every control inside (see ContentChanged).
    void ApplyDueSizes();

    // The graphic controls this window paints, in the order it paints them: the children in their
    // order (a later one over an earlier one), each graphic container followed by what it holds,
    // each with its place in this control and the graphic container it lies in, whose place
    // clips it (an index into the list, -1 for this control). Controls with windows and what they
    // hold are left out, and so are hidden ones.
    struct TGraphicPlace {
        TControl* Control;
        TRect Rect;
        int Container;
    };
    std::vector<TGraphicPlace> GraphicControls() const;
    // The graphic control painted last at the point, nullptr for none.
    TControl* GraphicControlAt(TPoint point) const;
    // The places of the visible graphic controls after the child window among its siblings that
    // lie over it, in this control's pixels: the window shows nothing there and takes no input
    // there, so that this control paints them over it in their order, as it paints the earlier
    // ones under it.
    std::vector<TRect> CoveredParts(const TControl& child) const;

protected:
    void FontChanged() override;

private:
    friend class TControl;
    // From now on the control has a window of its own, and so do the containers around it.
    void GainWindow();
    void AddGraphicControls(TPoint origin, int container, std::vector<TGraphicPlace>& places) const;

    std::vector<TControl*> controls_;
};
