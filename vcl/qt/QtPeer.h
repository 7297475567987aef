// What the Qt peers share. A control with a window (see TControl::Windowed) is shown by a widget;
// a graphic control by the widget of the window it lies in, which paints it in its place.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Peers.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

class TQtControl {
public:
    virtual ~TQtControl() = default;
    // The widget that shows the control; nullptr for a graphic control.
    virtual QWidget* Widget() = 0;
    // Where the widgets of the control's children go, and where its graphic children are painted.
    virtual QWidget* ClientWidget() { return Widget(); }
    // Paints the control's own look (not what it holds) into rect, in the window's palette.
    virtual void PaintIn(QPainter&, const QRect&) {}
    // A graphic control hears where its window's widget paints it, to paint that place again when it goes.
    virtual void PaintedAt(QWidget*, const QRect&) {}
    // Where the backend shows the control within its parent, as last told.
    virtual QRect Place() const = 0;
    // What accessibility tools hear of a graphic control: what it is and the text it shows.
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::StaticText; }
    virtual QString AccessibleName() const { return {}; }
};

// The widget that shows the control (for a form, its main window); nullptr for a graphic control.
QWidget* QtWidget(const TControl& control);
// The widget that the children of parent go into; nullptr for none.
QWidget* QtClientWidget(const TWinControl* parent);
// The widget of the window the control lies in (its own if it has one); nullptr while it has no parent.
QWidget* QtHostWidget(const TControl& control);

// The widget that shows the control, or for a graphic control its window's widget, and where
// within that widget the control lies.
QWidget* QtShowingWidget(const TControl& control, QRect& place);
// What the control shows, as its widget or its window's widget paints it.
QPixmap QtGrab(const TControl& control);

// A colour of the system's scheme is looked up in the widget's palette.
QColor QtColor(TColor color, const QPalette& palette);
QFont QtFont(const TFont& font);

// Shows nothing and takes no input in the parts graphic controls lie over (TWinControl::CoveredParts).
void QtCover(QWidget& widget, const std::vector<TRect>& parts);

// A control's peer that is its widget: a control that takes the keyboard focus.
template <class Peer, class Base>
class TQtPeer : public Base, public Peer, public TQtControl {
public:
    explicit TQtPeer(TControl& control) : control_(control) {}

    QWidget* Widget() override { return this; }
    QRect Place() const override { return QWidget::geometry(); }

    void SetParent(TWinControl* parent) override
    {
        QWidget::setParent(QtClientWidget(parent));
        if (parent && control_.Visible()) QWidget::show(); // visible unless hidden, as every new control
    }
    void SetBounds(const TRect& bounds) override { QWidget::setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()); }
    // A control without a parent shows nowhere (it would otherwise become a window of its own);
    // SetParent shows it once it has one.
    void SetVisible(bool visible) override
    {
        if (QWidget::parentWidget()) QWidget::setVisible(visible);
    }
    void FontChanged() override { QWidget::setFont(QtFont(control_.Font())); }
    void Invalidate() override { QWidget::update(); }
    void SetCoveredParts(const std::vector<TRect>& parts) override { QtCover(*this, parts); }

protected:
    TControl& control_;
};

// The widget of a container that has a window: paints the container's look, then its graphic
// controls over it, and hands them the mouse.
class QtWindowWidget : public QWidget {
public:
    QtWindowWidget(TWinControl& control, TQtControl& peer) : control_(control), peer_(peer) {}

    const TWinControl& Container() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TWinControl& control_;
    TQtControl& peer_;
};

// Paints the graphic controls of the window into the painter of its widget, where the paint exposes them.
void QtPaintGraphicControls(const TWinControl& window, QWidget& widget, QPainter& painter, const QRegion& exposed);
// Hands a press of the main button to the graphic control under it; whether there was one.
bool QtPressGraphicControl(const TWinControl& window, const QPoint& where);

// A control's peer that paints it into the window it lies in, until it needs a window of its own
// (a container that came to hold a control with one), from then on into that window's widget.
template <class Peer>
class TQtGraphicPeer : public Peer, public TQtControl {
public:
    explicit TQtGraphicPeer(TControl& control) : control_(control) {}

    QWidget* Widget() override { return window_.get(); }
    QRect Place() const override { return place_; }

    void SetParent(TWinControl* parent) override
    {
        if (!window_) return Repaint();
        window_->setParent(QtClientWidget(parent));
        if (parent && control_.Visible()) window_->show();
    }
    void SetBounds(const TRect& bounds) override
    {
        place_ = QRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        if (window_) window_->setGeometry(place_);
        else Repaint();
    }
    void SetVisible(bool visible) override
    {
        if (!window_) return Repaint();
        if (window_->parentWidget()) window_->setVisible(visible);
    }
    void FontChanged() override
    {
        if (window_) window_->setFont(QtFont(control_.Font()));
        Invalidate();
    }
    void Invalidate() override
    {
        if (window_) window_->update();
        else Repaint();
    }
    void WindowNeeded() override
    {
        Repaint(); // the old place in the parent's window
        window_ = std::make_unique<QtWindowWidget>(dynamic_cast<TWinControl&>(control_), *this);
        window_->setGeometry(place_);
        window_->setFont(QtFont(control_.Font()));
        SetParent(control_.Parent());
    }
    void SetCoveredParts(const std::vector<TRect>& parts) override
    {
        if (window_) QtCover(*window_, parts);
    }
    void PaintedAt(QWidget* widget, const QRect& place) override
    {
        shownIn_ = widget;
        shownAt_ = place;
    }

protected:
    TControl& control_;

private:
    // Paints the control again where it lay and where it lies now. A window not on the screen is
    // painted whole when it shows; the place is not worked out before (a label's size may be due).
    void Repaint()
    {
        if (shownIn_) shownIn_->update(shownAt_);
        shownIn_ = nullptr;
        if (!control_.Showing()) return;
        const TControl::TWindowPlace place = control_.PlaceInWindow();
        shownIn_ = QtClientWidget(place.Host);
        shownAt_ = QRect(place.Rect.Left, place.Rect.Top, place.Rect.Width(), place.Rect.Height());
        if (shownIn_) shownIn_->update(shownAt_);
    }

    std::unique_ptr<QtWindowWidget> window_;
    QRect place_;
    QPointer<QWidget> shownIn_; // the widget that last painted the control, and where
    QRect shownAt_;
};
