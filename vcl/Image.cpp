#include "vcl/Image.h"

#include "vcl/Peers.h"

#include <cmath>

namespace {

// A control whose edges fall between screen pixels touches one pixel more than its scaled
// length rounded down, so the length is rounded up. The tolerance keeps a product that is
// whole in exact arithmetic (300 x 1.1) from gaining a pixel through binary rounding.
int CoveringPixels(int length, double ratio)
{
    return static_cast<int>(std::ceil(length * ratio - 1e-6));
}

} // namespace

TImage::TImage(TComponent* owner) : TControl(owner)
{
    auto peer = CreatePeer(*this);
    imagePeer_ = peer.get();
    SetPeer(std::move(peer));
}

TImage::~TImage() = default;

void TImage::SetPicture(const TPictureResource& picture)
{
    picture_ = &picture;
    Peer().Invalidate();
}

void TImage::ClearPicture()
{
    picture_ = nullptr;
    canvas_.reset();
    // The drawn bitmap is put aside for the next drawing, which mostly has its size: whitening its
    // pixels again spares the system handing out and clearing as many new ones at every redraw.
    TBitmap released;
    released.Swap(spare_);
    spare_.Swap(bitmap_);
    Peer().Invalidate();
}

double TImage::PixelRatio() const
{
    return fixedRatio_.value_or(imagePeer_->PixelRatio());
}

TSize TImage::DeviceSize() const
{
    const double ratio = PixelRatio();
    return {CoveringPixels(Width(), ratio), CoveringPixels(Height(), ratio)};
}

void TImage::Painting()
{
    if (picture_ == decodedPicture_) return;
    decodedPicture_ = picture_;
    imagePeer_->DecodePicture(picture_);
}

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        picture_ = nullptr;
        bitmapRatio_ = PixelRatio();
        const TSize size = DeviceSize();
        if (spare_.Width() == size.Width && spare_.Height() == size.Height) {
            spare_.Refill(clWhite);
            bitmap_.Swap(spare_);
        } else {
            TBitmap().Swap(spare_); // released before the new one is made
            TBitmap fresh(size.Width, size.Height, clWhite);
            bitmap_.Swap(fresh);
        }
        canvas_ = std::make_unique<TCanvas>(bitmap_, [this] { Peer().Invalidate(); }, 96 * bitmapRatio_);
    }
    return *canvas_;
}
