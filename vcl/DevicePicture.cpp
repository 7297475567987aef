#include "vcl/DevicePicture.h"

TDevicePicture::TDevicePicture(TComponent* owner) : TControl(owner)
{
    auto peer = CreatePeer(*this);
    picturePeer_ = peer.get();
    SetPeer(std::move(peer));
    SetColor(clBlack);
}

void TDevicePicture::SetPicture(TRgbPicture picture)
{
    picture_ = std::move(picture);
    Peer().Invalidate();
}
