#include "MainWindowFixture.h"

#include "picture/RingGeometry.h"

#include <cmath>

namespace {

QRgb ToQRgb(TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF; }

} // namespace

TEST_F(MainWindowTest, SwatchesAreFilledFramedAndNumberedWhereTheGeometrySays)
{
    ShowAndWait();
    const TRingGeometry g = RingGeometryFor(443, 435);
    const QRgb white = 0xFFFFFF, black = 0x000000;
    for (int i = 0; i < SwatchCount; ++i) {
        SCOPED_TRACE("swatch " + std::to_string(i + 1));
        const TRect r = SwatchPlace(g, i).Rect;
        const QRgb colour = ToQRgb(SwatchTable[i].Color);
        const int middleY = (r.Top + r.Bottom) / 2;
        EXPECT_EQ(PixelAt(r.Right - 6, r.Bottom - 6), colour); // away from the number
        if (SwatchTable[i].Framed) {
            // A 3-pixel black outline centred on the rectangle's outermost pixels.
            EXPECT_EQ(PixelAt(r.Left - 1, middleY), black);
            EXPECT_EQ(PixelAt(r.Left + 1, middleY), black);
            EXPECT_EQ(PixelAt(r.Left + 2, middleY), colour);
            EXPECT_EQ(PixelAt(r.Right, middleY), black);
            EXPECT_EQ(PixelAt(r.Right + 1, middleY), white);
        } else {
            EXPECT_EQ(PixelAt(r.Left, middleY), colour);
            EXPECT_EQ(PixelAt(r.Left - 1, middleY), white);
            EXPECT_EQ(PixelAt(r.Right - 1, middleY), colour);
            EXPECT_EQ(PixelAt(r.Right, middleY), white);
        }
        // The number is drawn in black somewhere in its cell at (left + 5, top + 5).
        bool inked = false;
        for (int y = r.Top + 5; y < r.Top + 25 && !inked; ++y)
            for (int x = r.Left + 5; x < r.Left + 30 && !inked; ++x)
                inked = qGray(PixelAt(x, y)) < 60 && PixelAt(x, y) != colour;
        EXPECT_TRUE(inked);
    }
}

TEST_F(MainWindowTest, PictureIsWhiteBetweenTheSwatches)
{
    ShowAndWait();
    const TRingGeometry g = RingGeometryFor(443, 435);
    for (int i = 0; i < SwatchCount; ++i) {
        const double between = (i + 0.5) * M_PI / 6;
        const int x = g.CenterX + static_cast<int>(std::lround(g.RingRadius * std::cos(between)));
        const int y = g.CenterY - static_cast<int>(std::lround(g.RingRadius * std::sin(between)));
        EXPECT_EQ(PixelAt(x, y), 0xFFFFFFu) << "between swatches " << i + 1 << " and " << (i + 1) % 12 + 1;
    }
    EXPECT_EQ(PixelAt(0, 0), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(442, 434), 0xFFFFFFu);
}

TEST_F(MainWindowTest, GrowingGivesAFreshPictureOfTheNewSize)
{
    ShowAndWait();
    form_->resize(1000, 800);
    QTest::qWait(0);
    const QSize size = form_->Image1->size();
    ASSERT_EQ(form_->Image1->Bitmap().size(), size);
    const TRingGeometry g = RingGeometryFor(size.width(), size.height());
    const TRect first = SwatchPlace(g, 0).Rect;
    EXPECT_EQ(PixelAt(first.Right - 6, first.Bottom - 6), ToQRgb(SwatchTable[0].Color));
    // Where the designed picture had its seventh swatch, the larger picture is white.
    const TRect old = SwatchPlace(RingGeometryFor(443, 435), 6).Rect;
    EXPECT_EQ(PixelAt(old.Right - 6, old.Bottom - 6), 0xFFFFFFu);
}
