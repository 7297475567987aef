// The About window as the program creates it at start: frame, place, font, colour and logo.
#include "tests/about/AboutTestApplication.h"

#include "tests/about/GreyGround.h"
#include "tests/driver/TestDriver.h"
#include "vcl/Image.h"
#include "vcl/Label.h"

#include <gtest/gtest.h>

TEST(AboutWindow, IsCreatedHiddenAtItsDesignedPlaceAndSize)
{
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(ShownCaption(*Form2), "About");
    EXPECT_FALSE(Form2->Showing());
    const TRect window = Form2->WindowBounds();
    EXPECT_EQ(window.Left, 295);
    EXPECT_EQ(window.Top, 192);
    EXPECT_EQ(Form2->ClientWidth(), 307);
    EXPECT_EQ(Form2->ClientHeight(), 117);
    const TBitmap client = ClientPixels(*Form2); // no menu bar above the client area
    EXPECT_EQ(client.Width(), 307);
    EXPECT_EQ(client.Height(), 117);
}

TEST(AboutWindow, HasASingleBorderWithOnlySystemMenuAndCloseButton)
{
    const TShownFrame frame = ShownFrame(*Form2);
    EXPECT_TRUE(frame.TitleBar);
    EXPECT_TRUE(frame.SystemMenu);
    EXPECT_TRUE(frame.CloseButton);
    EXPECT_FALSE(frame.MinimiseButton);
    EXPECT_FALSE(frame.MaximiseButton);
    EXPECT_FALSE(frame.Sizeable);

    const TRect before = Form2->WindowBounds();
    ResizeWindow(*Form2, 500, 300);
    EXPECT_EQ(Form2->WindowBounds(), before);
    EXPECT_EQ(Form2->ClientWidth(), 307);
    EXPECT_EQ(Form2->ClientHeight(), 117);
}

TEST(AboutWindow, WritesInTahomaElevenPixelsHighWithThirteenPixelLines)
{
    const std::vector<TLabel*> lines = LinesOf(*Form2);
    ASSERT_EQ(lines.size(), 5u);
    for (TLabel* line : lines) {
        const TShownFont font = ShownFont(*line);
        EXPECT_EQ(font.Name, "Tahoma");
        EXPECT_EQ(font.PixelHeight, 11); // 8 points at 96 pixels per inch, whatever the screen's setting
        EXPECT_FALSE(font.Bold || font.Italic || font.Underline);
        EXPECT_EQ(font.LineHeight, 13);
    }
}

TEST(AboutWindow, GroundIsGrey)
{
    ExpectGreyGround(ClientPixels(*Form2));
}

TEST(AboutWindow, ShowsTheLogoUnscaledAtEightEight)
{
    const TBitmap logo = ReadPictureFile(VASTREL_ABOUT_DIR "/logo.png");
    ASSERT_EQ(logo.Width(), 65);
    ASSERT_EQ(logo.Height(), 51);
    EXPECT_EQ(ShownBounds(*Form2->Image1), Bounds(8, 8, 65, 51));

    const TBitmap pixels = ClientPixels(*Form2);
    int differences = 0;
    for (int y = 0; y < logo.Height(); ++y)
        for (int x = 0; x < logo.Width(); ++x) differences += pixels.Pixel(8 + x, 8 + y) != logo.Pixel(x, y);
    EXPECT_EQ(differences, 0);
    // The logo's ground blends with the window around it.
    EXPECT_EQ(pixels.Pixel(7, 7), WindowGrey);
    EXPECT_EQ(pixels.Pixel(8, 8), WindowGrey);
}

// The logo and the five lines only draw: the window paints them, and they have no window of their
// own (each would cost start-up time, docs/performance.md).
TEST(AboutWindow, ItsControlsHaveNoWindowsOfTheirOwn)
{
    EXPECT_EQ(ControlWindowCount(*Form2), 0);
}
