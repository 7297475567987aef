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

protected:
    // For the radio group, which has a peer of its own kind.
    struct TNoPeer {};
    TGroupBox(TComponent* owner, TNoPeer);

private:
    std::string caption_;
};
