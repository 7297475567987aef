#include "vcl/Image.h"

#include <QPainter>

#include <cmath>

namespace {

// A control whose edges fall between screen pixels touches one pixel more than its scaled
// length rounded down, so the length is rounded up. The tolerance keeps a product that is
// whole in exact arithmetic (300 x 1.1) from gaining a pixel through binary rounding.
int CoveringPixels(int length, qreal ratio)
{
    return static_cast<int>(std::ceil(length * ratio - 1e-6));
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

TImage::~TImage() = default;

void TImage::setPicture(const QIcon& picture)
{
    picture_ = picture;
    update();
}

void TImage::ClearPicture()
{
    picture_ = QIcon();
    canvas_.reset();
    bitmap_ = QImage();
    update();
}

qreal TImage::PixelRatio() const
{
    return fixedRatio_.value_or(devicePixelRatio());
}

QSize TImage::DeviceSize() const
{
    const qreal ratio = PixelRatio();
    return QSize(CoveringPixels(width(), ratio), CoveringPixels(height(), ratio));
}

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        picture_ = QIcon();
        bitmapRatio_ = PixelRatio();
        bitmap_ = QImage(DeviceSize(), QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(bitmap_, [this] { update(); }, 96 * bitmapRatio_);
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!bitmap_.isNull()) {
        // Undo the painter's scaling to the screen: the bitmap is already in screen pixels.
        painter.scale(1 / bitmapRatio_, 1 / bitmapRatio_);
        painter.drawImage(0, 0, bitmap_);
    } else if (!picture_.isNull()) {
        // The picture's own size in device-independent pixels, from its plainest version.
        const QSize size = picture_.availableSizes().value(0, picture_.actualSize(this->size()));
        painter.drawPixmap(0, 0, picture_.pixmap(size, devicePixelRatioF()));
    }
}
