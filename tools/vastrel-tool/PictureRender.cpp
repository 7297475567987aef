#include "tools/vastrel-tool/PictureRender.h"

#include "picture/HueRing.h"
#include "vcl/Image.h"
#include "vcl/Panel.h"

QImage RenderPicture(QSize size, const TMeasuredSelection& selection)
{
    TImage image;
    image.resize(size);
    TPanel red, green, blue; // the readouts, which the picture does not show
    const TRingGeometry geometry = DrawHueRing(image);
    ShowMeasuredColor(image.Canvas(), geometry, selection, {red, green, blue});
    return image.Bitmap().copy();
}
