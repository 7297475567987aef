// The windows' frames as the system makes them: under Wine's default metrics (title bar and menu bar
// 19 pixels, sizing frame 4, 96 pixels per inch) the main window at its designed outer size of
// 600 x 485 has the designed client area of 592 x 439 and so a 443 x 435 picture, and cannot be
// made smaller; the About window has a fixed single border around its 307 x 117 client area.
#include "about/About.h"
#include "main/Main.h"
#include "vcl/Image.h"
#include "vcl/win32/Win32Access.h"

#include <gtest/gtest.h>

namespace {

SIZE ClientSizeOf(HWND window)
{
    RECT r;
    ::GetClientRect(window, &r);
    return {r.right, r.bottom};
}

class Win32WindowMetrics : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        application_ = new TApplication;
        Application->Initialize();
        Application->Title = "LCD Vastrel";
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Form1->Show();
    }
    static void TearDownTestSuite() { delete application_; }

    static TApplication* application_;
};

TApplication* Win32WindowMetrics::application_ = nullptr;

TEST_F(Win32WindowMetrics, MainWindowAtItsDesignedPlaceAndOuterSize)
{
    EXPECT_EQ(Form1->WindowBounds(), Bounds(234, 174, 600, 485));
    RECT outer;
    ::GetWindowRect(Win32Handle(*Form1), &outer);
    EXPECT_EQ(outer.right - outer.left, 600);
    EXPECT_EQ(outer.bottom - outer.top, 485);
}

TEST_F(Win32WindowMetrics, MainWindowClientAreaAndPicture)
{
    const SIZE client = ClientSizeOf(Win32Handle(*Form1));
    EXPECT_EQ(client.cx, 592);
    EXPECT_EQ(client.cy, 439);
    const RECT picture = Win32PlaceInWindow(*Form1->Image1);
    EXPECT_EQ(picture.right - picture.left, 443);
    EXPECT_EQ(picture.bottom - picture.top, 435);
    EXPECT_EQ(Form1->Image1->Bitmap().Width(), 443);
    EXPECT_EQ(Form1->Image1->Bitmap().Height(), 435);
}

TEST_F(Win32WindowMetrics, MainWindowIsNoSmallerThanDesigned)
{
    const HWND window = Win32Handle(*Form1);
    MINMAXINFO limits{};
    ::SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 600);
    EXPECT_EQ(limits.ptMinTrackSize.y, 485);
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
}

TEST_F(Win32WindowMetrics, AboutWindowHasAFixedSingleBorderWithTheSystemMenuOnly)
{
    const HWND window = Win32Handle(*Form2);
    const SIZE client = ClientSizeOf(window);
    EXPECT_EQ(client.cx, 307);
    EXPECT_EQ(client.cy, 117);
    RECT outer;
    ::GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 295);
    EXPECT_EQ(outer.top, 192);
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_FALSE(::GetMenu(window));
}

} // namespace
