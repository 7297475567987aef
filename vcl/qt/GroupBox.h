// The group box's widget, which the radio group's builds on.
#pragma once

#include "vcl/GroupBox.h"
#include "vcl/qt/QtPeer.h"

#include <QGroupBox>

// Draws the etched frame and the caption as the platform does; the caption is the group's.
class QtGroupBoxWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Takes the group's caption.
    void ShowCaption(const TGroupBox& group);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The group shown (its caption's colour is its font's).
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
