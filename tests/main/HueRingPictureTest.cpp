#include "MainWindowFixture.h"
#include "PictureProbe.h"

#include "picture/RingGeometry.h"

#include <cmath>
#include <numbers>

TEST_F(MainWindowTest, SwatchesAreFilledFramedAndNumberedWhereTheGeometrySays)
{
    ShowAndWait();
    ExpectSwatchesWhereTheGeometrySays(form_->Image1->Bitmap(), RingGeometryFor(443, 435));
}

TEST_F(MainWindowTest, PictureIsWhiteBetweenTheSwatches)
{
    ShowAndWait();
    const TRingGeometry g = RingGeometryFor(443, 435);
    for (int i = 0; i < SwatchCount; ++i) {
        const double between = (i + 0.5) * std::numbers::pi / 6;
        const int x = g.CenterX + static_cast<int>(std::lround(g.RingRadius * std::cos(between)));
        const int y = g.CenterY - static_cast<int>(std::lround(g.RingRadius * std::sin(between)));
        EXPECT_EQ(PixelAt(x, y), clWhite) << "between swatches " << i + 1 << " and " << (i + 1) % 12 + 1;
    }
    EXPECT_EQ(PixelAt(0, 0), clWhite);
    EXPECT_EQ(PixelAt(442, 434), clWhite);
}

TEST_F(MainWindowTest, GrowingGivesAFreshPictureOfTheNewSize)
{
    ShowAndWait();
    ResizeWindow(*form_, 1000, 800);
    const TSize size = ImageSize();
    ASSERT_EQ(PictureSize(), size);
    const TRingGeometry g = RingGeometryFor(size.Width, size.Height);
    const TRect first = SwatchPlace(g, 0).Rect;
    EXPECT_EQ(PixelAt(first.Right - 6, first.Bottom - 6), SwatchTable[0].Color);
    // Where the designed picture had its seventh swatch, the larger picture is white.
    const TRect old = SwatchPlace(RingGeometryFor(443, 435), 6).Rect;
    EXPECT_EQ(PixelAt(old.Right - 6, old.Bottom - 6), clWhite);
}

// Each redraw starts from a white picture, whatever the one before held, and a copy of the
// earlier picture keeps its pixels.
TEST_F(MainWindowTest, ARedrawStartsWhiteAndLeavesCopiesOfTheEarlierPicture)
{
    ShowAndWait();
    TCanvas& canvas = form_->Image1->Canvas();
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(-2, -2, 446, 438); // past every edge, however the platform ends a rectangle
    const TBitmap blackened = form_->Image1->Bitmap();
    form_->Resize();
    EXPECT_EQ(PixelAt(0, 0), clWhite);
    EXPECT_EQ(PixelAt(442, 434), clWhite);
    ExpectSwatchesWhereTheGeometrySays(form_->Image1->Bitmap(), RingGeometryFor(443, 435));
    EXPECT_EQ(blackened.Pixel(0, 0), clBlack);
    EXPECT_EQ(blackened.Pixel(442, 434), clBlack);
}
