#include "vcl/Image.h"

#include <QPainter>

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

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        picture_ = QIcon();
        bitmap_ = QImage(size(), QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(bitmap_, [this] { update(); });
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!bitmap_.isNull()) {
        painter.drawImage(0, 0, bitmap_);
    } else if (!picture_.isNull()) {
        // The picture's own size in device-independent pixels, from its plainest version.
        const QSize size = picture_.availableSizes().value(0, picture_.actualSize(this->size()));
        painter.drawPixmap(0, 0, picture_.pixmap(size, devicePixelRatioF()));
    }
}
