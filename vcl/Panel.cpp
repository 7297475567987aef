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

std::vector<TPanel::TBevelRing> TPanel::Bevels() const
{
    std::vector<TBevelRing> rings;
    int inset = 0;
    for (TBevelCut cut : {bevelOuter_, bevelInner_}) {
        if (cut == TBevelCut::bvNone) continue;
        rings.push_back({cut, inset, bevelWidth_});
        inset += bevelWidth_;
    }
    return rings;
}

TRect TPanel::AlignRect() const
{
    int e = 0;
    for (const TBevelRing& ring : Bevels()) e += ring.Width;
    return {e, e, Width() - e, Height() - e};
}
