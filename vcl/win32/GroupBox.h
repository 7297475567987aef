// The group box's window, which the radio group's builds on.
#pragma once

#include "vcl/GroupBox.h"
#include "vcl/win32/Win32Peer.h"

// Draws the etched frame, its top line through the middle of the caption, and the caption as the
// system draws a group box.
void PaintGroupBox(HDC dc, const RECT& rect, const TGroupBox& group, double scale);

template <class Peer>
class TWin32GroupBoxPeer : public TWin32Peer<Peer> {
public:
    explicit TWin32GroupBoxPeer(TGroupBox& group) : TWin32Peer<Peer>(group, 0, WS_EX_CONTROLPARENT), group_(group) {}

    void PaintIn(HDC dc, const RECT& rect) override { PaintGroupBox(dc, rect, group_, this->Scale()); }

private:
    TGroupBox& group_;
};
