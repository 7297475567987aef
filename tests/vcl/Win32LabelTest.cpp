// Run-time labels on Windows, as the About window has them: code page 1251 bytes drawn as Cyrillic
// through the W functions whatever the system's own code page, accelerator marks taken out, the
// text ending at a zero byte, and the label as large as its text in the form's font.
#include "vcl/Forms.h"
#include "vcl/Label.h"
#include "vcl/win32/Win32Access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TColor Ground = RGB(212, 208, 200);

// The font the About window designs: Tahoma, 11 pixels high, Cyrillic.
HFONT DesignedFont()
{
    static const HFONT font = ::CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                            DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    return font;
}

SIZE ExtentOf(const std::wstring& text)
{
    const HDC dc = ::GetDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(dc, DesignedFont());
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics;
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(nullptr, dc);
    return {size.cx, metrics.tmHeight};
}

// The pixels of width x height drawn by draw into a fresh bitmap.
template <class Draw>
std::vector<COLORREF> Pixels(int width, int height, Draw draw)
{
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = ::SelectObject(dc, bitmap);
    draw(dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(::GetPixel(dc, x, y));
    ::SelectObject(dc, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// What the window the label lies in shows in the label's place, painted into a bitmap as on the screen.
std::vector<COLORREF> Shown(const TLabel& label)
{
    const HWND window = Win32Host(label)->Handle();
    const RECT r = Win32PlaceInWindow(label);
    return Pixels(r.right - r.left, r.bottom - r.top, [&](HDC dc) {
        ::SetViewportOrgEx(dc, -r.left, -r.top, nullptr);
        ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        ::SetViewportOrgEx(dc, 0, 0, nullptr);
    });
}

// The text drawn plainly in the designed font on the designed ground.
std::vector<COLORREF> Expected(const std::wstring& text, SIZE size)
{
    return Pixels(size.cx, size.cy, [&](HDC dc) {
        const RECT all{0, 0, size.cx, size.cy};
        const HBRUSH ground = ::CreateSolidBrush(Ground);
        ::FillRect(dc, &all, ground);
        ::DeleteObject(ground);
        const HGDIOBJ previous = ::SelectObject(dc, DesignedFont());
        ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
        ::SetBkMode(dc, TRANSPARENT);
        ::TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
        ::SelectObject(dc, previous);
    });
}

class Win32Label : public testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TForm>();
        form_->SetBounds(100, 100, 307, 117);
        form_->SetScaled(false);
        form_->SetBorderStyle(TFormBorderStyle::bsSingle);
        form_->SetFont(TFont{.Name = "Tahoma", .Size = 8});
        form_->DoCreate();
        form_->SetColor(Ground);
    }

    TLabel& MakeLabel(const std::string& caption)
    {
        auto* label = new TLabel(form_.get());
        label->SetParent(form_.get());
        label->SetBounds(10, 20, 300, 21);
        label->SetCaption(caption);
        return *label;
    }

    std::unique_ptr<TForm> form_;
};

TEST_F(Win32Label, ShowsItsTextAsDrawnWithTheWideFunctions)
{
    struct Row {
        std::string caption;
        std::wstring shown;
    };
    const std::vector<Row> rows = {
        {"LCD Vastrel 1.0", L"LCD Vastrel 1.0"},
        // Cyrillic from code page 1251, whatever code page the system's narrow functions use.
        {"\xC8\xE7\xEC\xE5\xED\xE5\xED\xE8\xE5 \xF6\xE2\xE5\xF2\xE0", L"\x0418\x0437\x043C\x0435\x043D\x0435\x043D\x0438\x0435 \x0446\x0432\x0435\x0442\x0430"},
        {"Copyright \xA9 2026", L"Copyright \x00A9 2026"},
        {std::string("Viewing\0angle", 13), L"Viewing"},
        {"A&&B", L"A&B"},
    };
    for (const Row& row : rows) {
        const TLabel& label = MakeLabel(row.caption);
        const SIZE size = ExtentOf(row.shown);
        EXPECT_EQ(label.Width(), size.cx) << label.Text();
        EXPECT_EQ(label.Height(), size.cy) << label.Text();
        EXPECT_EQ(Shown(label), Expected(row.shown, size)) << label.Text();
    }
}

TEST_F(Win32Label, AnAcceleratorMarkTakesNoRoomAndUnderlinesTheNextCharacter)
{
    const TLabel& marked = MakeLabel("Ab&cd");
    const SIZE plain = ExtentOf(L"Abcd");
    EXPECT_EQ(marked.Width(), plain.cx);
    EXPECT_EQ(marked.Height(), plain.cy);
    const std::vector<COLORREF> shown = Shown(marked);
    const std::vector<COLORREF> unmarked = Expected(L"Abcd", plain);
    EXPECT_NE(shown, unmarked); // the underline
    // Only the underline differs: the rows above the baseline's underline show the plain text.
    const std::size_t upperRows = static_cast<std::size_t>(plain.cy - 3) * static_cast<std::size_t>(plain.cx);
    EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(upperRows), unmarked.begin()));
}

TEST_F(Win32Label, AnEmptyTextKeepsTheSetSize)
{
    const TLabel& empty = MakeLabel(std::string("\0hidden", 7));
    EXPECT_EQ(empty.Width(), 300);
    EXPECT_EQ(empty.Height(), 21);
}

} // namespace
