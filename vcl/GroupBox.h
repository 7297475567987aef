// A group box drawn as the platform draws it: an etched frame whose top line runs through
// the middle of the caption, so the designed positions of the controls inside lie below it.
#pragma once

#include "vcl/Controls.h"

#include <string>

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

    // UTF-8, in the font (Bold, Color) over the group's Color.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Where the backend draws the frame and the caption, in the pixels it measured the caption's
    // line in, scale of them to a layout pixel. The frame's top line runs through the middle of
    // the caption's line.
    static int FrameTop(int lineHeight);
    // The caption interrupts the frame's top line near its left end, with a little room either
    // side of its text.
    static TRect CaptionRoom(int textWidth, int lineHeight, double scale);

protected:
    // For the radio group, which has a peer of its own kind.
    struct TNoPeer {};
    TGroupBox(TComponent* owner, TNoPeer);

private:
    std::string caption_;
};
