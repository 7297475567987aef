#include "vcl/GroupBox.h"

#include "vcl/Peers.h"

#include <cmath>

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

int TGroupBox::FrameTop(int lineHeight)
{
    return lineHeight / 2;
}

TRect TGroupBox::CaptionRoom(int textWidth, int lineHeight, double scale)
{
    const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
    const int left = scaled(8);
    const int margin = scaled(2);
    return {left, 0, left + textWidth + 2 * margin, lineHeight};
}
