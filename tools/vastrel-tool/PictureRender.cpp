#include "tools/vastrel-tool/PictureRender.h"

#include "picture/Picture.h"
#include "vcl/Image.h"
#include "vcl/Panel.h"

QImage RenderPicture(QSize size, const TMeasuredSelection& selection, qreal scale)
{
    TImage image;
    image.resize(size);
    image.SetPixelRatio(scale);
    TPanel red, green, blue; // the readouts, which the picture does not show
    DrawPicture(image, selection, {red, green, blue});
    return image.Bitmap().copy();
}
