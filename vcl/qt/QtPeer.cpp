#include "vcl/qt/QtPeer.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

QWidget* QtWidget(const TControl& control)
{
    return dynamic_cast<TQtControl&>(control.Peer()).Widget();
}

QWidget* QtClientWidget(const TWinControl* parent)
{
    return parent ? dynamic_cast<TQtControl&>(parent->Peer()).ClientWidget() : nullptr;
}

QWidget* QtHostWidget(const TControl& control)
{
    const TControl* window = &control;
    while (window && !window->Windowed()) window = window->Parent();
    return window ? dynamic_cast<TQtControl&>(window->Peer()).ClientWidget() : nullptr;
}

QWidget* QtShowingWidget(const TControl& control, QRect& place)
{
    if (QWidget* widget = QtWidget(control)) {
        place = widget->rect();
        return widget;
    }
    const TControl::TWindowPlace shown = control.PlaceInWindow();
    place = QRect(shown.Rect.Left, shown.Rect.Top, shown.Rect.Width(), shown.Rect.Height());
    return QtClientWidget(shown.Host);
}

QPixmap QtGrab(const TControl& control)
{
    QRect place;
    QWidget* widget = QtShowingWidget(control, place);
    return widget ? widget->grab(place) : QPixmap();
}

QColor QtColor(TColor color, const QPalette& palette)
{
    if (color == clBtnFace) return palette.color(QPalette::Button);
    if (color == clWindowText) return palette.color(QPalette::WindowText);
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QFont QtFont(const TFont& font)
{
    QFont qtFont;
    qtFont.setFamilies({QString::fromStdString(font.Name)});
    if (font.PixelHeight > 0)
        qtFont.setPixelSize(font.PixelHeight);
    else
        qtFont.setPointSize(font.Size);
    if (font.Bold) qtFont.setBold(true);
    return qtFont;
}

void QtCover(QWidget& widget, const std::vector<TRect>& parts)
{
    const QPoint origin = widget.pos();
    if (parts.empty()) {
        if (!widget.mask().isEmpty()) widget.clearMask();
        return;
    }
    // The mask is kept in layout pixels, so it follows the widget's size: the whole of it, however large.
    QRegion shown(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (const TRect& part : parts) shown -= QRegion(part.Left - origin.x(), part.Top - origin.y(), part.Width(), part.Height());
    if (widget.mask() != shown) widget.setMask(shown);
}

void QtPaintGraphicControls(const TWinControl& window, QWidget& widget, QPainter& painter, const QRegion& exposed)
{
    const std::vector<TWinControl::TGraphicPlace> places = window.GraphicControls();
    std::vector<QRect> clips; // each control's place within its containers'
    clips.reserve(places.size());
    for (const TWinControl::TGraphicPlace& place : places) {
        const QRect rect(place.Rect.Left, place.Rect.Top, place.Rect.Width(), place.Rect.Height());
        clips.push_back(place.Container < 0 ? rect : rect & clips[static_cast<std::size_t>(place.Container)]);
        auto& peer = dynamic_cast<TQtControl&>(place.Control->Peer());
        peer.PaintedAt(&widget, rect);
        if (!exposed.intersects(clips.back())) continue;
        painter.save();
        painter.setClipRect(clips.back(), Qt::IntersectClip);
        painter.translate(rect.topLeft());
        peer.PaintIn(painter, QRect(QPoint(0, 0), rect.size()));
        painter.restore();
    }
}

bool QtPressGraphicControl(const TWinControl& window, const QPoint& where)
{
    TControl* control = window.GraphicControlAt({where.x(), where.y()});
    if (!control) return false;
    const TRect place = control->PlaceInWindow().Rect;
    control->MouseDown({where.x() - place.Left, where.y() - place.Top});
    return true;
}

void QtWindowWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    peer_.PaintIn(painter, rect());
    QtPaintGraphicControls(control_, *this, painter, event->region());
}

// The window takes every press within it, as a window of the system does: one that hits none of
// its graphic controls goes no further (to graphic controls of its parent under it).
void QtWindowWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) QtPressGraphicControl(control_, event->position().toPoint());
}
