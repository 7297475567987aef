// A panel: a coloured rectangle with optional 3D bevels and a centred caption.
#pragma once

#include "vcl/Controls.h"

#include <string>
#include <vector>

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    TBevelCut BevelInner() const { return bevelInner_; }
    TBevelCut BevelOuter() const { return bevelOuter_; }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelInner(TBevelCut cut);
    void SetBevelOuter(TBevelCut cut);
    void SetBevelWidth(int width);

    // One line of UTF-8 centred inside the bevels, in the font (Bold, Color) over the panel's
    // Color; "&" shows as it is.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // One bevel as drawn: its cut, and where it lies: Inset layout pixels inside the panel's edge,
    // Width layout pixels wide.
    struct TBevelRing {
        TBevelCut Cut;
        int Inset;
        int Width;
    };
    // The bevels from the outside in, the outer one and then the inner one, each BevelWidth wide;
    // a cut of bvNone takes no room.
    std::vector<TBevelRing> Bevels() const;

    // Inside the bevels.
    TRect AlignRect() const override;

private:
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    int bevelWidth_ = 1;
    std::string caption_;
};
