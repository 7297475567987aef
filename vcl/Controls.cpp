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
    if (parent_) std::erase(parent_->controls_, this);
    parent_ = parent;
    if (parent_) parent_->controls_.push_back(this);
    peer_->SetParent(parent);
    if (parentFont_) FontChanged();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    bounds_ = Bounds(left, top, width, height);
    sizeDue_ = false;
    peer_->SetBounds(bounds_);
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
    }
}

void TControl::SetAlign(TAlign align)
{
    align_ = align;
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    peer_->SetVisible(visible);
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
