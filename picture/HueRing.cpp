#include "picture/HueRing.h"

#include "vcl/Image.h"

#include <string>

TRingGeometry DrawHueRing(TImage& image)
{
    image.ClearPicture();
    TCanvas& canvas = image.Canvas();
    const auto size = image.DeviceSize(); // the bitmap's size: the control's in screen pixels
    const TRingGeometry geometry = RingGeometryFor(size.Width, size.Height);

    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Pen.Style = TPenStyle::psClear;
    for (int i = 0; i < SwatchCount; ++i) {
        canvas.Brush.Color = SwatchTable[i].Color;
        canvas.Pen.Width = 3;
        canvas.Pen.Style = SwatchTable[i].Framed ? TPenStyle::psDot : TPenStyle::psClear;
        const TRect r = SwatchPlace(geometry, i).Rect;
        canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        canvas.Font.Name = "Arial";
        canvas.Font.Size = 14;
        canvas.TextOut(r.Left + 5, r.Top + 5, std::to_string(i + 1));
    }
    return geometry;
}
