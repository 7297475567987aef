#include "vcl/RadioGroup.h"

#include "vcl/Peers.h"

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner, TNoPeer{})
{
    SetWindowed(); // its items take the keyboard focus
    auto peer = CreatePeer(*this);
    radioPeer_ = peer.get();
    SetPeer(std::move(peer));
}

void TRadioGroup::SetItems(const std::vector<std::string>& items)
{
    items_ = items;
    radioPeer_->ItemsChanged();
}

int TRadioGroup::ItemIndex() const
{
    return itemIndex_ < static_cast<int>(items_.size()) ? itemIndex_ : -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    itemIndex_ = index;
    radioPeer_->ItemIndexChanged();
}

void TRadioGroup::UserSelected(int index)
{
    if (index == ItemIndex()) return;
    itemIndex_ = index;
    OnClick(this);
}

TRect TRadioGroup::ItemRect(int index, int textHeight) const
{
    const int count = static_cast<int>(items_.size());
    const int room = Height() - textHeight - 5;
    const int rowHeight = room / count;
    const int topMargin = textHeight + 1 + (room % count) / 2;
    return Bounds(8, topMargin + index * rowHeight, Width() - 10, rowHeight);
}
