#include "picture/Picture.h"

#include "picture/HueRing.h"
#include "vcl/Image.h"

TColor DrawPicture(TImage& image, const TMeasuredSelection& selection, const TReadoutPanels& readouts)
{
    const TRingGeometry geometry = DrawHueRing(image);
    return ShowMeasuredColor(image.Canvas(), geometry, selection, readouts);
}
