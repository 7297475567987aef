#include "vcl/Label.h"

#include "vcl/win32/Win32Peer.h"

namespace {

// The system's rule for accelerator marks: "&x" underlines x, "&&" shows "&". One line, never wrapped.
constexpr UINT TextFlags = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_EXPANDTABS;

// The text for the system to draw: a last mark, which has nothing to underline, shows nothing (the
// system would draw it as it is).
std::wstring DrawnText(const std::string& utf8)
{
    std::wstring text = WideFromUtf8(utf8);
    const std::size_t marks = text.size() - (text.find_last_not_of(L'&') + 1);
    if (marks % 2 == 1) text.pop_back();
    return text;
}

// The label's lines are in the Cyrillic code page: the font's Cyrillic cut is asked for.
class TWin32Label final : public TWin32Peer<TLabelPeer> {
public:
    explicit TWin32Label(TLabel& label) : TWin32Peer(label), label_(label) {}

    TSize TextExtent(const std::string& text) const override
    {
        const double scale = Scale();
        const HDC dc = ::GetDC(nullptr);
        const HGDIOBJ previous = ::SelectObject(dc, ShownFont());
        const std::wstring line = DrawnText(text);
        RECT r{0, 0, 0, 0};
        ::DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &r, TextFlags | DT_CALCRECT);
        TEXTMETRICW metrics;
        ::GetTextMetricsW(dc, &metrics);
        ::SelectObject(dc, previous);
        ::ReleaseDC(nullptr, dc);
        return {Scaled(r.right, 1 / scale), Scaled(metrics.tmHeight, 1 / scale)};
    }

    HFONT ShownFont() const override { return Win32Font(label_.Font(), Scale(), RUSSIAN_CHARSET); }

    void PaintIn(HDC dc, const RECT& rect) override
    {
        RECT r = rect;
        FillWith(dc, r, label_.Color());
        const HGDIOBJ previous = ::SelectObject(dc, ShownFont());
        ::SetTextColor(dc, Win32Color(label_.Font().Color));
        ::SetBkMode(dc, TRANSPARENT);
        const std::wstring line = DrawnText(label_.Text());
        ::DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &r, TextFlags);
        ::SelectObject(dc, previous);
    }

private:
    TLabel& label_;
};

} // namespace

std::unique_ptr<TLabelPeer> CreatePeer(TLabel& label)
{
    return std::make_unique<TWin32Label>(label);
}
