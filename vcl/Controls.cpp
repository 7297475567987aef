#include "vcl/Controls.h"

#include "vcl/Peers.h"

#include <algorithm>

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    // The widget goes from within its parent: taken out of it first, it would report the change
    // (a font it no longer inherits) to a control whose own parts are already gone.
    peer_.reset();
    if (parent_) std::erase(parent_->controls_, this);
}

void TControl::SetPeer(std::unique_ptr<TControlPeer> peer)
{
    peer_ = std::move(peer);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    const TWinControl* previous = parent_;
    if (parent_) std::erase(parent_->controls_, this);
    // The parent's window is made before this control joins it, so that the window is made once.
    if (parent && windowed_) parent->GainWindow();
    parent_ = parent;
    if (parent_) parent_->controls_.push_back(this);
    peer_->SetParent(parent);
    if (parentFont_) FontChanged();
    if (previous && !windowed_)
        for (const TControl* sibling : previous->controls_) sibling->SiblingsMoved();
    SiblingsMoved();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    bounds_ = Bounds(left, top, width, height);
    sizeDue_ = false;
    peer_->SetBounds(bounds_);
    SiblingsMoved();
}

void TControl::ContentChanged()
{
    sizeDue_ = true;
    if (Showing()) ApplyDueSize();
}

void TControl::ApplyDueSize() const
{
    sizeDue_ = false;
    if (const std::optional<TSize> size = ContentSize()) {
        bounds_ = Bounds(bounds_.Left, bounds_.Top, size->Width, size->Height);
        peer_->SetBounds(bounds_);
        SiblingsMoved();
    }
}

void TControl::SiblingsMoved() const
{
    if (!parent_) return;
    if (windowed_) {
        peer_->SetCoveredParts(parent_->CoveredParts(*this));
        return;
    }
    for (const TControl* sibling : parent_->controls_)
        if (sibling->windowed_) sibling->peer_->SetCoveredParts(parent_->CoveredParts(*sibling));
}

TControl::TWindowPlace TControl::PlaceInWindow() const
{
    TRect rect{0, 0, Width(), Height()};
    const TControl* control = this;
    while (!control->windowed_) {
        if (!control->parent_) return {};
        rect = Bounds(rect.Left + control->Left(), rect.Top + control->Top(), rect.Width(), rect.Height());
        control = control->parent_;
    }
    return {const_cast<TWinControl*>(static_cast<const TWinControl*>(control)), rect};
}

void TControl::MouseDown(TPoint where)
{
    OnMouseDown(this, where);
}

void TControl::SetAlign(TAlign align)
{
    align_ = align;
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    peer_->SetVisible(visible);
    SiblingsMoved();
}

bool TControl::Showing() const
{
    return visible_ && parent_ && parent_->Showing();
}

TColor TControl::Color() const
{
    return parentColor_ && parent_ ? parent_->Color() : color_;
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    parentColor_ = false;
    peer_->Invalidate();
}

const TFont& TControl::Font() const
{
    static const TFont defaultFont;
    if (!parentFont_) return font_;
    return parent_ ? parent_->Font() : defaultFont;
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    parentFont_ = false;
    peer_->FontChanged();
    FontChanged();
}

void TControl::FontChanged() {}

TWinControl::~TWinControl()
{
    while (!controls_.empty()) controls_.back()->SetParent(nullptr);
}

// A child that follows the font is told as if it had been given it, so that every backend shows
// the change, whether or not the toolkit hands fonts down itself.
void TWinControl::FontChanged()
{
    for (TControl* control : controls_)
        if (control->ParentFont()) {
            control->peer_->FontChanged();
            control->FontChanged();
        }
}

void TWinControl::ApplyDueSizes()
{
    for (TControl* control : controls_) {
        if (control->sizeDue_) control->ApplyDueSize();
        if (auto* container = dynamic_cast<TWinControl*>(control)) container->ApplyDueSizes();
    }
}

void TWinControl::AlignControls()
{
    TRect rest = AlignRect();
    TControl* client = nullptr;
    for (TControl* control : controls_) {
        if (control->Align() == TAlign::alLeft) {
            control->SetBounds(rest.Left, rest.Top, control->Width(), rest.Height());
            rest.Left += control->Width();
        } else if (control->Align() == TAlign::alClient) {
            client = control;
        }
    }
    if (client) client->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height());

    for (TControl* control : controls_)
        if (auto* container = dynamic_cast<TWinControl*>(control)) container->AlignControls();
}

void TWinControl::GainWindow()
{
    if (Windowed()) return;
    if (parent_) parent_->GainWindow();
    windowed_ = true;
    peer_->WindowNeeded();
    SiblingsMoved();
}

namespace {

bool Overlap(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Contains(const TRect& r, TPoint p)
{
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

} // namespace

std::vector<TWinControl::TGraphicPlace> TWinControl::GraphicControls() const
{
    std::vector<TGraphicPlace> places;
    AddGraphicControls({0, 0}, -1, places);
    return places;
}

void TWinControl::AddGraphicControls(TPoint origin, int container, std::vector<TGraphicPlace>& places) const
{
    for (TControl* control : controls_) {
        if (control->Windowed() || !control->Visible()) continue;
        const TRect& b = control->BoundsRect();
        places.push_back({control, Bounds(origin.X + b.Left, origin.Y + b.Top, b.Width(), b.Height()), container});
        if (const auto* inner = dynamic_cast<const TWinControl*>(control))
            inner->AddGraphicControls({origin.X + b.Left, origin.Y + b.Top}, static_cast<int>(places.size()) - 1, places);
    }
}

TControl* TWinControl::GraphicControlAt(TPoint point) const
{
    const std::vector<TGraphicPlace> places = GraphicControls();
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        bool inside = Contains(place->Rect, point);
        for (int c = place->Container; inside && c >= 0; c = places[static_cast<std::size_t>(c)].Container)
            inside = Contains(places[static_cast<std::size_t>(c)].Rect, point);
        if (inside) return place->Control;
    }
    return nullptr;
}

std::vector<TRect> TWinControl::CoveredParts(const TControl& child) const
{
    std::vector<TRect> parts;
    const TRect& own = child.BoundsRect();
    bool after = false;
    for (const TControl* control : controls_) {
        if (control == &child) after = true;
        else if (after && !control->Windowed() && control->Visible() && Overlap(control->BoundsRect(), own))
            parts.push_back(control->BoundsRect());
    }
    return parts;
}
