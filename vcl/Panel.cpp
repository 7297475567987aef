#include "vcl/Panel.h"

#include "vcl/Peers.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    SetPeer(CreatePeer(*this));
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    Peer().Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    Peer().Invalidate();
}

void TPanel::SetBevelWidth(int width)
{
    bevelWidth_ = width;
    Peer().Invalidate();
}

void TPanel::SetCaption(const std::string& caption)
{
    if (caption == caption_) return; // the same text again needs no repaint: each redraw sets all three
    caption_ = caption;
    Peer().Invalidate();
}

TRect TPanel::AlignRect() const
{
    const int e = (bevelOuter_ != TBevelCut::bvNone ? bevelWidth_ : 0) + (bevelInner_ != TBevelCut::bvNone ? bevelWidth_ : 0);
    return {e, e, Width() - e, Height() - e};
}
