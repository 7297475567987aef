#include "vcl/GroupBox.h"

#include "vcl/Peers.h"

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner)
{
    SetPeer(CreatePeer(*this));
}

TGroupBox::TGroupBox(TComponent* owner, TNoPeer) : TWinControl(owner) {}

void TGroupBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Peer().Invalidate();
}
