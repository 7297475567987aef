// The group box's look, which the radio group's widget draws too.
#pragma once

#include "vcl/GroupBox.h"
#include "vcl/qt/QtPeer.h"

#include <QGroupBox>

// Draws the etched frame and the caption as the platform does, in the font into rect.
void PaintGroupBox(QPainter& painter, const QRect& rect, const TGroupBox& group, const QFont& font, const QPalette& palette);

// The radio group's widget: the group box's look; its title, the group's caption, is what
// accessibility tools read as the group's name.
class QtGroupBoxWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Takes the group's caption.
    void ShowCaption(const TGroupBox& group);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The group shown.
    virtual const TGroupBox& Group() const = 0;
};

template <class Peer>
class TQtGroupBoxPeer : public TQtPeer<Peer, QtGroupBoxWidget> {
public:
    explicit TQtGroupBoxPeer(TGroupBox& group) : TQtPeer<Peer, QtGroupBoxWidget>(group), group_(group) {}

    void Invalidate() override
    {
        this->ShowCaption(group_);
        this->update();
    }

protected:
    const TGroupBox& Group() const override { return group_; }

private:
    TGroupBox& group_;
};
