#include "vcl/Panel.h"

#include <QPainter>

namespace {

// One bevel ring of the given width just inside rect: a raised one is light at the top and
// left and dark at the bottom and right, a lowered one the other way round.
void DrawBevel(QPainter& painter, const QRect& rect, TBevelCut cut, int width, const QPalette& palette)
{
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor topLeft = cut == TBevelCut::bvRaised ? light : dark;
    const QColor bottomRight = cut == TBevelCut::bvRaised ? dark : light;
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left() + 1, r.bottom(), r.width() - 1, 1, bottomRight);
        painter.fillRect(r.right(), r.top() + 1, 1, r.height() - 1, bottomRight);
    }
}

} // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent) {}

void TPanel::setBevelInner(TBevelCut cut) { bevelInner_ = cut; update(); }
void TPanel::setBevelOuter(TBevelCut cut) { bevelOuter_ = cut; update(); }
void TPanel::setBevelWidth(int width) { bevelWidth_ = width; update(); }

void TPanel::setColor(TColor color)
{
    setColor(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
}

void TPanel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void TPanel::setFontColor(const QColor& color)
{
    fontColor_ = color;
    update();
}

void TPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

int TPanel::bevelExtent() const
{
    return (bevelOuter_ != TBevelCut::bvNone ? bevelWidth_ : 0) + (bevelInner_ != TBevelCut::bvNone ? bevelWidth_ : 0);
}

QRect TPanel::alignRect() const
{
    const int e = bevelExtent();
    return rect().adjusted(e, e, -e, -e);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_.isValid() ? color_ : palette().color(QPalette::Button));

    QRect r = rect();
    for (TBevelCut cut : {bevelOuter_, bevelInner_}) {
        if (cut == TBevelCut::bvNone) continue;
        DrawBevel(painter, r, cut, bevelWidth_, palette());
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
    }

    if (!caption_.isEmpty()) {
        painter.setPen(fontColor_.isValid() ? fontColor_ : palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}
