// A control that shows a picture in the screen's own pixels: one picture pixel on each device pixel
// from the top-left corner, whatever the pixel density, every level as it is (no scaling, smoothing
// or colour management), black where the picture does not reach. What it shows is meant to be
// photographed, so the mouse pointer is hidden over it.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Peers.h"

#include <cstdint>
#include <memory>
#include <vector>

struct TRgbPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgb; // R, G, B per pixel, rows from the top
};

class TDevicePicturePeer : public TControlPeer {
public:
    // The control's size in the screen's pixels.
    virtual TSize DeviceSize() const = 0;
};

class TDevicePicture : public TControl {
public:
    explicit TDevicePicture(TComponent* owner);

    const TRgbPicture& Picture() const { return picture_; }
    void SetPicture(TRgbPicture picture);

    // The size in the screen's pixels: the picture that fills the control exactly.
    TSize DeviceSize() const { return picturePeer_->DeviceSize(); }

    // The backend reports a click of the left mouse button on the control.
    void Click() { OnClick(this); }
    TNotifyEvent OnClick;

private:
    TDevicePicturePeer* picturePeer_;
    TRgbPicture picture_;
};

// Defined by the backend (vcl/<backend>/DevicePicture.cpp).
std::unique_ptr<TDevicePicturePeer> CreatePeer(TDevicePicture& picture);
