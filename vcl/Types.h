// Plain value types shared by the window layer and the code that draws: colours, rectangles and keys.
#pragma once

#include <cstdint>

// An RGB colour in 32 bits: red in the lowest byte, then green, then blue.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}
constexpr std::uint8_t GetRValue(TColor color) { return color & 0xFF; }
constexpr std::uint8_t GetGValue(TColor color) { return color >> 8 & 0xFF; }
constexpr std::uint8_t GetBValue(TColor color) { return color >> 16 & 0xFF; }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);

// The colours of the system's scheme: the top bit set and the scheme's index below, so no RGB
// colour is one of them. Each backend looks them up in its toolkit's current scheme.
constexpr TColor SystemColorFlag = 0x80000000;
constexpr TColor clWindowText = SystemColorFlag | 8;
constexpr TColor clBtnFace = SystemColorFlag | 15;
constexpr bool IsSystemColor(TColor color) { return (color & SystemColorFlag) != 0; }

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle by its edges; Right and Bottom lie just outside the filled area.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Bounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    return {left, top, left + width, top + height};
}

struct TSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// A key by its virtual-key code (Windows' codes, which the Win32 backend gets as they are): letters
// and digits are their upper-case characters.
using TKey = std::uint16_t;
constexpr TKey vkBack = 0x08;
constexpr TKey vkTab = 0x09;
constexpr TKey vkEscape = 0x1B;
constexpr TKey vkSpace = 0x20;
constexpr TKey vkPrior = 0x21; // Page Up
constexpr TKey vkNext = 0x22;  // Page Down
constexpr TKey vkLeft = 0x25;
constexpr TKey vkUp = 0x26;
constexpr TKey vkRight = 0x27;
constexpr TKey vkDown = 0x28;
constexpr TKey vkF1 = 0x70;

// A key with the modifiers held: the key's code or'ed with these.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TKey ShortCutKey(TShortCut shortCut) { return shortCut & 0x1FFF; }
