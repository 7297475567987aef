#include "picture/Picture.h"

#include "picture/HueRing.h"
#include "vcl/Image.h"

TColor DrawPicture(TImage& image, const TMeasuredSelection& selection, const TReadoutPanels& readouts)
{
    // The file is read before anything is drawn: a kernel call costs the drawing after it its warm
    // address translations, which the large fills of the white picture feel least.
    const TColor color = MeasuredSelectionColor(selection);
    const TRingGeometry geometry = DrawHueRing(image);
    ShowMeasuredColor(image.Canvas(), geometry, color, readouts);
    return color;
}
