#include "vcl/Graphics.h"

#include <cmath>

int FontPixelSize(int points, double pixelsPerInch)
{
    return static_cast<int>(std::lround(points * pixelsPerInch / 72.0));
}

int TCanvas::FontPixelSize() const
{
    return ::FontPixelSize(Font.Size, pixelsPerInch_);
}
