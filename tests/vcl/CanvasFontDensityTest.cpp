// Font sizes on a canvas are points: the denser the canvas, the more pixels the same text takes.
#include "vcl/Graphics.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

TEST(CanvasFontDensity, FourteenPointsTakeThePixelsOfTheCanvasDensity)
{
    const struct { double pixelsPerInch; int fontPixels; } rows[] = {
        {96, 19}, {120, 23}, {144, 28}, {168, 33}, {192, 37}, // 18.67, 23.33, 28, 32.67, 37.33
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pixelsPerInch << " pixels per inch");
        TBitmap target(200, 100, clWhite);
        TCanvas canvas(target, [] {}, row.pixelsPerInch);
        canvas.Font.Name = "Arial";
        canvas.Font.Size = 14;
        canvas.Brush.Color = RGB(255, 0, 0);
        EXPECT_EQ(canvas.FontPixelSize(), row.fontPixels);

        // The opaque text cell is as high as a line of the font at that pixel size.
        canvas.TextOut(10, 10, "1");
        int cellHeight = 0;
        while (target.Pixel(10, 10 + cellHeight) == RGB(255, 0, 0)) ++cellHeight;
        QFont font("Arial");
        font.setPixelSize(row.fontPixels);
        EXPECT_EQ(cellHeight, QFontMetrics(font).height());
    }
}
