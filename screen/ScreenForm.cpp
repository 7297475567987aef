#include "screen/ScreenForm.h"

#include "tools/vastrel-tool/target/PhotoFrames.h"

TScreenForm* ScreenForm = nullptr;

// One control fills the form, at whatever size the screen has: nothing here for a stored layout.
TScreenForm::TScreenForm() : frames_(PhotoTargetFrames())
{
    SetFullScreen(true);
    // Unscaled, a layout pixel is a device pixel where the backend sizes controls itself (Win32):
    // the picture's client area is then its size in device pixels exactly, at any density.
    SetScaled(false);
    SetColor(clBlack);
    SetCaption(ScreenTitle);
    Picture = new TDevicePicture(this);
    Picture->SetName("Picture");
    Picture->SetAlign(TAlign::alClient);
    Picture->SetParent(this);
    Advance = new TTimer(this);
    Advance->SetName("Advance");
    OnResize.Bind(this, &TScreenForm::FormResize);
    OnKeyDown.Bind(this, &TScreenForm::FormKeyDown);
    Picture->OnClick.Bind(this, &TScreenForm::PictureClick);
    Advance->OnTimer.Bind(this, &TScreenForm::AdvanceTimer);
}

void TScreenForm::ShowFrames(const TScreenOptions& options)
{
    shown_ = options.FirstFrame;
    if (options.IntervalMilliseconds) Advance->SetInterval(*options.IntervalMilliseconds);
    Advance->SetEnabled(options.IntervalMilliseconds.has_value());
    DrawShownFrame();
}

void TScreenForm::FormResize(TObject*)
{
    DrawShownFrame();
}

void TScreenForm::FormKeyDown(TObject*, TKey key)
{
    const TFrameStep step = StepOfKey(key);
    if (step == TFrameStep::Quit)
        Close();
    else
        Step(step);
}

void TScreenForm::PictureClick(TObject*)
{
    Step(TFrameStep::Next);
}

void TScreenForm::AdvanceTimer(TObject*)
{
    Step(TFrameStep::Next);
}

void TScreenForm::Step(TFrameStep step)
{
    const int next = FrameAfter(step, shown_, FrameCount());
    if (next == shown_) return;
    shown_ = next;
    DrawShownFrame();
}

void TScreenForm::DrawShownFrame()
{
    const TSize size = Picture->DeviceSize();
    // Before the window has its size, or on a screen too small to show a frame legibly, the
    // screen stays black.
    if (size.Width < photo_frame::MinimumSide || size.Height < photo_frame::MinimumSide) {
        Picture->SetPicture({});
        return;
    }
    photo_frame::TFramePicture frame = photo_frame::DrawPhotoFrame(frames_[static_cast<std::size_t>(shown_)], size.Width, size.Height);
    Picture->SetPicture({.Width = frame.Width, .Height = frame.Height, .Rgb = std::move(frame.Rgb)});
}
