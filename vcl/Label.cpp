#include "vcl/Label.h"

#include "vcl/CodePage1251.h"
#include "vcl/Peers.h"

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    SetParentColor(true);
    auto peer = CreatePeer(*this);
    labelPeer_ = peer.get();
    SetPeer(std::move(peer));
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    text_ = CodePage1251ToUtf8(caption.substr(0, caption.find('\0')));
    ContentChanged();
    Peer().Invalidate();
}

void TLabel::FontChanged()
{
    ContentChanged();
}

std::optional<TSize> TLabel::ContentSize() const
{
    if (text_.empty()) return std::nullopt;
    return labelPeer_->TextExtent(text_);
}
