#include "vcl/Panel.h"

#include "vcl/win32/Win32Peer.h"
#include "vcl/windows/AnsiText.h"

namespace {

// A bevel of one pixel as the system draws it: a raised one light at the top and left and dark at
// the bottom and right, a lowered one the other way round.
UINT EdgeOf(TBevelCut cut)
{
    return cut == TBevelCut::bvRaised ? BDR_RAISEDINNER : BDR_SUNKENINNER;
}

class TWin32Panel final : public TWin32Peer<TControlPeer> {
public:
    explicit TWin32Panel(TPanel& panel) : TWin32Peer(panel, 0, WS_EX_CONTROLPARENT), panel_(panel) {}

    void PaintIn(HDC dc, const RECT& rect) override
    {
        RECT r = rect;
        FillWith(dc, r, panel_.Color());

        // Each bevel is rings of the system's edge up to where its scaled inside begins, so that
        // aligned children meet the inner bevel exactly.
        const double scale = Scale();
        for (const TPanel::TBevelRing& ring : panel_.Bevels()) {
            const int rings = Scaled(ring.Inset + ring.Width, scale) - Scaled(ring.Inset, scale);
            for (int i = 0; i < rings; ++i) {
                ::DrawEdge(dc, &r, EdgeOf(ring.Cut), BF_RECT);
                ::InflateRect(&r, -1, -1);
            }
        }

        if (panel_.Caption().empty()) return;
        const HGDIOBJ previous = ::SelectObject(dc, ShownFont());
        ::SetTextColor(dc, Win32Color(panel_.Font().Color));
        ::SetBkMode(dc, TRANSPARENT);
        const std::wstring caption = WideFromUtf8(panel_.Caption());
        ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ::SelectObject(dc, previous);
    }

private:
    TPanel& panel_;
};

} // namespace

std::unique_ptr<TControlPeer> CreatePeer(TPanel& panel)
{
    return std::make_unique<TWin32Panel>(panel);
}
