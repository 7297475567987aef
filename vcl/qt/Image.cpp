#include "vcl/Image.h"

#include "vcl/qt/Graphics.h"
#include "vcl/qt/QtPeer.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// All versions of the picture in one icon, which picks the one that fits the screen.
QIcon IconOf(const TPictureResource& picture)
{
    QIcon icon;
    for (const TPictureFile& file : picture.Files) {
        QPixmap pixmap;
        pixmap.loadFromData(file.Png.data(), static_cast<uint>(file.Png.size()), "PNG");
        pixmap.setDevicePixelRatio(file.Scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

class QtImageControl final : public TQtGraphicPeer<TImagePeer> {
public:
    explicit QtImageControl(TImage& image) : TQtGraphicPeer(image), image_(image) {}

    // The ratio of the window's screen; before the image lies in a window, the application's.
    double PixelRatio() const override
    {
        const QWidget* host = QtHostWidget(image_);
        return host ? host->devicePixelRatio() : qGuiApp->devicePixelRatio();
    }
    void DecodePicture(const TPictureResource* picture) override { picture_ = picture ? IconOf(*picture) : QIcon(); }

    // The canvas reports each drawing operation; the whole control is repainted once for all
    // that come before the paint, so asking again meanwhile would only cost time.
    void Invalidate() override
    {
        if (repaintAsked_) return;
        repaintAsked_ = true;
        TQtGraphicPeer::Invalidate();
    }

    void PaintIn(QPainter& painter, const QRect& rect) override
    {
        repaintAsked_ = false;
        image_.Painting();
        if (!image_.Bitmap().Empty()) {
            // Undo the painter's scaling to the screen: the bitmap is already in screen pixels.
            const double ratio = image_.BitmapRatio();
            painter.scale(1 / ratio, 1 / ratio);
            painter.drawImage(rect.topLeft() * ratio, QtImage(image_.Bitmap()));
        } else if (!picture_.isNull()) {
            // The picture's own size in device-independent pixels, from its plainest version.
            const QSize size = picture_.availableSizes().value(0, picture_.actualSize(rect.size()));
            painter.drawPixmap(rect.topLeft(), picture_.pixmap(size, PixelRatio()));
        }
    }

    QAccessible::Role AccessibleRole() const override { return QAccessible::Graphic; }

private:
    TImage& image_;
    QIcon picture_;
    bool repaintAsked_ = false; // a paint is due that shows everything drawn so far
};

} // namespace

std::unique_ptr<TImagePeer> CreatePeer(TImage& image)
{
    return std::make_unique<QtImageControl>(image);
}
