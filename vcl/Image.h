// A picture control: shows its picture unscaled at its top-left corner, either one stored with
// the form's design or a bitmap drawn at run time. A drawn bitmap puts one pixel on each pixel of
// the screen, so a high-density screen gives the picture more pixels rather than larger ones.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Graphics.h"

#include <memory>
#include <optional>

class TImagePeer;

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    // The designed picture, in the version that fits the screen's pixel density.
    void SetPicture(const TPictureResource& picture);
    const TPictureResource* Picture() const { return picture_; }

    // Throws the picture away, designed or drawn; the next Canvas() call starts a new white one.
    void ClearPicture();
    // The canvas of the drawn picture, which is created white and DeviceSize() large if there is
    // none (replacing a designed picture); it draws in the bitmap's pixels, with fonts at
    // PixelRatio() times 96 pixels per inch.
    TCanvas& Canvas();
    // The picture as drawn so far, in screen pixels (empty before the first drawing access).
    const TBitmap& Bitmap() const { return bitmap_; }
    // The ratio the bitmap was drawn for.
    double BitmapRatio() const { return bitmapRatio_; }

    // Screen pixels per pixel of the layout: the ratio of the screen the control is on,
    // unless SetPixelRatio has fixed it.
    double PixelRatio() const;
    // Fixes the ratio whatever the screen, to draw the picture of a given scale without a window.
    void SetPixelRatio(double ratio) { fixedRatio_ = ratio; }
    // The control's size in screen pixels: enough whole pixels to cover every screen pixel the
    // control touches, wherever a fractional ratio puts its edges.
    TSize DeviceSize() const;

    // The backend reports that it is about to paint. The designed picture is decoded then, when
    // first shown, not when the form is made.
    void Painting();

private:
    TImagePeer* imagePeer_;
    const TPictureResource* picture_ = nullptr;
    const TPictureResource* decodedPicture_ = nullptr; // the one the peer holds decoded
    TBitmap bitmap_;
    TBitmap spare_; // the last drawn bitmap, from its clearing to the next drawing
    double bitmapRatio_ = 1;
    std::unique_ptr<TCanvas> canvas_;
    std::optional<double> fixedRatio_;
};
