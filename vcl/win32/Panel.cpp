#include "vcl/Panel.h"

#include "vcl/win32/AnsiText.h"
#include "vcl/win32/Win32Peer.h"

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

private:
    void Paint(HDC dc) override
    {
        RECT r;
        ::GetClientRect(Handle(), &r);
        FillWith(dc, r, panel_.Color());

        // Each bevel is BevelWidth layout pixels wide, rings of the system's edge up to where the
        // scaled inside begins, so that aligned children meet the inner bevel exactly.
        const double scale = Scale();
        int inset = 0;
        for (TBevelCut cut : {panel_.BevelOuter(), panel_.BevelInner()}) {
            if (cut == TBevelCut::bvNone) continue;
            const int rings = Scaled(inset + panel_.BevelWidth(), scale) - Scaled(inset, scale);
            for (int i = 0; i < rings; ++i) {
                ::DrawEdge(dc, &r, EdgeOf(cut), BF_RECT);
                ::InflateRect(&r, -1, -1);
            }
            inset += panel_.BevelWidth();
        }

        if (panel_.Caption().empty()) return;
        const HGDIOBJ previous = ::SelectObject(dc, ShownFont());
        ::SetTextColor(dc, Win32Color(panel_.Font().Color));
        ::SetBkMode(dc, TRANSPARENT);
        const std::wstring caption = WideFromUtf8(panel_.Caption());
        ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ::SelectObject(dc, previous);
    }

    TPanel& panel_;
};

} // namespace

std::unique_ptr<TControlPeer> CreatePeer(TPanel& panel)
{
    return std::make_unique<TWin32Panel>(panel);
}
