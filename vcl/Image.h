// A picture control: shows its bitmap unscaled at its top-left corner.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Graphics.h"

#include <QImage>
#include <QWidget>

#include <memory>

class TImage : public QWidget, public TAlignable {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // Throws the picture away; the next Canvas() call starts a new white one.
    void ClearPicture();
    // The canvas of the picture, which is created white and as large as the control is now
    // if there is none.
    TCanvas& Canvas();
    // The picture as drawn so far (null before the first drawing access).
    const QImage& Bitmap() const { return bitmap_; }

    QRect alignRect() const override { return rect(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
    std::unique_ptr<TCanvas> canvas_;
};
