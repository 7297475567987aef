#include "vcl/DevicePicture.h"

TDevicePicture::TDevicePicture(TComponent* owner) : TControl(owner)
{
    // A surface of its own: the picture goes to the screen's pixels unscaled, and the pointer is
    // hidden over it alone.
    SetWindowed();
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
