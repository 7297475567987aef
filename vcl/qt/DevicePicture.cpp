#include "vcl/DevicePicture.h"

#include "vcl/qt/QtPeer.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

class QtDevicePicture final : public TQtPeer<TDevicePicturePeer, QWidget> {
public:
    explicit QtDevicePicture(TDevicePicture& picture) : TQtPeer(picture), picture_(picture)
    {
        setCursor(Qt::BlankCursor);
    }

    TSize DeviceSize() const override
    {
        const double ratio = devicePixelRatioF();
        return {static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const TRgbPicture& picture = picture_.Picture();
        if (picture.Rgb.empty()) return;
        // The image's own pixels, not the painter's scaling to the screen: one on each device pixel.
        const double ratio = devicePixelRatioF();
        painter.scale(1 / ratio, 1 / ratio);
        const QImage pixels(picture.Rgb.data(), picture.Width, picture.Height, picture.Width * 3, QImage::Format_RGB888);
        painter.drawImage(0, 0, pixels);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) picture_.Click();
    }

private:
    TDevicePicture& picture_;
};

} // namespace

std::unique_ptr<TDevicePicturePeer> CreatePeer(TDevicePicture& picture)
{
    return std::make_unique<QtDevicePicture>(picture);
}
