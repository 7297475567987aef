#include "picture/Picture.h"

#include "picture/HueRing.h"
#include "vcl/Image.h"

TColor DrawPicture(TImage& image, const TMeasuredSelection& selection, const TReadoutPanels& readouts)
{
    // The file is read before anything is drawn, so that the address translations its system calls
    // may flush are warmed again by the plain white fill rather than by the detailed drawing.
    const TColor color = MeasuredSelectionColor(selection);
    const TRingGeometry geometry = DrawHueRing(image);
    ShowMeasuredColor(image.Canvas(), geometry, color, readouts);
    return color;
}
