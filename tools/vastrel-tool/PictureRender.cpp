#include "tools/vastrel-tool/PictureRender.h"

#include "picture/Picture.h"
#include "vcl/Image.h"
#include "vcl/Panel.h"
#include "vcl/qt/QtAccess.h"

QImage RenderPicture(QSize size, const TMeasuredSelection& selection, qreal scale)
{
    TImage image(nullptr);
    image.SetBounds(0, 0, size.width(), size.height());
    image.SetPixelRatio(scale);
    TPanel red(nullptr), green(nullptr), blue(nullptr); // the readouts, which the picture does not show
    DrawPicture(image, selection, {red, green, blue});
    return QtImage(image.Bitmap()).copy();
}
