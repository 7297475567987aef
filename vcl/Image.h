// A picture control: shows its picture unscaled at its top-left corner, either one stored with the
// form's design or a bitmap drawn at run time.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Graphics.h"

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <memory>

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
    // The canvas of the drawn picture, which is created white and as large as the control is
    // now if there is none; it replaces a designed picture.
    TCanvas& Canvas();
    // The picture as drawn so far (null before the first drawing access).
    const QImage& Bitmap() const { return bitmap_; }

    QRect alignRect() const override { return rect(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
    QImage bitmap_;
    std::unique_ptr<TCanvas> canvas_;
};
