// Checks of a drawn picture against the ring's geometry, for a picture of any size.
#pragma once

#include "picture/RingGeometry.h"
#include "vcl/Graphics.h"

#include <gtest/gtest.h>

#include <string>

// The grey a colour looks, weighted as the eye weighs the channels (0 black, 255 white).
inline int GreyOf(TColor c) { return (GetRValue(c) * 11 + GetGValue(c) * 16 + GetBValue(c) * 5) / 32; }

// Windows' GDI leaves the last column of a rectangle out of the fill when the pen draws no line
// (vcl/Graphics.h): so many columns short of the right edge an unframed swatch's fill ends.
#ifdef _WIN32
constexpr int UnframedFillShortfall = 1;
#else
constexpr int UnframedFillShortfall = 0;
#endif

// Every swatch filled with its colour, framed or not as the swatch table says, and numbered
// in its text cell.
inline void ExpectSwatchesWhereTheGeometrySays(const TBitmap& picture, const TRingGeometry& g)
{
    const auto pixelAt = [&picture](int x, int y) { return picture.Pixel(x, y); };
    for (int i = 0; i < SwatchCount; ++i) {
        SCOPED_TRACE("swatch " + std::to_string(i + 1));
        const TRect r = SwatchPlace(g, i).Rect;
        const TColor colour = SwatchTable[i].Color;
        const int middleY = (r.Top + r.Bottom) / 2;
        EXPECT_EQ(pixelAt(r.Right - 6, r.Bottom - 6), colour); // away from the number
        if (SwatchTable[i].Framed) {
            // A 3-pixel black outline centred on the rectangle's outermost pixels.
            EXPECT_EQ(pixelAt(r.Left - 1, middleY), clBlack);
            EXPECT_EQ(pixelAt(r.Left + 1, middleY), clBlack);
            EXPECT_EQ(pixelAt(r.Left + 2, middleY), colour);
            EXPECT_EQ(pixelAt(r.Right, middleY), clBlack);
            EXPECT_EQ(pixelAt(r.Right + 1, middleY), clWhite);
        } else {
            EXPECT_EQ(pixelAt(r.Left, middleY), colour);
            EXPECT_EQ(pixelAt(r.Left - 1, middleY), clWhite);
            EXPECT_EQ(pixelAt(r.Right - 1 - UnframedFillShortfall, middleY), colour);
            EXPECT_EQ(pixelAt(r.Right - UnframedFillShortfall, middleY), clWhite);
        }
        // The number is drawn in black somewhere in its cell at (left + 5, top + 5).
        bool inked = false;
        for (int y = r.Top + 5; y < r.Top + 25 && !inked; ++y)
            for (int x = r.Left + 5; x < r.Left + 30 && !inked; ++x)
                inked = GreyOf(pixelAt(x, y)) < 60 && pixelAt(x, y) != colour;
        EXPECT_TRUE(inked);
    }
}
