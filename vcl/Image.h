// A picture control: shows its picture unscaled at its top-left corner, either one stored with
// the form's design or a bitmap drawn at run time. A drawn bitmap puts one pixel on each pixel of
// the screen, so a high-density screen gives the picture more pixels rather than larger ones.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Graphics.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class TImage : public QWidget, public TAlignable {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // The designed picture. An icon holds it at each resolution it was drawn for ("logo.png"
    // and "logo@2x.png"), and the one that fits the screen's pixel density is shown.
    void setPicture(const QIcon& picture);

    // Throws the picture away, designed or drawn; the next Canvas() call starts a new white one.
    void ClearPicture();
    // The canvas of the drawn picture, which is created white and DeviceSize() large if there is
    // none (replacing a designed picture); it draws in the bitmap's pixels, with fonts at
    // PixelRatio() times 96 pixels per inch.
    TCanvas& Canvas();
    // The picture as drawn so far, in screen pixels (null before the first drawing access).
    const QImage& Bitmap() const { return bitmap_; }

    // Screen pixels per pixel of the layout: the ratio of the screen the control is on,
    // unless SetPixelRatio has fixed it.
    qreal PixelRatio() const;
    // Fixes the ratio whatever the screen, to draw the picture of a given scale without a window.
    void SetPixelRatio(qreal ratio) { fixedRatio_ = ratio; }
    // The control's size in screen pixels: enough whole pixels to cover every screen pixel the
    // control touches, wherever a fractional ratio puts its edges.
    QSize DeviceSize() const;

    QRect alignRect() const override { return rect(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
    QImage bitmap_;
    qreal bitmapRatio_ = 1; // the ratio the bitmap was made for
    std::unique_ptr<TCanvas> canvas_;
    std::optional<qreal> fixedRatio_;
};
