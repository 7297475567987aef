// A drawing surface with the brush, pen and font state of the platform canvas, over a QImage.
#pragma once

#include "vcl/Types.h"

#include <functional>
#include <memory>
#include <string>

class QImage;

enum class TBrushStyle { bsSolid, bsClear };
enum class TPenStyle { psSolid, psDot, psClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8; // points
    TColor Color = clBlack;
};

// Coordinates are pixels of the target; font sizes in points become pixels at the target's
// density, so a canvas of a high-density screen draws the same text with more pixels.
class TCanvas {
public:
    // Draws into target, which has pixelsPerInch pixels per inch (96 at the standard
    // density); changed runs after each drawing operation (to repaint the control).
    TCanvas(QImage& target, std::function<void()> changed, double pixelsPerInch = 96);
    ~TCanvas();

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // The rectangle's fill covers Left..Right-1 and Top..Bottom-1; the pen's outline is
    // centred on the outermost filled pixels.
    void Rectangle(int left, int top, int right, int bottom);
    // The ellipse inscribed in the rectangle, filled with the brush and outlined with the pen.
    void Ellipse(int left, int top, int right, int bottom);
    // Text with the top-left corner of its cell at x, y; the cell is filled with the brush
    // colour unless the brush is clear.
    void TextOut(int x, int y, const std::string& text);

    // The height in pixels of the font's characters at this canvas's density.
    int FontPixelSize() const;

private:
    // The Qt font and metrics of Font, built again only when its name or size has changed.
    struct TFontCache;
    const TFontCache& CurrentFont();

    QImage& target_;
    std::function<void()> changed_;
    double pixelsPerInch_;
    std::unique_ptr<TFontCache> fontCache_;
};
