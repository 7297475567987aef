// Checks of a drawn picture against the ring's geometry, for a picture of any size.
#pragma once

#include "picture/RingGeometry.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

inline QRgb ToQRgb(TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF; }

// Every swatch filled with its colour, framed or not as the swatch table says, and numbered
// in its text cell.
inline void ExpectSwatchesWhereTheGeometrySays(const QImage& picture, const TRingGeometry& g)
{
    const auto pixelAt = [&picture](int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; };
    const QRgb white = 0xFFFFFF, black = 0x000000;
    for (int i = 0; i < SwatchCount; ++i) {
        SCOPED_TRACE("swatch " + std::to_string(i + 1));
        const TRect r = SwatchPlace(g, i).Rect;
        const QRgb colour = ToQRgb(SwatchTable[i].Color);
        const int middleY = (r.Top + r.Bottom) / 2;
        EXPECT_EQ(pixelAt(r.Right - 6, r.Bottom - 6), colour); // away from the number
        if (SwatchTable[i].Framed) {
            // A 3-pixel black outline centred on the rectangle's outermost pixels.
            EXPECT_EQ(pixelAt(r.Left - 1, middleY), black);
            EXPECT_EQ(pixelAt(r.Left + 1, middleY), black);
            EXPECT_EQ(pixelAt(r.Left + 2, middleY), colour);
            EXPECT_EQ(pixelAt(r.Right, middleY), black);
            EXPECT_EQ(pixelAt(r.Right + 1, middleY), white);
        } else {
            EXPECT_EQ(pixelAt(r.Left, middleY), colour);
            EXPECT_EQ(pixelAt(r.Left - 1, middleY), white);
            EXPECT_EQ(pixelAt(r.Right - 1, middleY), colour);
            EXPECT_EQ(pixelAt(r.Right, middleY), white);
        }
        // The number is drawn in black somewhere in its cell at (left + 5, top + 5).
        bool inked = false;
        for (int y = r.Top + 5; y < r.Top + 25 && !inked; ++y)
            for (int x = r.Left + 5; x < r.Left + 30 && !inked; ++x)
                inked = qGray(pixelAt(x, y)) < 60 && pixelAt(x, y) != colour;
        EXPECT_TRUE(inked);
    }
}
