// A label created at run time: one line of single-byte text in the Cyrillic code page, sized to
// its text, on its parent's colour and in its parent's font, the text in the font's Color. Its
// caption is code page 1251, unlike the other controls' UTF-8 captions: the About window's lines
// are kept in it.
#pragma once

#include "vcl/Controls.h"

#include <optional>
#include <string>

class TLabelPeer;

class TLabel : public TControl {
public:
    // The owner frees the label; it shows nowhere until it has a parent.
    explicit TLabel(TComponent* owner);

    // Single-byte text shown through code page 1251, up to its first zero byte. "&" underlines
    // the character after it and "&&" shows one "&". A label given a text that shows anything
    // becomes as wide as the text and one line high, once its size is needed (see
    // TControl::ContentChanged); an empty one keeps its size. No wrapping.
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    // The shown text in UTF-8 with its accelerator marks, as converted from the caption.
    const std::string& Text() const { return text_; }

protected:
    void FontChanged() override;
    std::optional<TSize> ContentSize() const override;

private:
    TLabelPeer* labelPeer_;
    std::string caption_;
    std::string text_;
};
