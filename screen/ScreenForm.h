// The measuring screen's window: the photo target's frames, one at a time, full screen on the screen
// under the mouse pointer, each drawn in that screen's own pixels.
#pragma once

#include "screen/FrameSteps.h"
#include "screen/ScreenCommand.h"
#include "tools/vastrel-tool/target/PhotoFrameDrawing.h"
#include "vcl/DevicePicture.h"
#include "vcl/Forms.h"
#include "vcl/Timer.h"

#include <vector>

// The window's title, and the title of the program's messages.
inline constexpr const char* ScreenTitle = "LCD Vastrel measuring screen";

class TScreenForm : public TForm {
public:
    TScreenForm();

    // Shows the frames from options.FirstFrame on, advancing every interval when one is given.
    void ShowFrames(const TScreenOptions& options);
    // The frame on the screen, numbered from 0.
    int ShownFrame() const { return shown_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }

    TDevicePicture* Picture;
    TTimer* Advance;

private:
    void FormResize(TObject* sender);
    void FormKeyDown(TObject* sender, TKey key);
    void PictureClick(TObject* sender);
    void AdvanceTimer(TObject* sender);

    void Step(TFrameStep step);
    // The one refresh point: the shown frame at the picture's size in screen pixels.
    void DrawShownFrame();

    std::vector<photo_frame::TFrameContent> frames_;
    int shown_ = 0;
};

extern TScreenForm* ScreenForm;
