#include "vcl/Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

TImage::~TImage() = default;

void TImage::ClearPicture()
{
    canvas_.reset();
    bitmap_ = QImage();
    update();
}

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        bitmap_ = QImage(size(), QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(bitmap_, [this] { update(); });
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (bitmap_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, bitmap_);
}
