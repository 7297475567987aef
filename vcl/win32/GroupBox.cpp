#include "vcl/win32/GroupBox.h"

#include "vcl/windows/AnsiText.h"

void PaintGroupBox(HDC dc, const RECT& rect, const TGroupBox& group, double scale)
{
    const RECT r = rect;
    FillWith(dc, r, group.Color());

    const HGDIOBJ previous = ::SelectObject(dc, Win32Font(group.Font(), scale));
    TEXTMETRICW metrics;
    ::GetTextMetricsW(dc, &metrics);
    RECT frame = r;
    frame.top = r.top + TGroupBox::FrameTop(metrics.tmHeight);
    ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);

    const std::wstring caption = WideFromUtf8(group.Caption());
    if (!caption.empty()) {
        RECT text{0, 0, 0, 0};
        ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CALCRECT | DT_SINGLELINE);
        const TRect place = TGroupBox::CaptionRoom(text.right, metrics.tmHeight, scale);
        RECT room{r.left + place.Left, r.top + place.Top, r.left + place.Right, r.top + place.Bottom};
        FillWith(dc, room, group.Color());
        ::SetTextColor(dc, Win32Color(group.Font().Color));
        ::SetBkMode(dc, TRANSPARENT);
        ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &room, DT_CENTER | DT_SINGLELINE);
    }
    ::SelectObject(dc, previous);
}

std::unique_ptr<TControlPeer> CreatePeer(TGroupBox& groupBox)
{
    return std::make_unique<TWin32GroupBoxPeer<TControlPeer>>(groupBox);
}
